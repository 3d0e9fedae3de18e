// The lane forms of Rdivide, Rem and Mod against their element rules, lane by lane: every pair of the 8-bit
// types, every 16-bit value against the edges and random values on either side, the 32-bit edges crossed with
// random pairs and pairs whose quotient lies next to a whole number or a half, where a quotient in floating
// point would first round wrongly; and vectors mixing zero divisors, -1 and ordinary lanes.
#include <cstdint>
#include <limits>

#include "int_rules/lanes/rdivide.h"
#include "int_rules/lanes/rem_mod.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"
#include "support/lanes.h"

namespace ve::test {
namespace {

constexpr int32_t min32 = INT32_MIN, max32 = INT32_MAX;

template <class T>
class DivisionLanes : public testing::Test {};
using DivisionLaneTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t>;
TYPED_TEST_SUITE(DivisionLanes, DivisionLaneTypes, IntegerTypeNames);

// a = q b + r for random b and q, with r 0, +-1, about b / 2 and b - 1: where trunc, floor and the rounding
// of a half change.
template <class T, class Visit>
void ForQuotientsNearWholeOrHalf(int count, Visit&& visit) {
  IntegerArguments arguments;
  for (int i = 0; i < count; ++i) {
    const auto b = static_cast<long long>(arguments.Integer<T>());
    if (b == 0) continue;
    const long long limit = std::numeric_limits<T>::max() / (b < 0 ? -b : b);
    const long long q = static_cast<long long>(arguments.Bits() % (2 * static_cast<unsigned long long>(limit) + 1)) - limit;
    for (long long r : {0LL, 1LL, -1LL, b / 2 - 1, b / 2, b / 2 + 1, b - 1, -(b / 2)}) {
      const long long a = q * b + r;
      if (a >= std::numeric_limits<T>::min() && a <= std::numeric_limits<T>::max()) visit(static_cast<T>(a), static_cast<T>(b));
    }
  }
}

TYPED_TEST(DivisionLanes, FollowTheRulesLaneByLane) {
  using T = TypeParam;
  LaneCheck rdivide(LanesName<T>("IntRdivideLanes"), IntRdivideLanes<T>, IntRdivideFtor{});
  LaneCheck rem(LanesName<T>("IntRemLanes"), IntRemLanes<T>, IntRemFtor{});
  LaneCheck mod(LanesName<T>("IntModLanes"), IntModLanes<T>, IntModFtor{});
  const auto all = [&](T a, T b) {
    rdivide(a, b);
    rem(a, b);
    mod(a, b);
  };
  ForLanePairs<T>(all);
  ForQuotientsNearWholeOrHalf<T>(20000, all);
}

// Each lane's divisor drawn from 0, -1, 1 and any value, its dividend from MIN, MAX, 0, -1 and any value.
TYPED_TEST(DivisionLanes, GiveEachLaneOfAMixedVectorItsOwnResult) {
  using T = TypeParam;
  LaneCheck rdivide(LanesName<T>("IntRdivideLanes"), IntRdivideLanes<T>, IntRdivideFtor{});
  LaneCheck rem(LanesName<T>("IntRemLanes"), IntRemLanes<T>, IntRemFtor{});
  LaneCheck mod(LanesName<T>("IntModLanes"), IntModLanes<T>, IntModFtor{});
  IntegerArguments arguments;
  const T divisors[] = {0, static_cast<T>(-1), 1}, dividends[] = {IntegerLimits<T>::Min, IntegerLimits<T>::Max, 0, static_cast<T>(-1)};
  for (int i = 0; i < 4000; ++i) {
    const int pick = arguments.Between(0, 3), pickDividend = arguments.Between(0, 4);
    const T b = pick < 3 ? divisors[pick] : arguments.Integer<T>();
    const T a = pickDividend < 4 ? dividends[pickDividend] : arguments.Integer<T>();
    rdivide(a, b);
    rem(a, b);
    mod(a, b);
  }
}

TEST(RdivideLanes, RoundHalvesAwayAndSaturate) {
  ExpectCalls("IntRdivideLanes<int8>", InEveryLane<int8_t, IntRdivideLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{7, 2}, 4}, {{-7, 2}, -4}, {{5, -2}, -3}, {{1, 3}, 0}, {{2, 3}, 1},
      {{-128, -1}, 127, "128 saturates in the packs"}, {{5, 0}, 127}, {{-5, 0}, -128}, {{0, 0}, 0},
  });
  ExpectCalls("IntRdivideLanes<uint8>", InEveryLane<uint8_t, IntRdivideLanes<uint8_t>>, CallRows<uint8_t, uint8_t, uint8_t>{
      {{3, 2}, 2}, {{255, 2}, 128}, {{7, 0}, 255}, {{0, 0}, 0}, {{128, 255}, 1}, {{127, 255}, 0},
  });
  ExpectCalls("IntRdivideLanes<uint16>", InEveryLane<uint16_t, IntRdivideLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{65535, 1}, 65535, "above 32767: no signed pack"}, {{65535, 2}, 32768}, {{1, 0}, 65535},
  });
  ExpectCalls("IntRdivideLanes<int16>", InEveryLane<int16_t, IntRdivideLanes<int16_t>>, CallRows<int16_t, int16_t, int16_t>{
      {{-32768, -1}, 32767}, {{-32768, 2}, -16384}, {{32767, -2}, -16384},
  });
  ExpectCalls("IntRdivideLanes<int32>", InEveryLane<int32_t, IntRdivideLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{min32, -1}, max32, "2^31 would convert to MIN"}, {{min32, 1}, min32, "MIN - 0.5 truncates into the range"},
      {{max32, 1}, max32}, {{-3, 2}, -2}, {{max32, 2}, 1073741824}, {{-7, 0}, min32}, {{7, 0}, max32}, {{0, 0}, 0},
      {{max32, -1}, -max32}, {{1073741824, max32}, 1}, {{1073741823, max32}, 0},
  });
}

TEST(RemModLanes, TakeTheSignOfTheDividendOrTheDivisor) {
  ExpectCalls("IntModLanes<int8>", InEveryLane<int8_t, IntModLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{-7, 3}, 2}, {{7, -3}, -2}, {{-7, -3}, -1}, {{6, -3}, 0}, {{-128, -1}, 0}, {{-128, 0}, -128}, {{5, 0}, 5},
      {{-128, 127}, 126}, {{1, -128}, -127}, {{0, -5}, 0, "q = -0.0 takes no floor step"},
  });
  ExpectCalls("IntModLanes<int32>", InEveryLane<int32_t, IntModLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{min32, -1}, 0, "the -1 mask"}, {{min32, 3}, 1}, {{-1, max32}, 2147483646}, {{5, min32}, -2147483643},
      {{max32, min32}, -1}, {{min32, 0}, min32}, {{min32, 1}, 0},
  });
  ExpectCalls("IntModLanes<uint16>", InEveryLane<uint16_t, IntModLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{65535, 2}, 1}, {{7, 0}, 7}, {{65534, 65535}, 65534, "above 32767: no signed pack"}, {{65535, 0}, 65535},
  });
  ExpectCalls("IntRemLanes<int8>", InEveryLane<int8_t, IntRemLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{-7, 3}, -1}, {{7, -3}, 1}, {{-128, -1}, 0}, {{5, 0}, 0}, {{127, -128}, 127},
  });
  ExpectCalls("IntRemLanes<int32>", InEveryLane<int32_t, IntRemLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{min32, -1}, 0, "the -1 mask"}, {{min32, 3}, -2}, {{min32, max32}, -1}, {{max32, min32}, max32}, {{5, 0}, 0},
  });
  ExpectCalls("IntRemLanes<uint16>", InEveryLane<uint16_t, IntRemLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{65534, 65535}, 65534}, {{65535, 65534}, 1}, {{65535, 0}, 0},
  });
}

}  // namespace
}  // namespace ve::test

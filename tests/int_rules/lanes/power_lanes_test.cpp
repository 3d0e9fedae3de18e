// The lane form of Power against its element rule, lane by lane: every 8-bit base with every exponent >= 0,
// and every 16-bit base with the exponents 0 to 40 and large ones, each vector mixing bases and exponents.
#include <cstdint>
#include <vector>

#include "int_rules/lanes/power.h"
#include "int_rules/power.h"
#include "support/int_rows.h"
#include "support/lanes.h"

namespace ve::test {
namespace {

template <class T>
class PowerLanes : public testing::Test {};
using PowerLaneTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t>;
TYPED_TEST_SUITE(PowerLanes, PowerLaneTypes, IntegerTypeNames);

// 0 to 40, where the steps and the saturation after them meet (2^3 and 2^4 and their neighbours), and large
// exponents of either parity up to MAX.
template <class T>
std::vector<T> Exponents() {
  std::vector<T> exponents;
  if constexpr (sizeof(T) == 1) {
    for (int e = 0; e <= IntegerLimits<T>::Max; ++e) exponents.push_back(static_cast<T>(e));
  } else {
    for (int e = 0; e <= 40; ++e) exponents.push_back(static_cast<T>(e));
    for (int e : {63, 64, 127, 128, 255, 256, 1001, 4096, 32766, 32767, 32768, 65534, 65535}) {
      if (e <= IntegerLimits<T>::Max) exponents.push_back(static_cast<T>(e));
    }
  }
  return exponents;
}

TYPED_TEST(PowerLanes, FollowTheRuleLaneByLane) {
  using T = TypeParam;
  LaneCheck power(LanesName<T>("IntPowerLanes"), IntPowerLanes<T>, IntPowerFtor{});
  const std::vector<T> exponents = Exponents<T>();
  for (size_t j = 0; j < exponents.size(); ++j) {
    for (long long x = IntegerLimits<T>::Min; x <= IntegerLimits<T>::Max; ++x) {
      power(static_cast<T>(x), exponents[(j + static_cast<size_t>(x)) % exponents.size()]);
    }
  }
}

TEST(PowerLanesTable, SaturateWithTheSignOfThePower) {
  ExpectCalls("IntPowerLanes<int8>", InEveryLane<int8_t, IntPowerLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{0, 0}, 1}, {{0, 8}, 0, "a zero base after the steps"}, {{-2, 7}, -128, "exactly MIN"},
      {{-2, 8}, 127, "saturated after the steps, even"}, {{-2, 9}, -128, "saturated after the steps, odd"},
      {{-1, 127}, -1}, {{-1, 126}, 1}, {{3, 4}, 81}, {{3, 5}, 127}, {{-128, 3}, -128}, {{1, 127}, 1},
  });
  ExpectCalls("IntPowerLanes<uint8>", InEveryLane<uint8_t, IntPowerLanes<uint8_t>>, CallRows<uint8_t, uint8_t, uint8_t>{
      {{2, 7}, 128}, {{2, 8}, 255}, {{0, 255}, 0}, {{1, 255}, 1}, {{15, 2}, 225}, {{16, 2}, 255}, {{255, 255}, 255},
  });
  ExpectCalls("IntPowerLanes<int16>", InEveryLane<int16_t, IntPowerLanes<int16_t>>, CallRows<int16_t, int16_t, int16_t>{
      {{2, 14}, 16384}, {{2, 15}, 32767}, {{-2, 15}, -32768}, {{-2, 16}, 32767}, {{-2, 17}, -32768},
      {{181, 2}, 32761}, {{182, 2}, 32767}, {{-32768, 3}, -32768}, {{-1, 32767}, -1}, {{7, 5}, 16807},
  });
  ExpectCalls("IntPowerLanes<uint16>", InEveryLane<uint16_t, IntPowerLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{2, 16}, 65535}, {{255, 2}, 65025}, {{256, 2}, 65535}, {{2, 15}, 32768}, {{41, 3}, 65535},
      {{65535, 0}, 1}, {{1, 65535}, 1}, {{0, 65535}, 0}, {{3, 0x8000}, 65535, "an exponent with the top bit set"},
  });
}

}  // namespace
}  // namespace ve::test

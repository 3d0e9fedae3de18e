// The lane forms of Plus, Minus, Max, Min, Times, Abs, Uminus and Sign against their element rules, lane by
// lane: every pair of the 8-bit types, every 16-bit value against the edges and random values on either side,
// and the 32-bit edges crossed with random pairs. The tables hold the cases where a lane workaround could slip.
#include <cstdint>

#include "int_rules/abs_sign.h"
#include "int_rules/lanes/abs_sign.h"
#include "int_rules/lanes/max_min.h"
#include "int_rules/lanes/plus_minus_times.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_rows.h"
#include "support/lanes.h"

namespace ve::test {
namespace {

// min32 has no positive counterpart, since 2^31 is one above max32. That is why negating max32 is
// expected to give min32 + 1 in the tables, while negating min32 saturates to max32.
constexpr int32_t min32 = INT32_MIN, max32 = INT32_MAX;
constexpr uint32_t umax32 = UINT32_MAX;

// The fixture is empty and carries only the element type; the typed suite runs its test once for
// each type in the list.
template <class T>
class PlusMinusMaxMinLanes : public testing::Test {};
TYPED_TEST_SUITE(PlusMinusMaxMinLanes, NarrowLaneTypes, IntegerTypeNames);

// The element rule supplies the expected value, so this shows agreement between the two forms and
// not that the shared answer is right. The tables further down pin literal results for that.
TYPED_TEST(PlusMinusMaxMinLanes, FollowTheRulesLaneByLane) {
  using T = TypeParam;
  LaneCheck plus(LanesName<T>("IntPlusLanes"), IntPlusLanes<T>, IntPlusFtor{});
  LaneCheck minus(LanesName<T>("IntMinusLanes"), IntMinusLanes<T>, IntMinusFtor{});
  LaneCheck max(LanesName<T>("IntMaxLanes"), IntMaxLanes<T>, IntMaxFtor{});
  LaneCheck min(LanesName<T>("IntMinLanes"), IntMinLanes<T>, IntMinFtor{});
  // One walk feeds all four checkers, so each lane form meets the same pairs.
  ForLanePairs<T>([&](T a, T b) {
    plus(a, b);
    minus(a, b);
    max(a, b);
    min(a, b);
  });
}

template <class T>
class TimesLanes : public testing::Test {};
using SmallLaneTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t>;
TYPED_TEST_SUITE(TimesLanes, SmallLaneTypes, IntegerTypeNames);

// A checker is itself callable with a pair, so a single one is passed as the visitor without a
// lambda.
TYPED_TEST(TimesLanes, FollowTheRuleLaneByLane) {
  using T = TypeParam;
  LaneCheck times(LanesName<T>("IntTimesLanes"), IntTimesLanes<T>, IntTimesFtor{});
  ForLanePairs<T>(times);
}

template <class T>
class SignLanes : public testing::Test {};
TYPED_TEST_SUITE(SignLanes, NarrowLaneTypes, IntegerTypeNames);

TYPED_TEST(SignLanes, FollowTheRuleLaneByLane) {
  using T = TypeParam;
  ExpectLanesFollowRule(LanesName<T>("IntSignLanes"), IntSignLanes<T>, IntSignFtor{}, LaneValues<T>());
}

// Signed types only, because the case to watch is MIN, whose negation is MAX + 1 and does not fit.
template <class T>
class AbsUminusLanes : public testing::Test {};
using SignedLaneTypes = testing::Types<int8_t, int16_t, int32_t>;
TYPED_TEST_SUITE(AbsUminusLanes, SignedLaneTypes, IntegerTypeNames);

TYPED_TEST(AbsUminusLanes, FollowTheRulesLaneByLane) {
  using T = TypeParam;
  const std::vector<T> values = LaneValues<T>();
  ExpectLanesFollowRule(LanesName<T>("IntAbsLanes"), IntAbsLanes<T>, IntAbsFtor{}, values);
  ExpectLanesFollowRule(LanesName<T>("IntUminusLanes"), IntUminusLanes<T>, IntUminusFtor{}, values);
}

// The bound is compared with a before the wrapped sum is trusted. For {max32, 1} it is 2147483646,
// and a lies above it, so the lane saturates. For {min32, min32} the wrapped sum is 0, but a is
// below the bound 0 and the lane gives MIN.
TEST(PlusMinusLanes, SaturateWhereTheSumOrDifferenceLeavesTheType) {
  ExpectCalls("IntPlusLanes<int32>", InEveryLane<int32_t, IntPlusLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{max32, 1}, max32, "above MAX: the bound MAX - b of b > 0"},
      {{min32, -1}, min32, "below MIN: the bound MIN - b of b <= 0"},
      {{min32, max32}, -1, "the wrapped sum is right"},
      {{min32, min32}, min32, "MIN - b wraps to 0 for b = MIN, and is still the bound"},
      {{max32, max32}, max32},
      {{-5, 0}, -5, "b = 0 takes the side of b <= 0"},
  });
  // With b = min32 the upper bound MAX + b is -1: a = 0 exceeds it and saturates, a = -1 meets it
  // and gives exactly MAX, and a = -2 gives one less.
  ExpectCalls("IntMinusLanes<int32>", InEveryLane<int32_t, IntMinusLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{0, min32}, max32, "above MAX: the bound MAX + b of b <= 0"},
      {{min32, 1}, min32, "below MIN: the bound MIN + b of b > 0"},
      {{-1, max32}, min32, "exactly MIN"},
      {{-1, min32}, max32, "exactly MAX"},
      {{-2, min32}, max32 - 1},
      {{max32, 0}, max32},
  });
  // 2^31 + 2^31 wraps to 0. Unsigned, 0 is below either operand and shows the carry; read as
  // signed, 0x80000000 is MIN, so 0 would look larger.
  ExpectCalls("IntPlusLanes<uint32>", InEveryLane<uint32_t, IntPlusLanes<uint32_t>>, CallRows<uint32_t, uint32_t, uint32_t>{
      {{umax32, 1}, umax32, "the carry out"},
      {{0x80000000, 0x80000000}, umax32, "a carry that a signed compare would miss"},
      {{0x7FFFFFFF, 0x80000000}, umax32, "no carry, and the largest sum"},
  });
  // Read as signed, 0x80000000 would rank below 1, and the third row would wrongly come out as a
  // borrow.
  ExpectCalls("IntMinusLanes<uint32>", InEveryLane<uint32_t, IntMinusLanes<uint32_t>>, CallRows<uint32_t, uint32_t, uint32_t>{
      {{3, 5}, 0u, "a borrow gives 0"},
      {{5, 5}, 0u},
      {{0x80000000, 1}, 0x7FFFFFFFu, "ordered across 2^31"},
      {{0x80000000, 0x7FFFFFFF}, 1u},
  });
  // Wrapping instead of saturating would give -56 here, 254 for the uint8 row and 0 for the uint16
  // row.
  ExpectCalls("IntPlusLanes<int8>", InEveryLane<int8_t, IntPlusLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{100, 100}, 127},
  });
  ExpectCalls("IntMinusLanes<uint8>", InEveryLane<uint8_t, IntMinusLanes<uint8_t>>, CallRows<uint8_t, uint8_t, uint8_t>{
      {{3, 5}, 0},
  });
  ExpectCalls("IntPlusLanes<uint16>", InEveryLane<uint16_t, IntPlusLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{65535, 1}, 65535},
  });
}

// This shares its name with the typed suite but not its fixture. GoogleTest registers the typed
// instances with a slash and type name appended, so a filter of TimesLanes.* selects just this
// table.
TEST(TimesLanes, SaturateWhereTheProductLeavesTheType) {
  // The limits are uneven: 16 * 8 = 128 saturates to 127, while -16 * 8 = -128 still fits.
  ExpectCalls("IntTimesLanes<int8>", InEveryLane<int8_t, IntTimesLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{-128, -1}, 127}, {{-128, 1}, -128}, {{16, 8}, 127}, {{-16, 8}, -128},
  });
  // 15 * 17 is exactly 255 and 16 * 16 is one more. As a signed word 65025 reads as -511, which a
  // signed-to-unsigned pack clamps to 0.
  ExpectCalls("IntTimesLanes<uint8>", InEveryLane<uint8_t, IntTimesLanes<uint8_t>>, CallRows<uint8_t, uint8_t, uint8_t>{
      {{16, 16}, 255, "256 does not fit"}, {{15, 17}, 255}, {{200, 0}, 0},
      {{255, 255}, 255, "65025: at or above 32768 PACKUSWB would give 0"},
  });
  ExpectCalls("IntTimesLanes<int16>", InEveryLane<int16_t, IntTimesLanes<int16_t>>, CallRows<int16_t, int16_t, int16_t>{
      {{-32768, -1}, 32767}, {{-256, 128}, -32768, "exactly MIN"}, {{256, 128}, 32767}, {{181, 181}, 32761},
      {{-181, 182}, -32768}, {{-32768, -32768}, 32767, "2^30"},
  });
  // 256 * 256 = 65536 has all low 16 bits zero, so the overflow shows only in the high half. 60000
  // fits although its top bit is set.
  ExpectCalls("IntTimesLanes<uint16>", InEveryLane<uint16_t, IntTimesLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{256, 256}, 65535}, {{255, 257}, 65535, "exactly MAX"}, {{300, 200}, 60000}, {{65535, 65535}, 65535},
  });
}

// Pairs given in both orders catch a form that returns the same operand regardless of the compare.
TEST(MaxMinLanes, CompareInTheOrderOfTheType) {
  ExpectCalls("IntMaxLanes<uint32>", InEveryLane<uint32_t, IntMaxLanes<uint32_t>>, CallRows<uint32_t, uint32_t, uint32_t>{
      {{0x80000000, 1}, 0x80000000u, "unsigned, though the top bit is set"},
      {{1, 0x80000000}, 0x80000000u},
  });
  ExpectCalls("IntMinLanes<uint16>", InEveryLane<uint16_t, IntMinLanes<uint16_t>>, CallRows<uint16_t, uint16_t, uint16_t>{
      {{0x8000, 0x7fff}, 0x7fff},
      {{0x7fff, 0x8000}, 0x7fff},
  });
  ExpectCalls("IntMaxLanes<int8>", InEveryLane<int8_t, IntMaxLanes<int8_t>>, CallRows<int8_t, int8_t, int8_t>{
      {{-128, 127}, 127},
  });
  // min32 - max32 wraps to 1, so a compare by the sign of the difference would fail here.
  ExpectCalls("IntMinLanes<int32>", InEveryLane<int32_t, IntMinLanes<int32_t>>, CallRows<int32_t, int32_t, int32_t>{
      {{min32, max32}, min32},
      {{max32, min32}, min32},
  });
}

TEST(AbsUminusSignLanes, NegateMinIntoMax) {
  ExpectCalls("IntAbsLanes<int8>", InEveryLane<int8_t, IntAbsLanes<int8_t>>, CallRows<int8_t, int8_t>{
      {{-128}, 127}, {{-127}, 127}, {{0}, 0},
  });
  ExpectCalls("IntAbsLanes<int16>", InEveryLane<int16_t, IntAbsLanes<int16_t>>, CallRows<int16_t, int16_t>{
      {{-1}, 1}, {{-32768}, 32767},
  });
  // Negation by flipping the bits and adding 1 turns MIN into MAX at the flip; adding the 1 would
  // wrap it back to MIN.
  ExpectCalls("IntAbsLanes<int32>", InEveryLane<int32_t, IntAbsLanes<int32_t>>, CallRows<int32_t, int32_t>{
      {{min32}, max32, "the MIN lanes get no 1 added"}, {{min32 + 1}, max32}, {{-1}, 1},
  });
  ExpectCalls("IntUminusLanes<int16>", InEveryLane<int16_t, IntUminusLanes<int16_t>>, CallRows<int16_t, int16_t>{
      {{-32768}, 32767},
  });
  ExpectCalls("IntUminusLanes<int8>", InEveryLane<int8_t, IntUminusLanes<int8_t>>, CallRows<int8_t, int8_t>{
      {{127}, -127},
  });
  ExpectCalls("IntUminusLanes<int32>", InEveryLane<int32_t, IntUminusLanes<int32_t>>, CallRows<int32_t, int32_t>{
      {{0}, 0}, {{min32}, max32}, {{max32}, min32 + 1},
  });
  ExpectCalls("IntSignLanes<int32>", InEveryLane<int32_t, IntSignLanes<int32_t>>, CallRows<int32_t, int32_t>{
      {{min32}, -1}, {{0}, 0}, {{max32}, 1},
  });
  // A signed compare would read 0x8000 as -32768 and yield -1, stored as 65535.
  ExpectCalls("IntSignLanes<uint16>", InEveryLane<uint16_t, IntSignLanes<uint16_t>>, CallRows<uint16_t, uint16_t>{
      {{0x8000}, 1, "not negative"}, {{0}, 0},
  });
  ExpectCalls("IntSignLanes<uint32>", InEveryLane<uint32_t, IntSignLanes<uint32_t>>, CallRows<uint32_t, uint32_t>{
      {{0xFFFFFFFF}, 1u}, {{0}, 0u},
  });
}

}  // namespace
}  // namespace ve::test

// The rules of an integer and a double. The 8- to 32-bit rules compute in double by design, so these tables
// are their reference; the 64-bit rules are exact and are also checked against exact rationals.
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

constexpr double nan = library_nan;

template <class T>
class DoubleRulesOfType : public testing::Test {};
// Each type in the list gets its own run of the shared table, with its own limits.
TYPED_TEST_SUITE(DoubleRulesOfType, IntegerTypes, IntegerTypeNames);

// Cases whose result every type shares, at its own limits.
TYPED_TEST(DoubleRulesOfType, SaturationNaNAndHalves) {
  using T = TypeParam;
  constexpr T min = IntegerLimits<T>::Min, max = IntegerLimits<T>::Max;
  // The wanted result for -0.5: rounding away from zero gives -1, which an unsigned type clamps to
  // 0.
  constexpr T minus_one_or_zero = std::is_signed_v<T> ? static_cast<T>(-1) : 0;
  // The sum is rounded and then saturated, so max + 0.5 stays at max. 1 + -0.5 is exactly one half
  // and gives 1, while 0 plus the largest double below one half must give 0.
  ExpectCalls("Plus", &DoubleRight<IntPlusFtor, T>, {
      {{max, 0.5}, max, "past MAX by a half"},
      {{min, -0.5}, min, ""},
      {{1, nan}, 0, ""},
      {{0, inf}, max, ""},
      {{0, -inf}, min, ""},
      {{0, largest_below_half}, 0, "exact rounding"},
      {{1, 1.5}, 3, "2.5 away from zero"},
      {{1, -0.5}, 1, "0.5 away from zero"},
  });
  ExpectCalls("Plus", &DoubleLeft<IntPlusFtor, T>, {
      {{nan, 1}, 0, ""},
      {{-inf, 0}, min, ""},
      {{1.5, 1}, 3, ""},
  });
  // Subtracting an infinity reverses its sign, so 0 - inf gives min. Subtracting -1.0 from max
  // goes one past the limit and saturates.
  ExpectCalls("Minus", &DoubleRight<IntMinusFtor, T>, {
      {{0, nan}, 0, ""},
      {{3, 0.5}, 3, "2.5 away from zero"},
      {{0, inf}, min, ""},
      {{max, -1.0}, max, ""},
  });
  // Here the double is the minuend, so an infinity keeps its sign whatever the integer is, even in
  // -inf - max.
  ExpectCalls("Minus", &DoubleLeft<IntMinusFtor, T>, {
      {{nan, 0}, 0, ""},
      {{inf, 0}, max, ""},
      {{-inf, max}, min, ""},
      {{3.5, 1}, 3, "2.5 away from zero"},
      {{0.5, 0}, 1, ""},
      {{largest_below_half, 0}, 0, "exact rounding"},
      {{-0.0, 0}, 0, ""},
  });
  // 0 times an infinity is a NaN, and a NaN converts to 0. The infinity must not be saturated
  // before the multiplication, because 0 * max would hide the difference from a nonzero integer.
  ExpectCalls("Times", &DoubleRight<IntTimesFtor, T>, {
      {{0, inf}, 0, "a NaN product"},
      {{1, inf}, max, ""},
      {{1, -inf}, min, ""},
      {{3, 0.5}, 2, "1.5 away from zero"},
      {{max, 2.0}, max, ""},
      {{5, nan}, 0, ""},
      {{5, -0.0}, 0, ""},
  });
  ExpectCalls("Times", &DoubleLeft<IntTimesFtor, T>, {
      {{inf, 0}, 0, ""},
      {{-inf, 1}, min, ""},
      {{0.5, 5}, 3, ""},
  });
  // The comparison comes before the rounding. 1 against 2.5 picks 2.5 and returns 3; 3 against 2.5
  // keeps the integer. A NaN compares false, which leaves the integer as the result.
  ExpectCalls("Max", &DoubleRight<IntMaxFtor, T>, {
      {{5, nan}, 5, "a NaN never wins"},
      {{1, 2.5}, 3, "the double wins, then rounds"},
      {{3, 2.5}, 3, ""},
      {{min, inf}, max, ""},
      {{max, 1e300}, max, ""},
      {{0, -0.0}, 0, ""},
  });
  ExpectCalls("Max", &DoubleLeft<IntMaxFtor, T>, {
      {{nan, 5}, 5, ""},
      {{2.5, 1}, 3, ""},
      {{-0.0, 0}, 0, "the double wins the tie and converts to the integer"},
  });
  // For 3 and 2.5 the double is smaller and wins, yet rounds back to 3. The result shows that the
  // winner is rounded to the nearest integer, not truncated to 2.
  ExpectCalls("Min", &DoubleRight<IntMinFtor, T>, {
      {{5, nan}, 5, ""},
      {{3, 2.5}, 3, "2.5 wins and rounds up"},
      {{2, 2.5}, 2, ""},
      {{max, -inf}, min, ""},
      {{0, -0.5}, minus_one_or_zero, ""},
  });
  // These repeat the NaN and -0.5 cases with the operands swapped, where a NaN first operand must
  // still lose.
  ExpectCalls("Min", &DoubleLeft<IntMinFtor, T>, {
      {{nan, 5}, 5, ""},
      {{-0.5, 0}, minus_one_or_zero, ""},
  });
}

TEST(DoubleRules, NarrowTypesComputeInDouble) {
  ExpectCalls("Max", &DoubleRight<IntMaxFtor, int8_t>, {{{100, 1e9}, 127, ""}});
  ExpectCalls("Min", &DoubleRight<IntMinFtor, int8_t>, {{{-100, -1e9}, -128, ""}});
  ExpectCalls("Min", &DoubleRight<IntMinFtor, uint8_t>, {{{3, -0.5}, 0, ""}});
  ExpectCalls("Max", &DoubleRight<IntMaxFtor, int32_t>, {{{1, 2.5}, 3, ""}, {{3, 2.5}, 3, ""}});
  // Near 2 a double cannot hold 2 + largest_below_half, so the sum becomes 2.5 and gives 3, where
  // the 64-bit rule gives 2. 100 + 26.5 reaches 127 by rounding, not by saturation.
  ExpectCalls("Plus", &DoubleRight<IntPlusFtor, int8_t>, {
      {{100, 26.5}, 127, "126.5 away from zero"},
      {{-100, -26.5}, -127, ""},
      {{2, largest_below_half}, 3, "the sum in double is 2.5"},
  });
  ExpectCalls("Plus", &DoubleRight<IntPlusFtor, uint8_t>, {{{0, -0.4}, 0, ""}});
  // A double holds 2147483647.5 exactly. It rounds to 2^31 and must then clamp instead of
  // wrapping.
  ExpectCalls("Plus", &DoubleRight<IntPlusFtor, int32_t>, {{{2147483647, 0.5}, 2147483647, ""}});
  ExpectCalls("Minus", &DoubleRight<IntMinusFtor, int16_t>, {{{0, nan}, 0, ""}});
  ExpectCalls("Times", &DoubleRight<IntTimesFtor, int32_t>, {{{7, inf}, 2147483647, ""}});
  // Half of 4294967295 is 2147483647.5, which rounds up to 2^31. That is in range for uint32_t,
  // though not for int32_t.
  ExpectCalls("Times", &DoubleRight<IntTimesFtor, uint32_t>, {
      {{0, inf}, 0, "a NaN product"},
      {{4294967295u, 0.5}, 2147483648u, ""},
  });
}

TEST(DoubleRules, Int64PlusAndMinus) {
  // The exact sum in the first row is just under 2.5 and rounds down to 2, so computing in double,
  // as the narrow types do, would fail. -3 + 2.5 is -0.5 and rounds away from zero to -1.
  ExpectCalls("Plus", &DoubleRight<IntPlusFtor, long long>, {
      {{2, largest_below_half}, 2, "exact: no sum in double"},
      {{-3, 2.5}, -1, ""},
  });
  ExpectCalls("Plus", &DoubleLeft<IntPlusFtor, long long>, {{{2.5, -3}, -1, ""}});
  ExpectCalls("Minus", &DoubleRight<IntMinusFtor, long long>, {
      {{5, 2.5}, 3, ""},
      {{0, nan}, 0, "the flipped NaN stays a NaN"},
      {{int64_min, 1.0}, int64_min, ""},
  });
  // Subtracting MIN adds 2^63, which no long long can hold, so negating the integer first is not
  // possible. -1.0 - MIN is 2^63 - 1, exactly MAX, and -2^64 - MIN is -2^63, exactly MIN. These
  // two rows separate a correct exact result from one that saturates too early and adjusts
  // afterwards.
  ExpectCalls("Minus", &DoubleLeft<IntMinusFtor, long long>, {
      {{2.5, 5}, -3, ""},
      {{-1.0, int64_min}, int64_max, "MIN has no negation"},
      {{-2.0, int64_min}, int64_max - 1, ""},
      {{0.5, int64_min}, int64_max, ""},
      {{nan, int64_min}, 0, ""},
      {{-inf, int64_min}, int64_min, ""},
      {{inf, int64_min}, int64_max, ""},
      {{-0x1p64 + 2048, int64_min}, int64_min + 2048, ""},
      {{-0x1p64, int64_min}, int64_min, "exactly MIN: adding one to the saturated MIN would give MIN + 1"},
      {{-0x1p64 - 4096, int64_min}, int64_min, ""},
      {{0x1p63, int64_max}, 1, ""},
  });
}

TEST(DoubleRules, Uint64PlusAndMinus) {
  ExpectCalls("Plus", &DoubleLeft<IntPlusFtor, unsigned long long>, {{{-2.5, 5}, 3, ""}});
  ExpectCalls("Minus", &DoubleRight<IntMinusFtor, unsigned long long>, {
      {{5, 2.5}, 3, ""},
      {{0, -inf}, uint64_max, ""},
      {{7, nan}, 0, ""},
  });
  // The double may lie above the type while the difference fits, so it cannot be saturated first:
  // 2^64 - 2 is 0xFFFFFFFFFFFFFFFE. Taking uint64_max from 2^64 + 4096 leaves 4097, while taking
  // 4096 leaves 2^64, one past the maximum, which saturates.
  ExpectCalls("Minus", &DoubleLeft<IntMinusFtor, unsigned long long>, {
      {{2.5, 1}, 2, "1.5 away from zero"},
      {{1.5, 2}, 0, ""},
      {{-0.0, 0}, 0, ""},
      {{-1.0, 0}, 0, ""},
      {{inf, 12345}, uint64_max, ""},
      {{nan, 5}, 0, ""},
      {{largest_below_half, 0}, 0, "exact rounding"},
      {{0x1p64 - 2048, 0}, 0xFFFFFFFFFFFFF800, ""},
      {{0x1p64, 2}, 0xFFFFFFFFFFFFFFFE, "a double beyond the type"},
      {{0x1p64, 1}, uint64_max, "exactly MAX"},
      {{0x1p64, 0}, uint64_max, ""},
      {{0x1p64 + 4096, uint64_max}, 4097, ""},
      {{0x1p64 + 4096, 4096}, uint64_max, ""},
      {{0x1p65 - 4096, uint64_max}, 0xFFFFFFFFFFFFF001, "the largest double below 2^65"},
      {{0x1p65, 0}, uint64_max, ""},
  });
}

TEST(DoubleRules, SixtyFourBitTimes) {
  // MIN and MAX are not symmetric: -1 * 2^63 is exactly MIN, while 1 * 2^63 is one above MAX and
  // saturates. Handling magnitude and sign separately has to allow 2^63 for a negative product.
  ExpectCalls("Times", &DoubleRight<IntTimesFtor, long long>, {
      {{-3, 2.5}, -8, "-7.5 away from zero"},
      {{int64_min, -1.0}, int64_max, ""},
      {{int64_min, 1.0}, int64_min, ""},
      {{int64_min, 0.5}, -0x4000000000000000, ""},
      {{-1, 0x1p63}, int64_min, ""},
      {{1, 0x1p63}, int64_max, ""},
      {{-5, -0.0}, 0, ""},
      {{5, nan}, 0, ""},
      {{0, -inf}, 0, ""},
  });
  ExpectCalls("Times", &DoubleLeft<IntTimesFtor, long long>, {
      {{-inf, 3}, int64_min, ""},
      {{2.5, -3}, -8, ""},
  });
  // 0xFFFFFFFF * 2^32 fits in 64 bits with no bit lost. A negative product clamps to 0.
  ExpectCalls("Times", &DoubleRight<IntTimesFtor, unsigned long long>, {
      {{5, -2.0}, 0, ""},
      {{0xFFFFFFFF, 0x1p32}, 0xFFFFFFFF00000000, ""},
  });
}

TEST(DoubleRules, SixtyFourBitMaxAndMinCompareExactly) {
  constexpr long long two_to_53 = 0x20000000000000;
  // Doubles just above 2^53 are 2 apart, so 2^53 + 3 converts to 2^53 + 4 and looks equal to the
  // other operand. The exact comparison sees the double as larger by one and returns it.
  ExpectCalls("Max", &DoubleRight<IntMaxFtor, long long>, {
      {{two_to_53 + 3, 0x1p53 + 4}, two_to_53 + 4, "larger: the integer converted to double ties it"},
      {{two_to_53 + 4, 0x1p53 + 4}, two_to_53 + 4, ""},
      {{int64_max, 0x1p63}, int64_max, ""},
      {{int64_min, -0x1p63}, int64_min, ""},
      {{-1, -0.5}, -1, "-0.5 wins and rounds away from zero"},
      {{0, largest_below_half}, 0, ""},
      {{2, 2.5}, 3, ""},
  });
  // Converted to double, 2^62 + 1 becomes 2^62 and would tie, and a tie goes to the double when it
  // stands first. The result would then be too small by one.
  ExpectCalls("Max", &DoubleLeft<IntMaxFtor, long long>, {
      {{0x1p53 + 4, two_to_53 + 3}, two_to_53 + 4, ""},
      {{0x1p62, 0x4000000000000001}, 0x4000000000000001, "the integer is larger by one"},
      {{0x1p62, 0x4000000000000000}, 0x4000000000000000, "a tie"},
  });
  // 2^53 + 5 also converts to 2^53 + 4, so a comparison in double would keep the larger integer.
  // The row with MIN + 1 does the same at the lower limit, where -2^63 is smaller by one.
  ExpectCalls("Min", &DoubleRight<IntMinFtor, long long>, {
      {{two_to_53 + 5, 0x1p53 + 4}, two_to_53 + 4, ""},
      {{int64_min, -inf}, int64_min, ""},
      {{int64_min + 1, -0x1p63}, int64_min, ""},
  });
  ExpectCalls("Min", &DoubleLeft<IntMinFtor, long long>, {
      {{0x1p53 + 4, two_to_53 + 3}, two_to_53 + 3, "the integer is smaller"},
      {{-0x1p62, -0x4000000000000001}, -0x4000000000000001, ""},
  });
  // 0xFFFFFFFFFFFFFBFF is 2^64 - 1025 and rounds down to the double 2^64 - 2048. Only an exact
  // comparison sees that the double is smaller by 1023.
  ExpectCalls("Min", &DoubleRight<IntMinFtor, unsigned long long>, {
      {{0xFFFFFFFFFFFFFBFF, 0x1p64 - 2048}, 0xFFFFFFFFFFFFF800, "the double is smaller"},
      {{0, -0.5}, 0, ""},
      {{5, nan}, 5, ""},
  });
  // The mirror of the Min row: the integer is larger by 1023 and must come back with its low bits
  // intact. 2^64 wins against uint64_max, then saturates to the same value.
  ExpectCalls("Max", &DoubleLeft<IntMaxFtor, unsigned long long>, {
      {{0x1p64 - 2048, 0xFFFFFFFFFFFFFBFF}, 0xFFFFFFFFFFFFFBFF, "the integer is larger"},
      {{0x1p64, uint64_max}, uint64_max, ""},
      {{-0.0, 0}, 0, ""},
  });
}

}  // namespace
}  // namespace ve::test

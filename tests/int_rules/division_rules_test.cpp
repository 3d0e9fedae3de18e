// Rdivide, Rem and Mod of an integer and a double. The 8- to 32-bit rules compute in double by design, so
// these tables are their reference; the 64-bit rules are exact and are also checked against exact rationals.
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

// A short local name, so that the rows below can write nan as they write inf.
constexpr double nan = library_nan;

template <class T>
class DivisionRulesOfType : public testing::Test {};
// The suite instantiates its test body once for each listed type, so a row that fails for a single
// type belongs in the width-specific tests further down.
TYPED_TEST_SUITE(DivisionRulesOfType, IntegerTypes, IntegerTypeNames);

// Cases whose result every type shares, at its own limits.
TYPED_TEST(DivisionRulesOfType, ZerosNaNInfinitiesAndHalves) {
  using T = TypeParam;
  // For an unsigned type min is 0, so a row expecting min covers both saturation at the negative
  // limit and clamping to zero. The other integers in the shared rows are small and non-negative,
  // so that they fit int8_t and uint8_t alike.
  constexpr T min = IntegerLimits<T>::Min, max = IntegerLimits<T>::Max;
  // The quotient is rounded once, half away from zero, then saturated: 4 / 8.0 is 0.5 and gives 1,
  // 3 / 8.0 is 0.375 and gives 0. 1 / 2^-70 is 2^70, past the limit of each type. 5 / -0.0 is left
  // out because its result depends on the width.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, T>, {
      {{0, 0.0}, 0, "0 / 0"},
      {{0, -0.0}, 0, ""},
      {{5, 0.0}, max, ""},
      {{5, nan}, 0, ""},
      {{5, inf}, 0, ""},
      {{5, -inf}, 0, ""},
      {{5, 2.0}, 3, "2.5 away from zero"},
      {{4, 8.0}, 1, ""},
      {{3, 8.0}, 0, ""},
      {{max, 0.5}, max, ""},
      {{1, 0x1p-70}, max, ""},
      {{max, 1.0}, max, ""},
      {{min, 1.0}, min, ""},
  });
  // With the integer as divisor, a zero divisor takes its result from the dividend: NaN and either
  // zero give 0, and other values saturate by their sign. For largest_below_half, adding 0.5 in
  // double and taking the floor would give 1, so the 0 pins the rounding method.
  ExpectCalls("Rdivide", &DoubleLeft<IntRdivideFtor, T>, {
      {{nan, 0}, 0, ""},
      {{nan, 3}, 0, ""},
      {{0.0, 0}, 0, ""},
      {{-0.0, 0}, 0, ""},
      {{2.5, 0}, max, ""},
      {{-2.5, 0}, min, ""},
      {{inf, 0}, max, ""},
      {{inf, 1}, max, ""},
      {{-inf, 1}, min, ""},
      {{1e300, 1}, max, ""},
      {{5.0, 2}, 3, ""},
      {{7.0, 14}, 1, ""},
      {{largest_below_half, 1}, 0, "exact rounding"},
  });
  // Rem gives 0 for a zero divisor, where Mod gives the dividend. An infinite divisor also gives 0
  // instead of leaving 5 unchanged. 7 rem 2.75 is 7 - 2 * 2.75 = 1.5, which rounds to 2.
  ExpectCalls("Rem", &DoubleRight<IntRemFtor, T>, {
      {{5, 0.0}, 0, ""},
      {{5, -0.0}, 0, ""},
      {{5, nan}, 0, ""},
      {{5, inf}, 0, ""},
      {{0, 2.5}, 0, ""},
      {{7, 2.5}, 2, ""},
      {{7, -2.5}, 2, "the sign of the dividend"},
      {{7, 2.75}, 2, "1.5 away from zero"},
      {{max, 1.0}, 0, ""},
  });
  // The remainder is taken first and rounded afterwards: 7.5 rem 5 is 2.5 and gives 3. Rounding
  // the dividend first would give the same 3 here, but not in the largest_below_half row if that
  // rounding were inexact.
  ExpectCalls("Rem", &DoubleLeft<IntRemFtor, T>, {
      {{7.5, 5}, 3, "2.5 away from zero"},
      {{12.0, 5}, 2, ""},
      {{largest_below_half, 5}, 0, "exact rounding"},
      {{7.5, 0}, 0, ""},
      {{0.0, 5}, 0, ""},
      {{-0.0, 5}, 0, ""},
      {{nan, 5}, 0, ""},
      {{inf, 5}, 0, ""},
  });
  // Unlike in Rem, a zero divisor returns the dividend, and the max and min rows check that it
  // comes back intact at the limits. Infinite and NaN divisors give 0.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, T>, {
      {{5, 0.0}, 5, "a zero divisor gives the dividend"},
      {{5, -0.0}, 5, ""},
      {{max, 0.0}, max, ""},
      {{min, -0.0}, min, ""},
      {{0, 2.5}, 0, ""},
      {{7, 2.5}, 2, ""},
      {{5, 2.5}, 0, ""},
      {{5, inf}, 0, ""},
      {{5, -inf}, 0, ""},
      {{5, nan}, 0, ""},
  });
  // With a zero divisor the double dividend itself is rounded and saturated, so an infinity
  // reaches max or min. With a nonzero divisor an infinite dividend has no remainder and gives 0.
  ExpectCalls("Mod", &DoubleLeft<IntModFtor, T>, {
      {{7.5, 0}, 8, "the dividend, rounded"},
      {{nan, 0}, 0, ""},
      {{inf, 0}, max, ""},
      {{-inf, 0}, min, ""},
      {{7.5, 5}, 3, ""},
      {{12.5, 5}, 3, ""},
      {{largest_below_half, 3}, 0, "exact rounding"},
      {{0.0, 3}, 0, ""},
      {{-0.0, 3}, 0, ""},
      {{inf, 5}, 0, ""},
      {{nan, 5}, 0, ""},
  });
}

// A negative zero divisor gives an infinity of the other sign to the narrow types, which saturates; the
// 64-bit rules count it as a zero of the dividend's sign.
TEST(DivisionRules, FiveByNegativeZeroDiffersByWidth) {
  // IEEE division gives 5 / -0.0 = -Inf, which saturates to the lower limit: -128 here, and 0 for
  // the unsigned types.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, int8_t>, {{{5, -0.0}, -128, "-Inf"}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, uint8_t>, {{{5, -0.0}, 0, "-Inf"}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, int16_t>, {{{5, -0.0}, -32768, ""}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, uint16_t>, {{{5, -0.0}, 0, ""}});
  // The minimum is spelled as a subtraction because the literal 2147483648 does not fit in a
  // 32-bit int.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, int32_t>, {{{5, -0.0}, -2147483647 - 1, ""}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, uint32_t>, {{{5, -0.0}, 0, ""}});
  // The same operands that reach the lower limit in 32 bits reach the upper one here, so code
  // shared between the widths must keep the two zero-divisor rules apart.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, long long>, {{{5, -0.0}, int64_max, "the sign of 5"}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, unsigned long long>, {{{5, -0.0}, uint64_max, ""}});
}

TEST(DivisionRules, NarrowTypesComputeInDouble) {
  // Two negative signs cancel, so -5 / -0.0 is +Inf and gives 127. -128 / -1.0 is 128, one past
  // the maximum, and saturates instead of wrapping back to -128.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, int8_t>, {
      {{5, -0.0}, -128, ""},
      {{-5, -0.0}, 127, ""},
      {{-5, 0.0}, -128, ""},
      {{5, 2.0}, 3, ""},
      {{5, nan}, 0, ""},
      {{5, inf}, 0, ""},
      {{-128, -1.0}, 127, ""},
  });
  ExpectCalls("Rdivide", &DoubleLeft<IntRdivideFtor, int8_t>, {
      {{2.5, 0}, 127, ""},
      {{-2.5, 0}, -128, ""},
      {{nan, 0}, 0, ""},
  });
  // 5 / -2.0 is -2.5, which rounds to -3 and then clamps to 0.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, uint8_t>, {
      {{5, -0.0}, 0, ""},
      {{5, -2.0}, 0, ""},
  });
  ExpectCalls("Rdivide", &DoubleLeft<IntRdivideFtor, uint8_t>, {{{-3.0, 2}, 0, ""}});
  // The quotient is 2^31, one above the int32_t maximum. A double holds it exactly, so saturation
  // alone decides the result.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, int32_t>, {{{-2147483647 - 1, -1.0}, 2147483647, ""}});
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, uint32_t>, {{{4294967295u, 0.5}, 4294967295u, ""}});
  // Mod follows the sign of the divisor: -7 / 2.5 is -2.8, its floor is -3, and -7 + 7.5 leaves
  // 0.5, which rounds to 1. For 11 and 2.2 the narrow rule treats a quotient that is an integer
  // but for round-off as exact, so the result is 0 and not 2.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, int8_t>, {
      {{7, 2.5}, 2, ""},
      {{-7, 2.5}, 1, "the modulo is 0.5"},
      {{5, 2.5}, 0, ""},
      {{5, 0.0}, 5, ""},
      {{5, inf}, 0, ""},
      {{11, 2.2}, 0, "11 / 2.2 is 5 but for round-off"},
  });
  ExpectCalls("Rem", &DoubleRight<IntRemFtor, int8_t>, {
      {{5, 0.0}, 0, ""},
      {{11, 2.2}, 0, ""},
  });
  // The round-off rule holds for a negative dividend too. The 64-bit Rem gives -2 for the same
  // operands.
  ExpectCalls("Rem", &DoubleRight<IntRemFtor, int16_t>, {{{-11, 2.2}, 0, "the round-off rule"}});
  // 7 / -2.5 is -2.8 with floor -3, so the modulo is 7 - 7.5 = -0.5. It takes the divisor's sign
  // and then rounds to -1.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, int32_t>, {
      {{-7, -2.5}, -2, ""},
      {{7, -2.5}, -1, "-0.5 away from zero"},
  });
  // The floored modulo 7 - 4 * 2 is -1, which an unsigned type cannot hold, so even a small
  // divisor can end in the clamp.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, uint16_t>, {{{7, -2.0}, 0, "-1 clamps"}});
  // Rounding can carry a modulo up to the divisor itself: -0.3 mod 5 is 4.7 and gives 5. Callers
  // therefore cannot assume a result strictly smaller in magnitude than the divisor.
  ExpectCalls("Mod", &DoubleLeft<IntModFtor, int8_t>, {
      {{-0.3, 5}, 5, ""},
      {{-2.5, 5}, 3, ""},
      {{2.5, -5}, -3, ""},
      {{-largest_below_half, 5}, 5, "5 - 0.49999999999999994 rounds to 4.5 in double"},
  });
  // -6.5 + 9 is 2.5, rounded up to 3. The negative dividend is not clamped before the modulo is
  // taken, since that would give 0.
  ExpectCalls("Mod", &DoubleLeft<IntModFtor, uint32_t>, {{{-6.5, 3}, 3, ""}});
}

TEST(DivisionRules, Int64IsExact) {
  // The double nearest 2.2 lies slightly above it, so 11 holds it four times and not five. For -11
  // the floored quotient is -5, which leaves a tiny positive modulo that rounds to 0. With a
  // divisor of 2^70 and operands of opposite signs, the modulo lies near 2^70 and saturates.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, long long>, {
      {{11, 2.2}, 2, "no round-off rule: 11 - 4 * 2.2 is 2.1999999999999993"},
      {{-11, 2.2}, 0, ""},
      {{-0x20000000000000, 0x1p52}, 0, ""},
      {{0x20000000000000, -0x1p52}, 0, ""},
      {{5, -0x1p70}, int64_min, "5 - 2^70"},
      {{-5, 0x1p70}, int64_max, ""},
      {{5, 0x1p70}, 5, ""},
      {{7, -2.0}, -1, ""},
      {{-7, 2.5}, 1, "0.5 away from zero"},
      {{7, -2.5}, -1, ""},
      {{int64_min, 3.0}, 1, ""},
      {{int64_min, -1.0}, 0, ""},
      {{int64_max, 0.5}, 0, ""},
  });
  // Rem keeps the dividend's sign: 2^63 leaves 2 when divided by 3, so MIN rem 3.0 is -2 where Mod
  // gives 1. MIN is smaller in magnitude than 2^64 and comes back unchanged.
  ExpectCalls("Rem", &DoubleRight<IntRemFtor, long long>, {
      {{int64_min, 3.0}, -2, ""},
      {{int64_min, -1.0}, 0, ""},
      {{-11, 2.2}, -2, "no round-off rule"},
      {{int64_min, 0x1p64}, int64_min, "the dividend is the remainder"},
  });
  // Either zero counts as a zero of the dividend's sign, so -5 / -0.0 gives MIN here, but 127 in
  // int8_t. int64_max / 2^63 is just below 1 and rounds to 1.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, long long>, {
      {{-5, 0.0}, int64_min, ""},
      {{-5, -0.0}, int64_min, ""},
      {{5, -0.0}, int64_max, ""},
      {{int64_min, -1.0}, int64_max, ""},
      {{int64_min, 1.0}, int64_min, ""},
      {{int64_min, 2.0}, -0x4000000000000000, ""},
      {{7, -2.0}, -4, "-3.5 away from zero"},
      {{int64_max, 0x1p63}, 1, ""},
  });
  // The rows with MIN and MAX as divisors put the modulo within a half of the limits: 0.5 mod MIN
  // is 0.5 - 2^63, which rounds away from zero to exactly MIN and needs no clamp. 2^63 mod MIN is
  // an exact multiple and gives 0, although the dividend itself does not fit the type.
  ExpectCalls("Mod", &DoubleLeft<IntModFtor, long long>, {
      {{-0.3, 5}, 5, "4.7 rounds up"},
      {{0.3, -5}, -5, ""},
      {{-2.5, 5}, 3, ""},
      {{2.5, -5}, -3, ""},
      {{-4.5, 5}, 1, ""},
      {{4.5, -5}, -1, ""},
      {{-4.7, 5}, 0, ""},
      {{-largest_below_half, 5}, 5, "not a half: a - floor(a) == 0.5 in double would give 6"},
      {{largest_below_half, -5}, -5, ""},
      {{-6.0, 3}, 0, ""},
      {{-5.0, 5}, 0, ""},
      {{7.5, 0}, 8, ""},
      {{0x1p62, int64_min}, -0x4000000000000000, ""},
      {{0.5, int64_min}, int64_min, "0.5 - 2^63, away from zero"},
      {{-0.5, int64_max}, int64_max, ""},
      {{0x1p63, int64_min}, 0, ""},
  });
  // 2^70 is far beyond the type, yet its remainder is exact: even powers of 2 leave 1 when divided
  // by 3.
  ExpectCalls("Rem", &DoubleLeft<IntRemFtor, long long>, {
      {{-7.5, 2}, -2, "-1.5 away from zero"},
      {{-0x1p63, int64_min}, 0, ""},
      {{0x1p70, 3}, 1, ""},
  });
  // 2^63 does not fit as a positive value, but its negation is MIN. The sign must therefore be
  // applied before the range check, or 2^63 / -1 would lose its exact result.
  ExpectCalls("Rdivide", &DoubleLeft<IntRdivideFtor, long long>, {
      {{-7.0, 0}, int64_min, ""},
      {{7.0, -2}, -4, ""},
      {{0x1p63, -1}, int64_min, "exactly MIN"},
      {{0x1p63, 1}, int64_max, ""},
      {{-inf, 3}, int64_min, ""},
  });
}

TEST(DivisionRules, Uint64IsExact) {
  // A negative dividend is taken modulo the divisor, not clamped first: -2^70 leaves 2 modulo 3,
  // the complement of the 1 left by 2^70. With a zero divisor the dividend is the result, so there
  // -7.0 does clamp to 0.
  ExpectCalls("Mod", &DoubleLeft<IntModFtor, unsigned long long>, {
      {{-0.3, 5}, 5, ""},
      {{-2.5, 5}, 3, ""},
      {{-6.5, 3}, 3, "2.5 away from zero"},
      {{-6.0, 3}, 0, ""},
      {{-largest_below_half, 5}, 5, "not a half"},
      {{-7.0, 0}, 0, ""},
      {{0x1p64 - 2048, 0}, 0xFFFFFFFFFFFFF800, ""},
      {{0x1p70, 3}, 1, ""},
      {{-0x1p70, 3}, 2, ""},
      {{-0.5, uint64_max}, uint64_max, ""},
  });
  // -1.5 rem 4 stays -1.5, rounds to -2 and clamps to 0.
  ExpectCalls("Rem", &DoubleLeft<IntRemFtor, unsigned long long>, {
      {{-1.5, 4}, 0, "a negative remainder"},
      {{9.5, 4}, 2, ""},
  });
  // 3 / -0.0 gives the upper limit, where uint8_t to uint32_t give 0 for 5 / -0.0. Doubling
  // uint64_max saturates, and a negative quotient clamps to 0.
  ExpectCalls("Rdivide", &DoubleRight<IntRdivideFtor, unsigned long long>, {
      {{3, -0.0}, uint64_max, ""},
      {{uint64_max, 0.5}, uint64_max, ""},
      {{3, -1.0}, 0, ""},
  });
  // The remainder has the dividend's sign, so it is +1 and survives, while Mod with the same
  // operands is -1 and clamps to 0.
  ExpectCalls("Rem", &DoubleRight<IntRemFtor, unsigned long long>, {{{7, -2.0}, 1, ""}});
  // 2^64 exceeds each value of the type, so uint64_max is its own modulo. No double holds
  // uint64_max, so converting the dividend to double would lose this result.
  ExpectCalls("Mod", &DoubleRight<IntModFtor, unsigned long long>, {
      {{7, -2.0}, 0, ""},
      {{6, -2.0}, 0, ""},
      {{7, 2.5}, 2, ""},
      {{uint64_max, 0x1p64}, uint64_max, ""},
      {{5, 0x1p70}, 5, ""},
  });
}

}  // namespace
}  // namespace ve::test

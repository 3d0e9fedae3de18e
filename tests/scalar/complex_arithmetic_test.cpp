/*
 * Checks complex product, quotient, reciprocal and equality on rows that list each operand as real
 * part, then imaginary part. Most rows aim at zeros' signs, NaNs, infinities and overflow, where
 * the textbook formulas go astray.
 */
#include "scalar/complex_arithmetic.h"

#include "support/rows.h"

namespace ve::test {
namespace {

TEST(ComplexTimes, RealOperandsSkipTheFormula) {
  // For the first row the formula's imaginary part is 3 * -0 + -0 * 2 = -0, so the wanted +0 shows
  // that it was not used.
  ExpectBoth(KERNEL(ComplexTimes), {
      {{3, -0.0, 2, -0.0}, {6, 0}, "the formula would give -0"},
      {{inf, 0, 2, 0}, {inf, 0}},
      {{nan_a, 0, 1, 0}, {nan_a, 0}, "and no recovery runs"},
      {{1, 2, 3, 4}, {-5, 10}},
  });
}

TEST(ComplexTimes, RecoversFromInfinitiesAndOverflow) {
  // In the first row the formula's real part is inf * 0 - 1 * 1, a NaN, although the imaginary
  // part is already right.
  ExpectBoth(KERNEL(ComplexTimes), {
      {{inf, 1, 0, 1}, {-1, inf}, "a part that is finite in the limit"},
      {{1, inf, 0, 1}, {-inf, 1}},
      {{inf, 0, 0, 1}, {0, inf}},
      {{0, 1, inf, 0}, {0, inf}},
      {{-inf, 0, 0, 1}, {-0.0, -inf}, "the zero takes the scaled term's sign"},
      {{inf, inf, 1, 0}, {inf, inf}},
      {{inf, inf, 1, 1}, {0, inf}},
      {{1, 0, inf, nan_a}, {any_nan, any_nan}},
      {{inf, nan_a, 0, 1}, {any_nan, any_nan}},
      {{-nan_a, -nan_a, 1, 2}, {-nan_a, -nan_a}, "a NaN scale does not clear the sign"},
  });
  // In the first row the imaginary part is -1e400 + 1e400: each term overflows, yet the exact sum
  // is 0.
  ExpectDouble(KERNEL(ComplexTimes),
               {{{1e200, 1e200, 1e200, -1e200}, {inf, 0}}, {{1e200, 2e200, 1e200, 1e200}, {-inf, inf}}});
  ExpectFloat(KERNEL(ComplexTimes), {{{1e30, 1e30, 1e30, 1e30}, {0, inf}}});
}

TEST(ComplexDivide, EachCaseAndItsZeros) {
  // Rows are grouped by which part of the divisor has the larger magnitude, so -1 and 1 count as
  // equal.
  ExpectBoth(KERNEL(ComplexDivide), {
      {{0, 1, 0, 0}, {0, inf}, "real divisor"},
      {{1, 1, 0, 0}, {inf, inf}},
      {{0, 0, 0, 0}, {library_nan, 0}},
      {{-0.0, 1, 2, 0}, {0, 0.5}},
      {{-0.0, 0, 1, 0}, {-0.0, 0}},
      {{1, 0, 0, 2}, {0, -0.5}, "imaginary divisor"},
      {{0, 1, 0, -2}, {-0.5, 0}},
      {{0, 0, 0, -2}, {-0.0, 0}},
      {{5, 10, 2, 1}, {4, 3}, "larger real part"},
      {{3, 4, inf, 1}, {0, 0}},
      {{1, 2, 1, 1}, {1.5, 0.5}, "equal parts"},
      {{1, 2, -1, 1}, {0.5, -1.5}},
      {{1, 1, inf, inf}, {0, 0}},
      {{-5, 10, 1, 2}, {3, 4}, "larger imaginary part"},
      {{0, 1, 0, nan_a}, {nan_a, 0}, "NaN divisors"},
      {{1, 0, 0, nan_a}, {0, -nan_a}},
      {{1, 0, nan_a, 0}, {nan_a, 0}},
      {{0, 1, nan_a, 0}, {0, nan_a}},
      {{1, 1, nan_a, 1}, {nan_a, nan_a}},
  });
}

TEST(ComplexReciprocal, EachCaseAndItsZeros) {
  // The imaginary part takes the opposite sign of the operand's, even as a zero: inf + i gives -0.
  ExpectBoth(KERNEL(ComplexReciprocal), {
      {{2, 0}, {0.5, 0}},
      {{-0.0, 0}, {-inf, 0}},
      {{0, 2}, {0, -0.5}},
      {{4, 3}, {about(0.16), about(-0.12)}},
      {{3, 4}, {about(0.12), about(-0.16)}},
      {{-1, 1}, {-0.5, -0.5}},
      {{inf, inf}, {0, -0.0}},
      {{inf, 1}, {0, -0.0}, "ComplexDivide gives +0 here"},
      {{nan_a, 0}, {nan_a, 0}},
      {{0, nan_a}, {0, nan_a}},
  });
}

TEST(ComplexEqual, ComparesValuesNotBits) {
  // Comparing bits would get the first two rows wrong: 0 and -0 differ in bits, and nan_a matches
  // itself.
  ExpectBoth(KERNEL(ComplexEqual),
             {{{0, 1, -0.0, 1}, {true}}, {{nan_a, 1, nan_a, 1}, {false}}, {{1, 2, 1, 3}, {false}}});
}

}  // namespace
}  // namespace ve::test

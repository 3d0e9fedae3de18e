/*
 * Pins the rules the scalar kernels share for signs, special values and the square root.
 */
#include "scalar/conventions.h"

#include "support/rows.h"

namespace ve::test {
namespace {

// A quiet NaN with its sign bit clear; it shows that CopySign and Fabs act on a NaN's sign too.
constexpr double positive_nan = from_bits<double>(0x7FF8000000000000);

TEST(Conventions, SignHelpersWorkOnBits) {
  ExpectBoth(KERNEL(CopySign), {{{1, -0.0}, {-1}}, {{library_nan, 1}, {positive_nan}}, {{-2, nan_a}, {2}}});
  ExpectBoth(KERNEL(Fabs), {{{-0.0}, {0}}, {{-inf}, {inf}}, {{library_nan}, {positive_nan}}});
  // The sign of -0 is +0, and -1e-40, subnormal as a float, still counts as negative.
  ExpectBoth(KERNEL(SignKernel), {{{-0.0}, {0}}, {{-1e-40}, {-1}}, {{inf}, {1}}, {{nan_a}, {nan_a}}});
}

TEST(Conventions, Classification) {
  ExpectBoth(KERNEL(IsNaNValue), {{{nan_a}, {true}}, {{inf}, {false}}});
  // The last operand is the largest finite float, just short of infinity.
  ExpectBoth(KERNEL(IsInfValue), {{{-inf}, {true}}, {{nan_a}, {false}}, {{0x1.fffffep127}, {false}}});
  ExpectBoth(KERNEL(IsFiniteValue), {{{-inf}, {false}}, {{nan_a}, {false}}, {{-0x1.fffffep127}, {true}}});
  ExpectBoth(KERNEL(IsPosInf), {{{inf}, {true}}, {{-inf}, {false}}});
  ExpectBoth(KERNEL(IsNegInf), {{{-inf}, {true}}, {{inf}, {false}}});
  ExpectBoth(KERNEL(IsNegZero), {{{-0.0}, {true}}, {{0}, {false}}});
}

TEST(Conventions, SquareRoot) {
  ExpectBoth(KERNEL(SqrtKernel), {
      {{-0.0}, {0}, "unlike IEEE's"},
      {{2}, {std::numbers::sqrt2}},
      {{-1}, {library_nan}},
      {{inf}, {inf}},
  });
}

}  // namespace
}  // namespace ve::test

// Rounding, remainder and scaling: the kernels whose results are exact, so that the C library is an oracle.
#include <climits>
#include <cmath>
#include <limits>

#include "scalar/remainder.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

TEST(Rounding, SpecialValuesComeBackUnchanged) {
  for (const KernelPair& kernel :
       {KERNEL(CeilKernel), KERNEL(FloorKernel), KERNEL(RoundKernel), KERNEL(FixKernel)}) {
    for (double x : {0.0, -0.0, inf, -inf, nan_a, -nan_b, 0x1p23, 0x1p52 + 1})
      ExpectBoth(kernel, {{{x}, {x}}});
  }
}

// Ceil and fix keep the sign of an argument that goes to zero, so -0.5 gives -0. Round takes
// halves away from zero: 0.5 gives 1 and -2.5 gives -3.
TEST(Rounding, SignsOfZeroAndHalves) {
  ExpectBoth(KERNEL(CeilKernel), {{{-0.5}, {-0.0}}, {{0.5}, {1}}, {{0x1p-149}, {1}}});
  ExpectBoth(KERNEL(FloorKernel), {{{0.5}, {0}}, {{-0.5}, {-1}}, {{0x1p-149}, {0}}, {{-0x1p-149}, {-1}}});
  ExpectBoth(KERNEL(FixKernel), {{{-0.5}, {-0.0}}, {{2.7}, {2}}, {{-2.7}, {-2}}});
  ExpectBoth(KERNEL(RoundKernel),
             {{{0.5}, {1}}, {{-2.5}, {-3}}, {{-0.3}, {-0.0}}, {{0x1p23 - 0.5}, {0x1p23}}});
  // The first argument is the largest double below 0.5. Adding 0.5 to it rounds to 1, so a kernel
  // that took the floor of x + 0.5 would fail here. As floats, both arguments would round to other
  // values, hence the double-only check.
  ExpectDouble(KERNEL(RoundKernel), {{{0.49999999999999994}, {0}}, {{0x1p52 - 0.5}, {0x1p52}}});
}

// Results on either side of what a 32-bit integer holds: 2^31 - 0.5 rounds up to 2^31, one past
// the largest. Floats of this size have no fractions, so the rows are for double.
TEST(Rounding, EdgeOfTheIntegerConversion) {
  ExpectDouble(KERNEL(CeilKernel), {
      {{0x1p31 - 1.5}, {0x1p31 - 1}},
      {{0x1p31 - 1}, {0x1p31 - 1}},
      {{0x1p31 - 0.5}, {0x1p31}},
      {{-0x1p31 - 0.5}, {-0x1p31}},
      {{0x1p52 - 0.5}, {0x1p52}},
  });
  ExpectDouble(KERNEL(FloorKernel), {{{0.5 - 0x1p31}, {-0x1p31}}, {{0.5 - 0x1p52}, {-0x1p52}}});
}

// FloorInline is FloorKernel without the call, and without its shortcut through the 32-bit conversion.
template <class T>
void ExpectFloorInlineAsTheKernel() {
  // From this size on, neighbouring values of T are at least 1 apart, so every value is an
  // integer.
  constexpr T big = fraction_bits<T> == 23 ? 0x1p23 : 0x1p52;
  for (T x : {T(0), T(-0.0), T(0.5), T(-0.5), T(1), T(-1), T(2.5), T(-2.5), T(0x1p-149), T(-0x1p-149),
              T(0x1p31), T(-0x1p31), T(0x1p31) + 1, T(-0x1p31) - 1, T(0.5) - T(0x1p31), big, -big,
              big - T(0.5), T(0.5) - big, big + 1, std::numeric_limits<T>::max(),
              std::numeric_limits<T>::lowest(), std::numeric_limits<T>::denorm_min(), T(inf), T(-inf),
              T(nan_a), T(-nan_b)}) {
    EXPECT_TRUE(Matches(FloorInline(x), FloorKernel(x))) << Describe(x);
    // The neighbours put an argument just before and just after each edge: around 1, the floor is
    // 0 below and 1 above. Infinities and NaNs are covered too, since nextafter accepts them.
    const T below = std::nextafter(x, T(-inf)), above = std::nextafter(x, T(inf));
    EXPECT_TRUE(Matches(FloorInline(below), FloorKernel(below))) << Describe(below);
    EXPECT_TRUE(Matches(FloorInline(above), FloorKernel(above))) << Describe(above);
  }
}

TEST(Rounding, FloorInlineMatchesTheKernel) {
  ExpectFloorInlineAsTheKernel<float>();
  ExpectFloorInlineAsTheKernel<double>();
}

TEST(Remainder, SignsAndSpecialValues) {
  const Rows invalid = {
      {{inf, 2}, {library_nan}},   {{1, -inf}, {library_nan}, "an infinite divisor does not give x"},
      {{0, inf}, {library_nan}},   {{nan_a, 2}, {library_nan}},
      {{2, nan_a}, {library_nan}},
  };
  ExpectBoth(KERNEL(RemKernel), invalid);
  ExpectBoth(KERNEL(ModKernel), invalid);
  // The remainder has the sign of x, also when it is zero. The last row works in units of the
  // smallest float, where 7 rem 3 is 1.
  ExpectBoth(KERNEL(RemKernel), {
      {{-5, 3}, {-2}},
      {{5, -3}, {2}},
      {{6, 3}, {0}},
      {{-6, 3}, {-0.0}},
      {{-3, 3}, {-0.0}},
      {{-0.0, 3}, {-0.0}},
      {{1, -0.0}, {library_nan}},
      {{7 * 0x1p-149, 3 * 0x1p-149}, {0x1p-149}},
  });
  // The result takes the sign of y: -5 rem 3 is -2, and adding 3 gives 1. With -1e-20 and 1 the
  // same sum rounds to 1, so the result can equal the divisor. A zero divisor gives x back, where
  // RemKernel gives NaN.
  ExpectBoth(KERNEL(ModKernel), {
      {{5, 3}, {2}},
      {{-5, 3}, {1}},
      {{5, -3}, {-1}},
      {{-5, -3}, {-2}},
      {{6, -3}, {-0.0}, "a zero remainder has the sign of y"},
      {{-6, 3}, {0}},
      {{3, -3}, {-0.0}},
      {{-0.0, 3}, {-0.0}, "a zero x keeps its own"},
      {{0, -3}, {0}},
      {{-1e-20, 1}, {1}, "the sum rounds"},
      {{5, 0}, {5}},
      {{-inf, -0.0}, {-inf}},
      {{nan_a, 0}, {nan_a}},
  });
}

// Gives ScalbnKernel two arguments of one type, the shape the row tables use. n must fit int32_t,
// or the cast is undefined: INT_MIN is exact in float, but INT_MAX rounds up to 2^31, so its row
// is for double.
template <class T>
T ScaleBy(T x, T n) {
  return ScalbnKernel(x, static_cast<int32_t>(n));
}

TEST(Scaling, EdgesOfTheRange) {
  ExpectBoth(KERNEL(ScaleBy), {
      {{nan_a, 5}, {nan_a}},
      {{-inf, -5}, {-inf}},
      {{-0.0, 5000}, {-0.0}},
      {{-1, 1024}, {-inf}},
      {{0.25, INT_MIN}, {0}},
  });
  // 2^-1074 is the smallest positive double. 2^-1075 lies halfway between it and 0 and goes to 0,
  // while 1.5 * 2^-1075 is three quarters of the step and goes up.
  ExpectDouble(KERNEL(ScaleBy), {
      {{4, INT_MAX}, {inf}, "the exponent sum would overflow"},
      {{1, -1074}, {0x1p-1074}},
      {{1, -1075}, {0}, "the tie rounds to even"},
      {{1.5, -1075}, {0x1p-1074}},
      {{-1, -1077}, {-0.0}},
      {{0x1p-1074, 1074}, {1}},
  });
  ExpectFloat(KERNEL(ScaleBy),
              {{{1, 128}, {inf}}, {{1, 127}, {0x1p127}}, {{-1, -150}, {-0.0}}, {{1, -149}, {0x1p-149}}});
}

template <class T>
void ExpectAgreementWithLibm() {
  Arguments<T> arguments;
  for (int i = 0; i < 1'000'000; ++i) {
    const T x = i % 2 ? arguments.Finite() : arguments.Scaled(-2, fraction_bits<T> + 1);
    const T y = arguments.Finite();
    // Twice the bias either way is enough to push results past both ends of the range, into
    // infinity, subnormals and zero.
    const int n = arguments.Between(-2 * exponent_bias<T>, 2 * exponent_bias<T>);
    int exponent, libmExponent;
    // The first mismatch ends the run, so a broken kernel gives one message and not up to a
    // million.
    ASSERT_TRUE(Matches(CeilKernel(x), std::ceil(x))) << Describe(x);
    ASSERT_TRUE(Matches(FloorKernel(x), std::floor(x))) << Describe(x);
    ASSERT_TRUE(Matches(FloorInline(x), std::floor(x))) << Describe(x);
    ASSERT_TRUE(Matches(RoundKernel(x), std::round(x))) << Describe(x);
    ASSERT_TRUE(Matches(ScalbnKernel(x, n), std::scalbn(x, n))) << Describe(x) << ", " << n;
    // The C library leaves the exponent unspecified for infinities and NaNs, so the comparison of
    // exponents needs a finite x.
    ASSERT_TRUE(Matches(FrexpKernel(x, &exponent), std::frexp(x, &libmExponent))) << Describe(x);
    ASSERT_EQ(exponent, libmExponent) << Describe(x);
    // A zero divisor makes fmod return a NaN whose bits are not fixed, so it is no oracle there.
    if (y == 0) continue;
    ASSERT_TRUE(Matches(RemKernel(x, y), std::fmod(x, y))) << Describe(x) << ", " << Describe(y);
  }
}

TEST(ExactKernels, FloatAgreesWithLibm) { ExpectAgreementWithLibm<float>(); }
TEST(ExactKernels, DoubleAgreesWithLibm) { ExpectAgreementWithLibm<double>(); }

}  // namespace
}  // namespace ve::test

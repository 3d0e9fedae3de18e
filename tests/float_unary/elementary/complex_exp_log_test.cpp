/*
 * Checks the scalar kernels of the complex log10, log2, log1p and expm1 on rows of an argument and
 * its expected real and imaginary parts. On the real axis the expected values come from the
 * matching real kernels, and for expm1 away from zero from ComplexExpKernel; the other rows hold
 * constants. Plain values stand for exact results, while about() marks those with a tolerance.
 * Float and double get separate rows where their constants, ranges or roundings differ, and
 * ExpectBoth serves rows that hold for both.
 */
#include <cmath>

#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/log2.h"
#include "scalar/complex_elementary.h"
#include "scalar/exp.h"
#include "scalar/log.h"
#include "support/rows.h"

namespace ve::test {
namespace {

constexpr double ln2 = std::numbers::ln2;
constexpr double tiny = 0x1p-1074;  // the smallest subnormals
constexpr double tiny_float = 0x1p-149;

// A zero imaginary part of either sign must give the real kernel's result with an imaginary part
// of +0, wherever the real function is defined.
TEST(ComplexExpLog, RealArgumentsGiveTheRealKernelsBits) {
  const struct {
    KernelPair complex, real;
    double lowest;  // of the real function's domain
  } functions[] = {
      {KERNEL(ComplexLog10Kernel), KERNEL(Log10Kernel), 0},
      {KERNEL(ComplexLog2Kernel), KERNEL(Log2Kernel), 0},
      {KERNEL(ComplexLog1pKernel), KERNEL(Log1pKernel), -1},
      {KERNEL(ComplexExpm1Kernel), KERNEL(Expm1Kernel), -inf},
  };
  for (const auto& [complex, real, lowest] : functions) {
    for (double x : {0.0, -0.0, 1e-30, 0.3, -0.7, 1.0, -1.0, 2.5, -40.0, 1e30, inf, -inf, nan_a}) {
      // Skips arguments outside the real domain: -0.7 is left out for log10 and log2 but kept for
      // log1p. NaN fails every comparison, so it needs the second test to stay in; -0 passes, as
      // it equals 0.
      if (!(x >= lowest) && !std::isnan(x)) continue;
      for (double zero : {0.0, -0.0}) {
        ExpectFloat(complex, {{{x, zero}, {real.forFloat({x})[0], 0}}});
        ExpectDouble(complex, {{{x, zero}, {real.forDouble({x})[0], 0}}});
      }
    }
  }
}

TEST(ComplexLog10, NegativeAxisOverflowAndSubnormalParts) {
  // The angle is compared exactly, so it is given as bits for each type; rounding the double value
  // to float need not give the same float.
  constexpr double angle_float = from_bits<float>(0x3FAEA3E3);  // pi / ln 10 from the float constants
  constexpr double angle = from_bits<double>(0x3FF5D47C4CB2FBA0);
  // The subnormal row is a 3-4-5 triangle: the length is 5 * 2^-149, whose log10 is about -44.15,
  // and the angle is atan(4/3) / ln 10.
  ExpectFloat(KERNEL(ComplexLog10Kernel), {
      {{-100, 0}, {2, angle_float}},
      {{-1, -0.0}, {0, -angle_float}, "the sign of the zero"},
      {{-0.0, 0}, {-inf, 0}},
      {{3 * tiny_float, 4 * tiny_float}, {about(-44.15449934959718), about(0.40271919627337314)}},
  });
  // 1.5e308 * sqrt 2 is about 2.1e308, above the largest double, yet its logarithm of about 308.33
  // is an ordinary number.
  ExpectDouble(KERNEL(ComplexLog10Kernel), {
      {{-100, 0}, {2, angle}},
      {{-1, -0.0}, {0, -angle}, "the sign of the zero"},
      {{-0.0, 0}, {-inf, 0}},
      {{1.5e308, 1.5e308}, {about(308.32660625688767), about(0.34109408846046034)}, "the length overflows"},
      {{3 * tiny, 4 * tiny}, {about(-322.6072453387798), about(0.40271919627337314)}, "a subnormal length"},
  });
  // A NaN real part with a zero imaginary part comes back with its sign cleared; with a NaN
  // imaginary part, any NaN will do in both results.
  ExpectBoth(KERNEL(ComplexLog10Kernel), {{{-nan_a, 0}, {nan_a, 0}}, {{1, nan_a}, {any_nan, any_nan}}});
}

TEST(ComplexLog2, NegativeAxisAndBothEndsOfTheRange) {
  constexpr double angle_float = from_bits<float>(0x40910918);  // pi / ln 2 from the float constants
  constexpr double angle = from_bits<double>(0x40122123045B5DEC);
  constexpr double eighth_turn = 1.1330900354567985;  // (pi / 4) / ln 2
  ExpectFloat(KERNEL(ComplexLog2Kernel), {
      {{-8, 0}, {3, angle_float}},
      {{-8, -0.0}, {3, -angle_float}},
      {{0x1p127, 0x1p127}, {about(127.5), about(eighth_turn)}, "the length overflows"},
      {{3 * tiny_float, 4 * tiny_float}, {about(-146.67807190511264), about(1.3378042124509762)}},
  });
  // In the last row the length sqrt 2 * 2^-1074 falls between two subnormals. Rounded to 2^-1074
  // it would give -1074, where -1073.5 is wanted.
  ExpectDouble(KERNEL(ComplexLog2Kernel), {
      {{-8, 0}, {3, angle}},
      {{-8, -0.0}, {3, -angle}},
      {{0x1p1023, 0x1p1023}, {about(1023.5), about(eighth_turn)}, "the length overflows"},
      {{3 * tiny, 4 * tiny}, {about(-1071.6780719051126), about(1.3378042124509762)}},
      {{tiny, -tiny}, {about(-1073.5), about(-eighth_turn)}},
  });
  ExpectBoth(KERNEL(ComplexLog2Kernel),
             {{{4, -0.0}, {2, 0}}, {{0.5, 0}, {-1, 0}}, {{0, -2}, {1, about(-pi / 2 / ln2)}}});
}

TEST(ComplexLog1p, RealAxis) {
  // The sign of a zero imaginary part picks the side of the cut: for -3, 1 + z is -2, so the
  // result is ln 2 with an angle of pi or -pi. At the origin the real part keeps its -0.
  ExpectBoth(KERNEL(ComplexLog1pKernel), {
      {{-1, 0}, {-inf, 0}},
      {{-3, 0}, {about(ln2), pi}, "below -1 the logarithm of a negative number"},
      {{-3, -0.0}, {about(ln2), -pi}},
      {{-2, 0}, {0, pi}},
      {{-nan_a, 0}, {nan_a, 0}},
      {{-inf, 0}, {inf, pi}},
      {{-0.0, -0.0}, {-0.0, 0}},
  });
}

// log1p(re^2 + 2 re + im^2) / 2 above re = -1/2, the logarithm of the length of 1 + z at and below it. Each
// formula fails on the other's side: there the row is off by far more than a few ulps.
TEST(ComplexLog1p, EachSideOfTheCancellationBound) {
  // In the first row 1e-20 is lost beside -1, so the log1p formula would give -inf where ln 1e-10
  // is right. In the fourth, the sum is about -2^-39 + 2^-40 = -2^-40, and half of it is the
  // expected -4.5e-13.
  ExpectBoth(KERNEL(ComplexLog1pKernel), {
      {{-1, 1e-10}, {about(-23.025850929940457), about(pi / 2)}, "re^2 + 2 re + im^2 is -1"},
      {{-1 + 0x1p-10, -0x1p-60}, {about(-6.931471805599453), about(-8.881784197001252e-16)}},
      {{-0.5, 0x1p-30}, {about(-ln2), about(1.862645149230957e-9)}, "the bound"},
      {{-0x1p-40, 0x1p-20}, {about(-4.547473508862573e-13), about(9.536743164068282e-7)}, "1 + re drops re"},
      {{0x1p-60, 0x1p-60}, {about(8.673617379884035e-19), about(8.673617379884035e-19)}},
      {{1, 0x1p-30}, {about(ln2), about(4.656612873077393e-10)}, "the upper end"},
      {{0, 0x1p100}, {about(69.31471805599453), about(pi / 2)}, "beyond the bound on the length"},
  });
  // Just above the bound, two steps for double and one for float in the next check. The types need
  // their own rows because -0.5 + 2^-53 rounds to -0.5 as a float.
  ExpectDouble(KERNEL(ComplexLog1pKernel),
               {{{-0.5 + 0x1p-53, 0x1p-30}, {about(-0.6931471805599451), about(1.8626451492309566e-9)}}});
  ExpectFloat(KERNEL(ComplexLog1pKernel),
              {{{-0.5 + 0x1p-25, 0x1p-30}, {about(-0.6931471209553023), about(1.8626450382086612e-9)}}});
}

TEST(ComplexExpm1, RefinementNearZero) {
  // Near zero the real part is about re - im^2 / 2, which e^z - 1 loses once e^z is rounded near
  // 1. In the first row that is 2^-30 - 2^-41; in the second both terms are -2^-21 and add up to
  // -2^-20.
  ExpectBoth(KERNEL(ComplexExpm1Kernel), {
      {{0x1p-30, 0x1p-20}, {about(9.308678276978494e-10), about(9.536743172942839e-7)}},
      {{-0x1p-21, 0x1p-10}, {about(-9.536739374502158e-7), about(0.000976561879118476)}},
      {{1e-20, 1e-20}, {about(1e-20), about(1e-20)}, "e^z rounds to 1 + i 1e-20"},
      {{-inf, 1}, {-1, 0}},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
}

// Beyond |im| = pi/2 the result is e^z - 1 as first formed, also where it is small, as for im = 6 (near 2 pi).
TEST(ComplexExpm1, NoRefinementAwayFromZero) {
  for (const double im : {pi, -2.0, 6.0, -6.0, 1e10}) {
    float reFloat, imFloat;
    double re, imDouble;
    // With re = 0 the expected result is built from the exponential kernel's own output, so the
    // comparison can be exact. For im = 6 the real part is cos 6 - 1, about -0.04: small, but not
    // refined.
    ComplexExpKernel<float>(0, static_cast<float>(im), &reFloat, &imFloat);
    ComplexExpKernel<double>(0, im, &re, &imDouble);
    ExpectFloat(KERNEL(ComplexExpm1Kernel), {{{0, im}, {reFloat - 1, imFloat}}});
    ExpectDouble(KERNEL(ComplexExpm1Kernel), {{{0, im}, {re - 1, imDouble}}});
  }
  // The imaginary part is the sine of the double nearest pi, not zero. The float nearest pi has
  // another sine, so this row is for double only.
  ExpectDouble(KERNEL(ComplexExpm1Kernel), {{{0, pi}, {-2, 1.2246467991473532e-16}}});
}

}  // namespace
}  // namespace ve::test

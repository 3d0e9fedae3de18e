/*
 * Checks the complex kernels in three ways. On the real axis they must reproduce the real kernels,
 * and at random points off the axes they must come close to the standard library; both loops run
 * over one table of functions. The remaining tests fix single rows for branch cuts, signed zeros,
 * NaNs and overflow, where this library's results can differ from the standard ones. Operands and
 * results are listed as real part, then imaginary part.
 */
#include <cmath>
#include <complex>

#include "scalar/circular.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_inverse.h"
#include "scalar/complex_power.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/log.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// These serve several functions through identities: acos 2 has the imaginary size acosh 2, asin i
// is i * asinh 1, and atanh 2 has the real part atanh 1/2.
constexpr double acosh_2 = 1.3169578969248166;
constexpr double asinh_1 = 0.881373587019543;
constexpr double atanh_half = 0.5493061443340549;
constexpr double sinh_1 = 1.1752011936438014;
constexpr double cosh_1 = 1.5430806348152437;

using Complex = std::complex<double>;

struct Function {
  KernelPair complex;
  KernelPair real;
  // Computes in double, also when the float kernel is under test.
  Complex (*reference)(const Complex&);
};

// The type of the reference member selects the complex<double> overload of each std function. The
// standard library has no complex sign, so a lambda divides z by its magnitude. A function added
// here is covered by both loops below.
const std::vector<Function> functions = {
    {KERNEL(ComplexExpKernel), KERNEL(ExpKernel), std::exp},
    {KERNEL(ComplexLogKernel), KERNEL(LogKernel), std::log},
    {KERNEL(ComplexSqrtKernel), KERNEL(SqrtKernel), std::sqrt},
    {KERNEL(ComplexSignKernel), KERNEL(SignKernel), [](const Complex& z) { return z / std::abs(z); }},
    {KERNEL(ComplexSinKernel), KERNEL(SinKernel), std::sin},
    {KERNEL(ComplexCosKernel), KERNEL(CosKernel), std::cos},
    {KERNEL(ComplexTanKernel), KERNEL(TanKernel), std::tan},
    {KERNEL(ComplexSinhKernel), KERNEL(SinhKernel), std::sinh},
    {KERNEL(ComplexCoshKernel), KERNEL(CoshKernel), std::cosh},
    {KERNEL(ComplexTanhKernel), KERNEL(TanhKernel), std::tanh},
    {KERNEL(ComplexAsinKernel), KERNEL(AsinKernel), std::asin},
    {KERNEL(ComplexAcosKernel), KERNEL(AcosKernel), std::acos},
    {KERNEL(ComplexAtanKernel), KERNEL(AtanKernel), std::atan},
    {KERNEL(ComplexAsinhKernel), KERNEL(AsinhKernel), std::asinh},
    {KERNEL(ComplexAcoshKernel), KERNEL(AcoshKernel), std::acosh},
    {KERNEL(ComplexAtanhKernel), KERNEL(AtanhKernel), std::atanh},
};

TEST(ComplexKernels, RealArgumentsGiveTheRealKernelsBits) {
  for (const Function& function : functions) {
    for (double x : {0.0, -0.0, 0.3, -0.7, 1.0, -1.0, 2.5, -40.0, 1e30, inf}) {
      // A NaN means x lies outside the real function's domain, as -0.7 does for the logarithm. The
      // complex result there has an imaginary part, so there is nothing to compare.
      if (std::isnan(function.real.forDouble({x})[0])) continue;
      // The wanted imaginary part is 0 for either sign of the zero passed in.
      for (double zero : {0.0, -0.0}) {
        ExpectFloat(function.complex, {{{x, zero}, {function.real.forFloat({x})[0], 0}}});
        ExpectDouble(function.complex, {{{x, zero}, {function.real.forDouble({x})[0], 0}}});
      }
    }
  }
}

// The error as a multiple of T's epsilon, relative to the size of the result or to 1 if that is larger.
template <class T>
double Error(const std::vector<T>& got, Complex want) {
  return std::abs(Complex(got[0], got[1]) - want) / std::max(std::abs(want), 1.0) / ScalarTraits<T>::Epsilon;
}

// Away from the axes, where the branch cuts and the rules for zeros lie, every library must agree.
TEST(ComplexKernels, AgreeWithTheStandardLibraryOffTheAxes) {
  // Drawing the parts as floats keeps them exact in both precisions, so one double reference
  // serves both kernels.
  Arguments<float> arguments;
  for (int i = 0; i < 5000; ++i) {
    const std::vector<double> z = {arguments.Scaled(-6, 3), arguments.Scaled(-6, 3)};
    for (const auto& [complex, real, reference] : functions) {
      const Complex want = reference({z[0], z[1]});
      // A NaN result fails as well, because its error does not compare below 8.
      ASSERT_LT(Error(complex.forFloat(z), want), 8) << complex.name << testing::PrintToString(z);
      ASSERT_LT(Error(complex.forDouble(z), want), 8) << complex.name << testing::PrintToString(z);
    }
  }
}

TEST(ComplexExp, InfinitiesAndOverflow) {
  // The signs of the infinities in the last row come from cos 2 < 0 and sin 2 > 0.
  ExpectBoth(KERNEL(ComplexExpKernel), {
      {{-inf, 2}, {0, 0}, "+0 although cos 2 is negative"},
      {{-inf, inf}, {0, 0}},
      {{-inf, nan_a}, {library_nan, library_nan}},
      {{nan_a, 1}, {library_nan, library_nan}},
      {{inf, 2}, {-inf, inf}},
  });
  // e^710 is about 2.23e308, beyond the largest double, 1.80e308. Times cos 1 = 0.54 it fits
  // again, while times sin 1 = 0.84 it does not. So the factors cannot simply be multiplied after
  // taking the exponential. The float row does the same with e^89, about 4.49e38.
  ExpectDouble(KERNEL(ComplexExpKernel),
               {{{710, 1}, {about(1.2070325234545281e308), inf}, "e^710 overflows"}});
  ExpectFloat(KERNEL(ComplexExpKernel), {{{89, 1}, {about(2.4257482e38), inf}, "e^89 overflows"}});
}

TEST(ComplexLog, BranchCutAndOverflow) {
  // On the negative axis the sign of the zero picks pi or -pi, but a zero argument gives the angle
  // +0 whatever its signs here. The magnitude in the last row, 4.2e38, exceeds the largest float
  // although its logarithm is only 88.9.
  ExpectBoth(KERNEL(ComplexLogKernel), {
      {{-1, 0}, {0, pi}},
      {{-1, -0.0}, {0, -pi}},
      {{-0.0, -0.0}, {-inf, 0}},
      {{-nan_a, 0}, {nan_a, 0}},
      {{3e38, 3e38}, {about(88.94341941272182), pi / 4}},
  });
  ExpectDouble(KERNEL(ComplexLogKernel), {{{1.7e308, 1.7e308}, {about(710.0734104835082), pi / 4}}});
}

TEST(ComplexSqrt, BranchCutInfinitiesAndScaling) {
  // The subnormal row is exact: the root of (3 + 4i) * 2^-148 is (2 + i) * 2^-74. Squaring such
  // parts without scaling them first would underflow to 0.
  ExpectBoth(KERNEL(ComplexSqrtKernel), {
      {{-4, 0}, {0, 2}},
      {{-4, -0.0}, {-0.0, 2}},
      {{3, 4}, {2, 1}},
      {{-3, -4}, {1, -2}},
      {{0, -2}, {1, -1}},
      {{inf, 1}, {inf, 0}},
      {{-inf, 1}, {0, inf}},
      {{1, inf}, {inf, inf}},
      {{-1, -inf}, {inf, -inf}},
      {{nan_a, -0.0}, {library_nan, 0}},
      {{1, nan_a}, {library_nan, library_nan}},
      {{3 * 0x1p-148, 4 * 0x1p-148}, {0x1p-73, 0x1p-74}},
      {{3e38, 3e38}, {about(1.9029767059950162e19), about(7.882387605032136e18)}},
  });
  ExpectDouble(KERNEL(ComplexSqrtKernel), {
      {{3 * 0x1p-1074, 4 * 0x1p-1074}, {0x1p-536, 0x1p-537}},
      {{1.7e308, 1.7e308}, {about(1.4325088230154573e154), about(5.933645827121221e153)}},
  });
}

TEST(ComplexSign, OverflowAndInfinity) {
  // Both magnitudes overflow in their own precision, yet the quotient is an ordinary 0.707. With
  // an infinite real part the quotients are inf / inf and 1 / inf, hence NaN and 0.
  constexpr Want root_half = about(0.7071067811865476);
  ExpectBoth(KERNEL(ComplexSignKernel),
             {{{3, 4}, {0.6, 0.8}}, {{3e38, 3e38}, {root_half, root_half}}, {{inf, 1}, {library_nan, 0}}});
  ExpectDouble(KERNEL(ComplexSignKernel), {{{1.7e308, 1.7e308}, {root_half, root_half}}});
}

TEST(ComplexPower, RealBranchAndItsLimits) {
  // The answer is true for a finite negative base with a finite fractional exponent; infinities,
  // NaNs and -0 stay in the real domain.
  ExpectBoth(KERNEL(PowerLeavesRealDomain), {
      {{-2, 0.5}, {true}},
      {{-2, 3}, {false}},
      {{-0.0, 0.5}, {false}},
      {{-inf, 0.5}, {false}},
      {{-2, inf}, {false}},
      {{-2, nan_a}, {false}},
      {{-nan_a, 0.5}, {false}},
  });
  // Zero imaginary parts, -0 included, lead to the real power. NaN to the power 0 is NaN here,
  // where C's pow gives 1.
  ExpectBoth(KERNEL(ComplexPowerKernel), {
      {{-8, -0.0, 3, 0}, {-512, 0}},
      {{-2, 0, inf, 0}, {inf, 0}},
      {{-2, 0, nan_a, 0}, {library_nan, 0}},
      {{nan_a, 0, 0, 0}, {library_nan, 0}},
  });
}

TEST(ComplexPower, RealExponents) {
  // (-4)^2.5 is the fifth power of the root 2i, which is 32i. Whole powers come from products: (1
  // + 2i)^2 = -3 + 4i, its square is -7 - 24i, and one more factor gives 41 - 38i.
  ExpectBoth(KERNEL(ComplexPowerKernel), {
      {{-4, 0, 0.5, 0}, {0, 2}, "halves go through the square root"},
      {{-4, 0, 2.5, 0}, {0, 32}},
      {{-4, 0, -0.5, 0}, {0, -0.5}},
      {{0, 1, 2, 0}, {-1, 0}, "whole powers are exact"},
      {{0, 1, -1, 0}, {0, -1}},
      {{1, 1, -2, 0}, {0, -0.5}},
      {{1, 2, 5, 0}, {41, -38}},
      {{0, 1, 3.4e38, 0}, {1, 0}, "the loop ends"},
      {{2, 3, -0.0, 0}, {1, 0}},
      {{nan_a, 1, 0, 0}, {library_nan, library_nan}},
      {{1, nan_a, 0, 0}, {library_nan, library_nan}},
      {{-16, 0, 1.25, 0}, {about(-16 * std::numbers::sqrt2), about(-16 * std::numbers::sqrt2)}},
  });
}

TEST(ComplexPower, ComplexExponents) {
  // i^i is e^(-pi/2) = 0.2079. In the last row the base has magnitude 0.707, below 1, so an
  // infinite exponent takes it to 0.
  ExpectBoth(KERNEL(ComplexPowerKernel), {
      {{0, 1, 0, 1}, {about(0.20787957635076193), 0}},
      {{1, 2, 0.5, -0.25}, {about(1.8510005834756955), about(0.6806954081557204)}},
      {{0, 0, 1, inf}, {library_nan, library_nan}},
      {{0, 0, -inf, -inf}, {library_nan, library_nan}},
      {{0, 0, inf, inf}, {0, 0}},
      {{0.5, 0.5, inf, 0}, {0, 0}},
  });
}

TEST(ComplexInverse, BranchCuts) {
  // Beyond 1 and -1 the sign of a zero imaginary part changes the sign of the real result, where
  // C's cacos changes the imaginary one. Both are inverses, because cosine is even.
  ExpectBoth(KERNEL(ComplexAcosKernel), {
      {{0, 1}, {pi / 2, about(-asinh_1)}},
      {{2, 0}, {0, about(acosh_2)}},
      {{2, -0.0}, {-0.0, about(acosh_2)}},
      {{-2, 0}, {pi, about(-acosh_2)}},
      {{-2, -0.0}, {-pi, about(-acosh_2)}},
  });
  ExpectBoth(
      KERNEL(ComplexAcoshKernel),
      {{{0.5, 0}, {0, about(pi / 3)}}, {{-2, 0}, {about(acosh_2), pi}}, {{-2, -0.0}, {about(acosh_2), -pi}}});
  // On these cuts the sign of the zero makes no difference: 2 + 0i and 2 - 0i give the same value.
  ExpectBoth(KERNEL(ComplexAsinKernel), {
      {{2, 0}, {pi / 2, about(-acosh_2)}},
      {{2, -0.0}, {pi / 2, about(-acosh_2)}},
      {{-2, -0.0}, {-pi / 2, about(acosh_2)}},
      {{0, 1}, {0, about(asinh_1)}},
  });
  ExpectBoth(KERNEL(ComplexAsinhKernel), {{{0, 2}, {about(acosh_2), pi / 2}}});
  // The imaginary part follows the sign of the real argument, not that of the zero: pi/2 at 2 and
  // -pi/2 at -2.
  ExpectBoth(KERNEL(ComplexAtanhKernel), {
      {{2, 0}, {about(atanh_half), pi / 2}},
      {{2, -0.0}, {about(atanh_half), pi / 2}},
      {{-2, 0}, {about(-atanh_half), -pi / 2}},
      {{-2, -0.0}, {about(-atanh_half), -pi / 2}},
      {{-0.0, 2}, {0, about(1.1071487177940904)}},
  });
  ExpectBoth(KERNEL(ComplexAtanKernel), {{{0, 2}, {-pi / 2, about(atanh_half)}}, {{0, 1}, {0, inf}}});
}

TEST(ComplexInverse, PoleHugeArgumentsAndNaNs) {
  // For huge z the result is near 1/z + i * pi/2, and 1 / (1e30 + 1e30i) has the real part 5e-31.
  // The squared magnitude, 2e60, would overflow a float; 1e200 does the same to a double.
  ExpectBoth(KERNEL(ComplexAtanhKernel), {
      {{1, 1}, {about(0.40235947810852507), about(1.0172219678978514)}},
      {{1e30, 1e30}, {about(5e-31), pi / 2}},
      {{-inf, -1}, {-0.0, -pi / 2}},
      {{nan_a, 1}, {library_nan, library_nan}},
  });
  ExpectDouble(KERNEL(ComplexAtanhKernel), {{{1e200, 1e200}, {about(5e-201), pi / 2}}});
  ExpectBoth(KERNEL(ComplexAtanKernel),
             {{{nan_a, 1}, {library_nan, -library_nan}, "the turn flips one sign"}});
  for (const KernelPair& kernel :
       {KERNEL(ComplexAcosKernel), KERNEL(ComplexAsinKernel), KERNEL(ComplexAtanhKernel)}) {
    ExpectBoth(kernel, {{{nan_a, 0}, {library_nan, 0}}, {{1, nan_a}, {library_nan, library_nan}}});
  }
  // Acosh hands back the argument's own NaN on the real axis, unlike the three kernels above.
  ExpectBoth(KERNEL(ComplexAcoshKernel), {{{nan_a, 0}, {nan_a, 0}}});
}

TEST(ComplexCircular, ImaginaryAxisAndOverflow) {
  // cos(x + iy) is cos x cosh y - i sin x sinh y, so at 2 + 1000i both parts are negative and
  // overflow.
  ExpectBoth(KERNEL(ComplexCosKernel), {
      {{0, 1}, {about(cosh_1), 0}, "the product would give -0"},
      {{0, inf}, {inf, 0}},
      {{2, 1000}, {-inf, -inf}},
      {{nan_a, 1}, {library_nan, -library_nan}},
  });
  ExpectBoth(KERNEL(ComplexSinKernel), {{{-0.0, 1}, {0, about(sinh_1)}}, {{0, -inf}, {0, -inf}}});
  // The four results are the sine's two parts, then the cosine's.
  ExpectBoth(KERNEL(ComplexSinCosKernel),
             {{{-0.0, 0}, {-0.0, 0, 1, 0}}, {{0, 1}, {0, about(sinh_1), about(cosh_1), 0}}});
  ExpectBoth(KERNEL(ComplexCoshKernel),
             {{{-0.0, 1}, {about(0.5403023058681398), -0.0}, "no short cut here"}});
  // The real part is sinh 0 * cos 2, and cos 2 is negative, hence -0.
  ExpectBoth(KERNEL(ComplexSinhKernel), {{{0, 2}, {-0.0, about(0.9092974268256817)}}});
  ExpectBoth(KERNEL(ComplexTanKernel), {{{-0.0, 1}, {0, about(sinh_1 / cosh_1)}}});
  ExpectFloat(KERNEL(ComplexTanKernel), {{{pi / 4, 1000}, {0, 1}, "a divisor with equal parts"}});
  ExpectBoth(KERNEL(ComplexTanhKernel), {{{0, 2}, {0, about(-2.185039863261519)}}});
}

}  // namespace
}  // namespace ve::test

// The hyperbolic exports at their special values, their domain exits, and fdlibm's results through the
// real forms.
#include <cmath>
#include <vector>

#include "float_unary/real_form_checks.h"
#include "float_unary/one_element.h"
#include "support/layouts.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Closed forms give these values: acosh 2 = ln(2 + sqrt 3), asinh 0.5 = ln(0.5 + sqrt 1.25) and
// atanh 0.5 = ln(3) / 2.
constexpr double acosh_2 = 1.3169578969248166;
constexpr double asinh_half = 0.48121182505960347;
constexpr double atanh_half = 0.5493061443340549;
constexpr double cosh_1 = 1.5430806348152437;
constexpr double sinh_1 = 1.1752011936438014;

TEST(HyperbolicForms, RealValuesAtTheEdges) {
  ExpectBoth(REAL_FORM_OF(Acosh), {
      {{1}, {0}, "the lower edge passes and gives +0"},
      {{inf}, {inf}},
      {{2}, {about(acosh_2)}},
      {{nan_a}, {any_nan}, "a NaN passes and gives a NaN"},
  });
  // The poles at 1 and -1 belong to the domain, so the form writes an infinity there and goes on.
  ExpectBoth(REAL_FORM_OF(Atanh), {
      {{1}, {inf}, "both edges pass"},
      {{-1}, {-inf}},
      {{-0.0}, {-0.0}},
      {{0.5}, {about(atanh_half)}},
      {{nan_a}, {any_nan}},
  });
  ExpectBoth(REAL_FORM_OF(Cosh), {{{-0.0}, {1}}, {{-inf}, {inf}}, {{1000}, {inf}, "overflow"}});
  ExpectBoth(REAL_FORM_OF(Sinh), {{{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{-1000}, {-inf}, "overflow"}});
  // tanh 30 differs from 1 by about 2 e^-60, near 1.8e-26, which is far below the precision of
  // double, so the result is exactly 1.
  ExpectBoth(REAL_FORM_OF(Tanh), {{{-0.0}, {-0.0}}, {{-inf}, {-1}}, {{30}, {1}}});
  ExpectBoth(REAL_FORM_OF(Asinh), {{{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{0.5}, {about(asinh_half)}}});
}

TEST(HyperbolicForms, ComplexValues) {
  // The general rule would multiply sinh 1 by sin(-0.0) and give -0, so the first row shows that a
  // zero imaginary part is handled apart. In the second row the real part is cosh 0 cos 1 = cos 1.
  ExpectBoth(SPLIT_FORM_OF(Cosh), {
      {{1, -0.0}, {about(cosh_1), 0}, "a zero imaginary part of either sign gives +0"},
      {{0, 1}, {about(std::cos(1.0)), 0}},
  });
  // For (inf, 1) both cos 1 and sin 1 are positive, so each product with the infinity is +Inf.
  ExpectBoth(INTERLEAVED_FORM_OF(ComplexInterleavedSinh), {
      {{inf, 0}, {inf, 0}},
      {{inf, 1}, {inf, inf}, "the products have no overflow guard"},
      {{1, -0.0}, {about(sinh_1), 0}},
  });
  // sinh 0 = +0 times the sine of pi rounded to T: positive in double, negative in float.
  ExpectDouble(INTERLEAVED_FORM_OF(ComplexInterleavedCosh), {{{0, pi}, {-1, 0}}});
  // Pi rounds up in float and down in double, so the sine falls on different sides of 0 and the
  // expected zero changes sign. One shared row could not hold both.
  ExpectFloat(INTERLEAVED_FORM_OF(ComplexInterleavedCosh), {{{0, pi}, {-1, -0.0}}});
  ExpectBoth(SPLIT_FORM_OF(Asinh), {
      {{0.5, -0.0}, {about(asinh_half), 0}, "a zero imaginary part gives the real value and +0"},
      {{0, 2}, {about(acosh_2), about(pi / 2)}, "asinh(2i) = acosh 2 + i pi/2"},
      {{0.5, nan_a}, {any_nan, any_nan}, "a NaN imaginary part takes the rotation"},
  });
  ExpectBoth(INTERLEAVED_FORM_OF(ComplexInterleavedTanh), {{{0.5, -0.0}, {about(std::tanh(0.5)), 0}}});
}

TEST(HyperbolicForms, RealInputOutsideTheDomainGivesTheComplexValue) {
  ExpectBoth(SPLIT_FORM_ON_REAL_OF(Acosh), {
      {{0.5}, {0, about(pi / 3)}, "2 atan(sqrt 0.5 / sqrt 1.5) = acos 0.5"},
      {{2}, {about(acosh_2), 0}},
  });
  // The real part is ln|(1 + x) / (1 - x)| / 2. For x = 2 that is ln(3) / 2, the same as atanh
  // 0.5, which is why the constant serves here too. The sign of the angle follows the sign of x.
  ExpectBoth(SPLIT_FORM_ON_REAL_OF(Atanh), {
      {{2}, {about(atanh_half), about(pi / 2)}},
      {{-2}, {about(-atanh_half), about(-pi / 2)}},
  });
  ExpectBoth(RC_FORM_OF(ComplexInterleavedAcoshRC), {
      {{2}, {about(acosh_2), 0}},
      {{1}, {0, 0}},
      {{inf}, {inf, 0}},
      {{0.5}, {0, about(pi / 3)}, "below 1 the complex rule"},
      {{nan_a}, {any_nan, 0}, "a NaN is real"},
  });
  // The edge -1 still counts as real and has the imaginary part +0; only beyond it does the angle
  // pi / 2 appear.
  ExpectBoth(RC_FORM_OF(ComplexInterleavedAtanhRC), {
      {{0.5}, {about(atanh_half), 0}},
      {{-1}, {-inf, 0}},
      {{2}, {about(atanh_half), about(pi / 2)}},
      {{nan_a}, {any_nan, 0}},
  });
}

TEST(HyperbolicForms, RealToComplexFormsGiveAPositiveZeroImaginaryPart) {
  const std::vector<double> inputs = {-0.0, 0.5, -3, inf, -inf, nan_a, 1000};
  for (const KernelPair& form : {RC_FORM_OF(ComplexInterleavedCoshRC), RC_FORM_OF(ComplexInterleavedSinhRC),
                                 RC_FORM_OF(ComplexInterleavedTanhRC), RC_FORM_OF(ComplexInterleavedAsinhRC)}) {
    // The bits are compared because -0.0 == 0.0 holds, and a wrong sign would pass an ordinary
    // comparison. Index 1 is the imaginary part.
    for (const double x : inputs) {
      EXPECT_EQ(to_bits(form.forFloat({x})[1]), 0u) << form.name << " of " << Describe(x);
      EXPECT_EQ(to_bits(form.forDouble({x})[1]), 0u) << form.name << " of " << Describe(x);
    }
  }
}

// The direct neighbours of 1 in T are used, so a bound that is off by a single unit in the last
// place is caught in either type.
template <class T>
void ExpectEdgesOfEachDomain() {
  const T above = std::nextafter(T{1}, T{2});
  const T below = std::nextafter(T{1}, T{0});
  const T nan = std::numeric_limits<T>::quiet_NaN();
  const T infinity = std::numeric_limits<T>::infinity();
  // The first list must stop the form and the second must pass. For Acosh both zeros are outside,
  // and a NaN of either sign is inside, so a test written as !(x >= 1) would break the second
  // list.
  ExpectDomainEdges<T>({"Acosh", Acosh<T>, Acosh<T>}, {below, T{0}, T{-0.0}, T{-1}, -infinity},
                       {T{1}, above, infinity, nan, -nan});
  ExpectDomainEdges<T>({"Atanh", Atanh<T>, Atanh<T>}, {above, -above, infinity, -infinity},
                       {T{1}, T{-1}, below, -below, T{-0.0}, nan, -nan});
}

TEST(HyperbolicForms, StopAtTheEdgesOfTheirDomains) {
  ExpectEdgesOfEachDomain<float>();
  ExpectEdgesOfEachDomain<double>();
}

TEST(HyperbolicForms, AcoshStopsAtTheFirstInputBelowOne) {
  std::vector<double> in = {1, 0.5, 2}, out = {7, 7, 7};
  // The input at index 1 fails, so 3 - 1 = 2 elements are left. Slot 0 has acosh 1 = +0, and 2 is
  // not computed although it is valid, because nothing after the first failure is written.
  EXPECT_EQ(Acosh<double>(out.data(), in.data(), 1, 1, 3), 2u);
  EXPECT_TRUE(Matches(out[0], 0.0));
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
  // The split form with null imaginary arrays is the real form.
  out = {7, 7, 7};
  EXPECT_EQ(Acosh<double>(out.data(), nullptr, in.data(), nullptr, 1, 1, 3), 2u);
  EXPECT_TRUE(Matches(out[0], 0.0));
  EXPECT_EQ(out[1], 7);
}


}  // namespace
}  // namespace ve::test

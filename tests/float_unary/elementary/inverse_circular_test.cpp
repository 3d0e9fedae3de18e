// The inverse circular exports at their special values, their domain exits, and fdlibm's results through the
// real forms.
#include <cmath>
#include <vector>

#include "float_unary/one_element.h"
#include "float_unary/real_form_checks.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Checks the forms of Acos, Asin and Atan against tables of inputs and expected outputs, then
// checks where the real Acos and Asin end a run early. Values wrapped in about leave room for
// error; bare ones state the result in T. The same input can have two outcomes: 2 stops a real
// form but gets a complex value where the output has an imaginary part.
constexpr double acos_half = pi / 3;
constexpr double atan_half = 0.4636476090008061;

TEST(InverseCircularForms, RealValuesAtTheEdges) {
  ExpectBoth(REAL_FORM_OF(Acos), {
      {{1}, {0}},
      {{-1}, {pi}, "pi rounded to T"},
      {{0}, {pi / 2}, "pi/2 rounded to T for both zeros"},
      {{-0.0}, {pi / 2}},
      {{0.5}, {about(acos_half)}},
      {{nan_a}, {library_nan}},
  });
  ExpectBoth(REAL_FORM_OF(Asin), {
      {{-1}, {-pi / 2}},
      {{1}, {pi / 2}},
      {{-0.0}, {-0.0}},
      {{nan_a}, {library_nan}},
  });
  ExpectBoth(REAL_FORM_OF(Atan), {
      {{inf}, {pi / 2}},
      {{-inf}, {-pi / 2}},
      {{-0.0}, {-0.0}},
      {{0.5}, {about(atan_half)}},
      {{nan_a}, {library_nan}},
  });
  // These literals fix the rounded result for one type at a time: pi is 3.141592653589793 as a
  // double and 3.1415927f as a float.
  ExpectDouble(REAL_FORM_OF(Acos), {{{-1}, {3.141592653589793}}, {{0}, {1.5707963267948966}}});
  ExpectFloat(REAL_FORM_OF(Acos), {{{-1}, {3.1415927f}}, {{0}, {1.5707964f}}});
}

TEST(InverseCircularForms, ComplexValues) {
  ExpectBoth(SPLIT_FORM_OF(Atan), {
      {{0.5, -0.0}, {about(atan_half), 0}, "a zero imaginary part gives the real value and +0"},
      {{0, 0.5}, {0, about(0.5493061443340549)}, "atan(i/2) = i atanh(1/2)"},
      {{0, 2}, {about(-pi / 2), about(0.5493061443340549)}, "on the cut: atanh(-2) is -pi/2 for either zero"},
      {{0.5, nan_a}, {any_nan, any_nan}, "a NaN imaginary part takes the rotation"},
  });
  ExpectBoth(INTERLEAVED_FORM_OF(ComplexInterleavedAcos), {{{0.5, -0.0}, {about(acos_half), 0}}});
  ExpectBoth(INTERLEAVED_FORM_OF(ComplexInterleavedAsin), {{{-1, 0}, {-pi / 2, 0}}});
}

// With an imaginary part to write to, 2 is no exit: acos 2 is i acosh 2, about 1.317i, and asin 2
// has an imaginary part of the same size with the opposite sign.
TEST(InverseCircularForms, RealInputOutsideTheDomainGivesTheComplexValue) {
  ExpectBoth(SPLIT_FORM_ON_REAL_OF(Asin), {
      {{2}, {about(pi / 2), about(-1.3169578969248166)}, "the value of the complex kernel at (2, +0)"},
      {{0.5}, {about(pi / 6), 0}},
  });
  ExpectBoth(RC_FORM_OF(ComplexInterleavedAcosRC), {
      {{0.5}, {about(acos_half), 0}},
      {{2}, {0, about(1.3169578969248166)}},
      {{nan_a}, {library_nan, 0}},
  });
  ExpectBoth(RC_FORM_OF(ComplexInterleavedAsinRC), {{{-2}, {about(-pi / 2), about(1.3169578969248166)}}});
}

TEST(InverseCircularForms, AtanRCGivesAPositiveZeroImaginaryPart) {
  ExpectBoth(RC_FORM_OF(ComplexInterleavedAtanRC), {
      {{-0.0}, {-0.0, 0}},
      {{inf}, {pi / 2, 0}},
      {{-inf}, {-pi / 2, 0}},
      {{nan_a}, {library_nan, 0}},
      {{-3}, {about(-1.2490457723982544), 0}},
  });
}

template <class T>
void ExpectEdgesOfEachDomain() {
  // The neighbours of 1 are taken in T: the double next above 1 would round back to 1 as a float
  // and no longer lie outside the domain.
  const T above = std::nextafter(T{1}, T{2});
  const T below = std::nextafter(T{1}, T{0});
  const T nan = std::numeric_limits<T>::quiet_NaN();
  const T infinity = std::numeric_limits<T>::infinity();
  const std::vector<T> stopping = {above, -above, infinity, -infinity};
  // The ends +-1 belong to the domain, and a NaN of either sign counts as an element to compute,
  // not as a stop.
  const std::vector<T> passing = {T{1}, T{-1}, below, -below, T{-0.0}, nan, -nan};
  ExpectDomainEdges<T>({"Acos", Acos<T>, Acos<T>}, stopping, passing);
  ExpectDomainEdges<T>({"Asin", Asin<T>, Asin<T>}, stopping, passing);
}

TEST(InverseCircularForms, StopAtTheEdgesOfTheirDomains) {
  ExpectEdgesOfEachDomain<float>();
  ExpectEdgesOfEachDomain<double>();
}

TEST(InverseCircularForms, AcosStopsAtTheFirstInputBeyondOne) {
  std::vector<double> in = {0.5, 2.0, 0.3}, out = {7, 7, 7};
  // The returned count includes the element that stopped the run: one of three is done, so 2 are
  // left. 0.3 is inside the domain but comes after the stop, so out[2] keeps its 7.
  EXPECT_EQ(Acos<double>(out.data(), in.data(), 1, 1, 3), 2u);
  EXPECT_TRUE(Matches(out[0], about(acos_half)));
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
}


}  // namespace
}  // namespace ve::test

// AcosD, AsinD, AtanD, AcotD, AcscD and AsecD: the whole angles, where the real forms stop, the conversion's
// order of rounding, and the complex degree kernels.
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "float_unary/elementary/complex_degree_inverse_kernels.h"
#include "float_unary/one_element.h"
#include "float_unary/real_form_checks.h"
#include "scalar/circular.h"
#include "scalar/complex_inverse.h"
#include "support/layouts.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

constexpr double stops = untouched;  // the output keeps its contents; the count left is 1
constexpr double degree = 180 / pi;
constexpr double atanh_half = 0.5493061443340549;
constexpr double acosh_2 = 1.3169578969248166;

// The real forms: (result, count left). pi, pi/2 and pi/4 rounded to T convert to whole degrees.
TEST(DegreeInverse, RealFormsAtSpecialValues) {
  ExpectBoth(REAL_FORM_ON_ONE(AcosD), {
      {{-1}, {180, 0}},
      {{0}, {90, 0}},
      {{-0.0}, {90, 0}},
      {{1}, {0, 0}, "+0"},
      {{0.5}, {about(60), 0}},
      {{2}, {stops, 1}},
      {{nan_a}, {library_nan, 0}, "a NaN does not stop it"},
  });
  ExpectBoth(REAL_FORM_ON_ONE(AsinD), {
      {{1}, {90, 0}},
      {{-1}, {-90, 0}},
      {{-0.0}, {-0.0, 0}},
      {{-2}, {stops, 1}},
      {{nan_a}, {library_nan, 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(AtanD), {
      {{1}, {45, 0}},
      {{-1}, {-45, 0}},
      {{inf}, {90, 0}},
      {{-inf}, {-90, 0}},
      {{-0.0}, {-0.0, 0}},
      {{nan_a}, {library_nan, 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(AcotD), {
      {{0}, {90, 0}, "1/+0 = +Inf"},
      {{-0.0}, {-90, 0}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {45, 0}},
      {{2}, {about(std::atan(0.5) * degree), 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(AcscD), {
      {{0}, {stops, 1}},
      {{-0.0}, {stops, 1}},
      {{0.5}, {stops, 1}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {90, 0}},
      {{-1}, {-90, 0}},
      {{nan_a}, {library_nan, 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(AsecD), {
      {{0}, {stops, 1}},
      {{-0.0}, {stops, 1}},
      {{-0.5}, {stops, 1}},
      {{inf}, {90, 0}},
      {{-inf}, {90, 0}},
      {{1}, {0, 0}},
      {{-1}, {180, 0}},
      {{2}, {about(60), 0}},
      {{nan_a}, {library_nan, 0}},
  });
}

// Nothing is moved to a whole number: acos 0.5 is pi/3 rounded, whose degrees are not 60 in double.
TEST(DegreeInverse, NoValueIsForcedToAWholeAngle) {
  ExpectDouble(REAL_FORM_ON_ONE(AcosD), {{{0.5}, {60.000000000000007, 0}}});
  ExpectDouble(REAL_FORM_ON_ONE(AsecD), {{{2}, {60.000000000000007, 0}}});
}

// (v * 180) / pi, the product rounded first, in T: neither v * (180 / pi) nor (v / pi) * 180. Each export
// runs over arguments where the orders differ, and must take the first order every time.
template <class T>
void ExpectProductFirst() {
  const T half_turn = 180;
  const T pi_t = ScalarTraits<T>::Pi;
  const T factor = half_turn / pi_t;
  std::mt19937 engine(18);
  std::uniform_real_distribution<T> distribution(T{-1}, T{1});
  std::vector<T> in(4096);
  for (T& x : in) x = distribution(engine);
  const auto n = static_cast<unsigned int>(in.size());
  std::vector<T> acosd(n), atand(n), acotd(n);
  ASSERT_EQ(AcosD<T>(acosd.data(), in.data(), 1, 1, n), 0u);
  AtanD<T>(atand.data(), in.data(), 1, 1, n);
  AcotD<T>(acotd.data(), in.data(), 1, 1, n);
  size_t differing = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    const T x = in[i];
    const T radians[] = {AcosKernel(x), AtanKernel(x), AtanKernel(1 / x)};
    const T got[] = {acosd[i], atand[i], acotd[i]};
    for (size_t k = 0; k < 3; ++k) {
      const T product = radians[k] * half_turn;
      ASSERT_TRUE(Matches(got[k], product / pi_t)) << "of " << Describe(x) << ", function " << k;
      if (radians[k] * factor != product / pi_t || (radians[k] / pi_t) * half_turn != product / pi_t) {
        ++differing;
      }
    }
  }
  EXPECT_GT(differing, 100u) << "the arguments must tell the orders apart";
}

TEST(DegreeInverse, RoundTheProductFirst) {
  ExpectProductFirst<float>();
  ExpectProductFirst<double>();
}

// The domain tests are made on x: the edges of each domain between two NaNs, in the real form and the split
// form with a null outIm (which must not read inIm).
template <class T>
void ExpectEdgesOfEachDomain() {
  const T above = std::nextafter(T{1}, T{2});
  const T below = std::nextafter(T{1}, T{0});
  const T nan = std::numeric_limits<T>::quiet_NaN();
  const T infinity = std::numeric_limits<T>::infinity();
  const T tiny = std::numeric_limits<T>::denorm_min();
  const T huge = std::numeric_limits<T>::max();
  using Split = unsigned int (*)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int);
  const Split acscd = [](T* a, T* b, T* c, T* d, unsigned int s, unsigned int t, unsigned int n) {
    return AcscD<T>(a, b, c, d, s, t, n);
  };
  const Split asecd = [](T* a, T* b, T* c, T* d, unsigned int s, unsigned int t, unsigned int n) {
    return AsecD<T>(a, b, c, d, s, t, n);
  };
  const std::vector<T> beyond = {above, -above, huge, -huge, infinity, -infinity};
  const std::vector<T> within = {T{1}, T{-1}, below, -below, T{0}, T{-0.0}, tiny, -tiny};
  std::vector<T> withinAndNaN = within, beyondAndNaN = beyond;
  withinAndNaN.push_back(nan);
  beyondAndNaN.push_back(nan);
  ExpectDomainEdges<T>({"AcosD", AcosD<T>, AcosD<T>}, beyond, withinAndNaN);
  ExpectDomainEdges<T>({"AsinD", AsinD<T>, AsinD<T>}, beyond, withinAndNaN);
  // +-1 pass; a tiny x, whose reciprocal is infinite, stops as any |x| < 1 does.
  const std::vector<T> inside = {T{1}, T{-1}, above, -above, huge, -huge, infinity, -infinity, nan};
  const std::vector<T> outside = {below, -below, T{0}, T{-0.0}, tiny, -tiny, T{0.5}};
  ExpectDomainEdges<T>({"AcscD", AcscD<T>, acscd}, outside, inside);
  ExpectDomainEdges<T>({"AsecD", AsecD<T>, asecd}, outside, inside);
}

TEST(DegreeInverse, StopAtTheEdgesOfTheirDomains) {
  ExpectEdgesOfEachDomain<float>();
  ExpectEdgesOfEachDomain<double>();
}

TEST(DegreeInverse, AcosDStopsAtTheFirstInputBeyondOne) {
  std::vector<double> in = {0.5, 2, 0.5}, out = {7, 7, 7};
  EXPECT_EQ(AcosD<double>(out.data(), in.data(), 1, 1, 3), 2u);
  EXPECT_TRUE(Matches(out[0], about(60)));
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
  std::vector<double> re = {0.5, 2, 0.5}, outRe = {7, 7, 7};
  EXPECT_EQ(AcosD<double>(outRe.data(), nullptr, re.data(), static_cast<double*>(UnreadableMemory()), 1, 1, 3),
            2u)
      << "the split form with a null outIm stops as the real form does";
  EXPECT_EQ(outRe, out);
}

TEST(DegreeInverse, NothingIsWrittenForNoElements) {
  float out = 7, in = 2;
  EXPECT_EQ(AcosD<float>(&out, &in, 1, 1, 0), 0u);
  EXPECT_EQ(AsecD<float>(&out, nullptr, &in, nullptr, 1, 1, 0), 0u);
  AcotD<float>(&out, &in, 1, 1, 0);
  EXPECT_EQ(AtanD<float>(&out, &out, &in, &in, 1, 1, 0), 0u);
  EXPECT_EQ(out, 7);
}

// A real input of a split form gives the complex value in degrees where there is no real one.
TEST(DegreeInverse, SplitFormsOnRealInput) {
  ExpectBoth(NULL_IN_IM_SPLIT_FORM_ON_ONE(AcosD), {
      {{2}, {0, about(acosh_2 * degree)}, "the complex arccosine of (2, +0) in degrees"},
      {{0.5}, {about(60), 0}},
      {{-1}, {180, 0}},
  });
  ExpectBoth(NULL_IN_IM_SPLIT_FORM_ON_ONE(AsinD), {{{2}, {90, about(-acosh_2 * degree)}}});
  ExpectBoth(NULL_IN_IM_SPLIT_FORM_ON_ONE(AsecD), {
      {{0.5}, {0, about(acosh_2 * degree)}, "acos 2 in degrees"},
      {{-1}, {180, 0}},
  });
  ExpectBoth(NULL_IN_IM_SPLIT_FORM_ON_ONE(AcscD), {{{1}, {90, 0}}});
}

TEST(DegreeInverse, ComplexKernelsAtSpecialValues) {
  ExpectBoth(KERNEL(ComplexAtanDKernel), {
      {{1, 0}, {45, 0}},
      {{1, -0.0}, {45, 0}, "either zero takes the real path"},
      {{-inf, 0}, {-90, 0}},
      {{0, 0.5}, {0, about(atanh_half * degree)}, "atan(i/2) = i atanh(1/2)"},
      {{nan_a, 1}, {library_nan, library_nan}, "a times -180 keeps the sign of the atanh's NaN"},
  });
  ExpectBoth(KERNEL(ComplexAcotDKernel), {
      {{0, 0}, {90, 0}, "1/z = (+Inf, +0)"},
      {{-0.0, 0}, {-90, 0}},
      {{2, 0}, {about(std::atan(0.5) * degree), 0}},
      {{0, 2}, {0, about(-atanh_half * degree)}, "w = (+0, -0.5)"},
      {{inf, -inf}, {0, 0}, "w = (+0, +0)"},
  });
  ExpectBoth(KERNEL(ComplexAsecDKernel), {
      {{1, 0}, {0, 0}},
      {{-1, 0}, {180, 0}},
      {{2, 0}, {about(60), 0}},
      {{0.5, 0}, {0, about(acosh_2 * degree)}, "acos 2 in degrees"},
  });
  ExpectBoth(SPLIT_FORM_ON_ONE(AtanD), {{{inf, -0.0}, {90, 0}}});
  ExpectBoth(SPLIT_FORM_ON_ONE(AcotD), {{{-0.0, -0.0}, {-90, 0}}});
}

// The imaginary part of the arctangent is the atanh's real part a as (a * -180) / pi, rounded twice, and the
// real part its imaginary part b as (b * 180) / pi.
template <class T>
void ExpectAtanDFromAtanh() {
  const T pi_t = ScalarTraits<T>::Pi;
  for (const auto& [re, im] : {std::pair<T, T>{0.25, 0.75}, {-3, 0.5}, {0.5, -2}, {1e-3, 4}, {7, -1e-2}}) {
    T a, b, got[2];
    ComplexAtanhKernel(-im, re, &a, &b);
    ComplexAtanDKernel(re, im, &got[0], &got[1]);
    EXPECT_TRUE(Matches(got[0], (b * T{180}) / pi_t)) << Describe(re) << " " << Describe(im);
    EXPECT_TRUE(Matches(got[1], (a * T{-180}) / pi_t)) << Describe(re) << " " << Describe(im);
  }
}

TEST(DegreeInverse, AtanDTurnsTheAtanhOfIz) {
  ExpectAtanDFromAtanh<float>();
  ExpectAtanDFromAtanh<double>();
}

// The split forms of AtanD, AcotD, AcscD and AsecD take const inputs; those of AcosD and AsinD do not.
template <class T>
void ExpectDeclaredInputs() {
  using ConstInput = unsigned int (*)(T*, T*, const T*, const T*, unsigned int, unsigned int, unsigned int);
  using PlainInput = unsigned int (*)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int);
  const ConstInput constForms[] = {AtanD<T>, AcotD<T>, AcscD<T>, AsecD<T>};
  const PlainInput plainForms[] = {AcosD<T>, AsinD<T>};
  const T in[] = {T{0.5}};
  T re[1], im[1];
  for (ConstInput form : constForms) EXPECT_EQ(form(re, im, in, in, 1, 1, 1), 0u);
  T x[] = {T{0.5}};
  for (PlainInput form : plainForms) EXPECT_EQ(form(re, im, x, x, 1, 1, 1), 0u);
}

TEST(DegreeInverse, SplitFormsDeclareTheirInputs) {
  ExpectDeclaredInputs<float>();
  ExpectDeclaredInputs<double>();
}

}  // namespace
}  // namespace ve::test

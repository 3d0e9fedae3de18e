// The kernels of the exponential and logarithm families against MPFR's exact values of their formulas.
#include <algorithm>
#include <numbers>

#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/log2.h"
#include "support/arguments.h"
#include "support/mpfr.h"

namespace ve::test {
namespace {

// The spread of Arguments::Finite(), every stretch around 1 and subnormals of every length. Between 1 and 2,
// where log2 x is small, the error is that of ln f near f = 1/2: an ulp of 1, not of the result.
TEST(DoubleAccuracy, Log2) {
  Arguments<double> arguments;
  Exact exact;
  Worst worstRelative, worstOfOne;
  for (int i = 0; i < 200'000; ++i) {
    double x = std::abs(arguments.Finite());
    if (i % 4 == 1) x = 1 + arguments.Scaled(-fraction_bits<double>, -1);
    if (i % 4 == 2)
      x = from_bits<double>(to_bits(x) % (Bits<double>{1} << arguments.Between(1, fraction_bits<double>)));
    if (x == 0) continue;
    mpfr_set_d(exact, x, MPFR_RNDN);
    mpfr_log2(exact, exact, MPFR_RNDN);
    if (x > 1 && x < 2) {
      worstOfOne.Add(UlpError(exact, Log2Kernel(x), 1), {x});
    } else {
      worstRelative.Add(UlpError(exact, Log2Kernel(x)), {x});
    }
  }
  EXPECT_LE(worstRelative.ulps, 1.56) << testing::PrintToString(worstRelative);
  EXPECT_LE(worstOfOne.ulps, 0.82) << "in ulps of 1: " << testing::PrintToString(worstOfOne);
  mpfr_free_cache();
}

// The exact parts of a function of z.
using Formula = void (*)(Exact& re, Exact& im, double zRe, double zIm);

// log_b |z| = log_b(re^2 + im^2) / 2 and arg z / ln b.
void LogToBase(Exact& re, Exact& im, double zRe, double zIm, int (*log)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t),
               unsigned base) {
  Exact t;
  mpfr_set_d(re, zRe, MPFR_RNDN);
  mpfr_sqr(re, re, MPFR_RNDN);
  mpfr_set_d(t, zIm, MPFR_RNDN);
  mpfr_sqr(t, t, MPFR_RNDN);
  mpfr_add(re, re, t, MPFR_RNDN);
  log(re, re, MPFR_RNDN);
  mpfr_div_2ui(re, re, 1, MPFR_RNDN);
  mpfr_set_d(im, zIm, MPFR_RNDN);
  mpfr_set_d(t, zRe, MPFR_RNDN);
  mpfr_atan2(im, im, t, MPFR_RNDN);
  mpfr_set_ui(t, base, MPFR_RNDN);
  mpfr_log(t, t, MPFR_RNDN);
  mpfr_div(im, im, t, MPFR_RNDN);
}

void Log10Formula(Exact& re, Exact& im, double zRe, double zIm) {
  LogToBase(re, im, zRe, zIm, mpfr_log10, 10);
}
void Log2Formula(Exact& re, Exact& im, double zRe, double zIm) { LogToBase(re, im, zRe, zIm, mpfr_log2, 2); }

// log |1 + z| = log1p(|1 + z|^2 - 1) / 2 and arg(1 + z). The square is formed exactly: rounded, it would
// lose a tiny z, or the size of 1 + z near z = -1.
void Log1pFormula(Exact& re, Exact& im, double zRe, double zIm) {
  constexpr mpfr_prec_t exact_bits = 4400;  // (1 + re)^2 + im^2 for any two doubles
  Exact onePlusRe(exact_bits), square(exact_bits), t(exact_bits);
  mpfr_set_d(onePlusRe, zRe, MPFR_RNDN);
  mpfr_add_ui(onePlusRe, onePlusRe, 1, MPFR_RNDN);
  mpfr_set_d(im, zIm, MPFR_RNDN);
  mpfr_atan2(im, im, onePlusRe, MPFR_RNDN);
  mpfr_sqr(square, onePlusRe, MPFR_RNDN);
  mpfr_set_d(t, zIm, MPFR_RNDN);
  mpfr_sqr(t, t, MPFR_RNDN);
  mpfr_add(square, square, t, MPFR_RNDN);
  mpfr_sub_ui(square, square, 1, MPFR_RNDN);
  mpfr_log1p(re, square, MPFR_RNDN);
  mpfr_div_2ui(re, re, 1, MPFR_RNDN);
}

// e^re cos im - 1 = expm1(re) cos im - 2 sin^2(im / 2), and e^re sin im.
void Expm1Formula(Exact& re, Exact& im, double zRe, double zIm) {
  Exact t, c;
  mpfr_set_d(t, zIm, MPFR_RNDN);
  mpfr_sin_cos(im, c, t, MPFR_RNDN);
  mpfr_div_2ui(t, t, 1, MPFR_RNDN);
  mpfr_sin(t, t, MPFR_RNDN);
  mpfr_sqr(t, t, MPFR_RNDN);
  mpfr_mul_2ui(t, t, 1, MPFR_RNDN);
  mpfr_set_d(re, zRe, MPFR_RNDN);
  mpfr_expm1(re, re, MPFR_RNDN);
  mpfr_mul(re, re, c, MPFR_RNDN);
  mpfr_sub(re, re, t, MPFR_RNDN);
  mpfr_set_d(t, zRe, MPFR_RNDN);
  mpfr_exp(t, t, MPFR_RNDN);
  mpfr_mul(im, im, t, MPFR_RNDN);
}

// The size below which an error of the real part counts in ulps of that size rather than of the part: the
// part cancels there, in the formula itself as in the kernel. The imaginary parts count in ulps of
// themselves.
enum class RealPartSize {
  OrOne,            // log10 and log2 near |z| = 1
  OrResultUpToOne,  // log(1 + z) near |1 + z| = 1 away from 0
  OrResult,         // e^z - 1 near where e^re cos im = 1
};

template <class T>
struct Region {
  const char* name;
  std::vector<double> (*source)(Arguments<T>&);
};

// Pairs (re, im) with both parts of either sign, unless a part is written out.
template <class T>
std::vector<Region<T>> Regions() {
  constexpr int top = exponent_bias<T>;
  using Z = std::vector<double>;
  return {
      {"|parts| < 4",
       [](Arguments<T>& a) -> Z {
         return {a.Scaled(-3, 1), a.Scaled(-3, 1)};
       }},
      {"near 0",
       [](Arguments<T>& a) -> Z {
         return {a.Scaled(-60, -4), a.Scaled(-60, -4)};
       }},
      {"near -1",
       [](Arguments<T>& a) -> Z {
         return {static_cast<T>(-1 + a.Scaled(-40, -3)), a.Scaled(-60, -3)};
       }},
      {"near |1 + z| = 1",
       [](Arguments<T>& a) -> Z {
         const double angle = a.Scaled(-20, 1);
         return {static_cast<T>(std::cos(angle) - 1), static_cast<T>(std::sin(angle))};
       }},
      {"re just above -1/2",
       [](Arguments<T>& a) -> Z {
         return {static_cast<T>(-0.5 + std::abs(a.Scaled(-30, -4))), a.Scaled(-60, 1)};
       }},
      {"re at or just below -1/2",
       [](Arguments<T>& a) -> Z {
         return {static_cast<T>(-0.5 - std::abs(a.Scaled(-30, -4)) * a.Between(0, 1)), a.Scaled(-60, 1)};
       }},
      {"re around 1",
       [](Arguments<T>& a) -> Z {
         return {static_cast<T>(1 + a.Scaled(-30, -4)), a.Scaled(-60, 1)};
       }},
      {"hypot overflows",
       [](Arguments<T>& a) -> Z {
         return {a.Scaled(top - 2, top), a.Scaled(top - 2, top)};
       }},
      {"subnormal parts",
       [](Arguments<T>& a) -> Z {
         const T scale = std::ldexp(T{1}, -a.Between(0, fraction_bits<T>));  // shorter ones too
         return {a.Scaled(-top, -top) * scale, a.Scaled(-top, -top) * scale};
       }},
  };
}

struct Bounds {
  double re, im;
};

struct Accuracy {
  KernelPair kernel;
  Formula formula;
  RealPartSize realPartSize;
  Bounds forFloat, forDouble;
};

void PrintTo(const Accuracy& accuracy, std::ostream* out) { *out << accuracy.kernel.name; }

// Arguments whose exact result T cannot hold are left to the tables: there the kernel overflows.
template <class T>
void ExpectBounds(const Accuracy& accuracy, const RowFunction<T>& kernel, Bounds bounds) {
  Exact re, im, size;
  Worst worstRe, worstIm;
  for (const Region<T>& region : Regions<T>()) {
    Arguments<T> arguments;
    for (int i = 0; i < 10'000; ++i) {
      const std::vector<double> z = region.source(arguments);
      if (z[1] == 0) continue;
      accuracy.formula(re, im, z[0], z[1]);
      mpfr_hypot(size, re, im, MPFR_RNDN);
      const double resultSize = mpfr_get_d(size, MPFR_RNDN);
      if (!(resultSize <= std::numeric_limits<T>::max())) continue;
      double floor = 0;
      switch (accuracy.realPartSize) {
        case RealPartSize::OrOne: floor = 1; break;
        case RealPartSize::OrResultUpToOne: floor = std::min(resultSize, 1.0); break;
        case RealPartSize::OrResult: floor = resultSize; break;
      }
      const std::vector<T> got = kernel(z);
      worstRe.Add(UlpError(re, got[0], floor), z, region.name);
      worstIm.Add(UlpError(im, got[1]), z, region.name);
    }
  }
  EXPECT_LE(worstRe.ulps, bounds.re) << "real part: " << testing::PrintToString(worstRe);
  EXPECT_LE(worstIm.ulps, bounds.im) << "imaginary part: " << testing::PrintToString(worstIm);
}

using ComplexAccuracy = testing::TestWithParam<Accuracy>;

TEST_P(ComplexAccuracy, StaysWithinItsBound) {
  SCOPED_TRACE(GetParam().kernel.name);
  ExpectBounds<float>(GetParam(), GetParam().kernel.forFloat, GetParam().forFloat);
  ExpectBounds<double>(GetParam(), GetParam().kernel.forDouble, GetParam().forDouble);
  mpfr_free_cache();
}

// The bounds are those measured, rounded up.
INSTANTIATE_TEST_SUITE_P(
    Kernels, ComplexAccuracy,
    testing::Values(
        Accuracy{KERNEL(ComplexLog10Kernel), Log10Formula, RealPartSize::OrOne, {0.95, 2.3}, {1.0, 2.9}},
        Accuracy{KERNEL(ComplexLog2Kernel), Log2Formula, RealPartSize::OrOne, {1.9, 1.9}, {2.1, 2.1}},
        Accuracy{
            KERNEL(ComplexLog1pKernel), Log1pFormula, RealPartSize::OrResultUpToOne, {2.7, 1.9}, {2.8, 2.1}},
        Accuracy{KERNEL(ComplexExpm1Kernel), Expm1Formula, RealPartSize::OrResult, {3.7, 2.1}, {4.2, 2.2}}));

}  // namespace
}  // namespace ve::test

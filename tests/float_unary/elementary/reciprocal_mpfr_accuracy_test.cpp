// The reciprocal and inverse reciprocal complex kernels against MPFR's values of their defining formulas,
// 1 / f(z) and f(1 / z), over z with both parts at least 1/8 in size: away from every branch cut, which all
// lie on the axes; and the inverse reciprocal functions that grow like ln(2 / |z|) over tiny z.
#include <cmath>
#include <limits>
#include <vector>

#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/elementary/complex_reciprocal_kernels.h"
#include "support/arguments.h"
#include "support/mpfr.h"

namespace ve::test {
namespace {

constexpr mpfr_prec_t working_bits = 256;  // far beyond the cancellation of any formula below at these z

// A value to the precision it is made with; the formulas below work to the precision of their argument.
struct Complex {
  explicit Complex(mpfr_prec_t bits = working_bits) : re(bits), im(bits) {}

  mpfr_prec_t Precision() const { return mpfr_get_prec(re); }

  void Set(const Complex& z) {
    mpfr_set(re, z.re, MPFR_RNDN);
    mpfr_set(im, z.im, MPFR_RNDN);
  }

  Exact re, im;
};

void Times(Complex& out, const Complex& a, const Complex& b) {
  Exact t(a.Precision()), u(a.Precision()), re(a.Precision());
  mpfr_mul(t, a.re, b.re, MPFR_RNDN);
  mpfr_mul(u, a.im, b.im, MPFR_RNDN);
  mpfr_sub(re, t, u, MPFR_RNDN);
  mpfr_mul(t, a.re, b.im, MPFR_RNDN);
  mpfr_mul(u, a.im, b.re, MPFR_RNDN);
  mpfr_add(out.im, t, u, MPFR_RNDN);
  mpfr_set(out.re, re, MPFR_RNDN);
}

// 1 / z = conj z / |z|^2.
void Reciprocal(Complex& z) {
  Exact size(z.Precision()), t(z.Precision());
  mpfr_sqr(size, z.re, MPFR_RNDN);
  mpfr_sqr(t, z.im, MPFR_RNDN);
  mpfr_add(size, size, t, MPFR_RNDN);
  mpfr_div(z.re, z.re, size, MPFR_RNDN);
  mpfr_div(z.im, z.im, size, MPFR_RNDN);
  mpfr_neg(z.im, z.im, MPFR_RNDN);
}

// The principal root: sqrt((|z| + re) / 2) and the sign of im times sqrt((|z| - re) / 2).
void Sqrt(Complex& z) {
  Exact size(z.Precision()), t(z.Precision());
  mpfr_hypot(size, z.re, z.im, MPFR_RNDN);
  const bool negative = mpfr_signbit(static_cast<mpfr_srcptr>(z.im));
  mpfr_add(t, size, z.re, MPFR_RNDN);
  mpfr_sub(size, size, z.re, MPFR_RNDN);
  mpfr_div_2ui(t, t, 1, MPFR_RNDN);
  mpfr_div_2ui(size, size, 1, MPFR_RNDN);
  mpfr_sqrt(z.re, t, MPFR_RNDN);
  mpfr_sqrt(z.im, size, MPFR_RNDN);
  if (negative) mpfr_neg(z.im, z.im, MPFR_RNDN);
}

void Log(Complex& z) {
  Exact size(z.Precision());
  mpfr_hypot(size, z.re, z.im, MPFR_RNDN);
  mpfr_atan2(z.im, z.im, z.re, MPFR_RNDN);
  mpfr_log(z.re, size, MPFR_RNDN);
}

void AddReal(Complex& z, long k) { mpfr_add_si(z.re, z.re, k, MPFR_RNDN); }

// i z, and -i z.
void TimesI(Complex& z) {
  mpfr_swap(z.re, z.im);
  mpfr_neg(z.re, z.re, MPFR_RNDN);
}
void TimesMinusI(Complex& z) {
  mpfr_swap(z.re, z.im);
  mpfr_neg(z.im, z.im, MPFR_RNDN);
}

// asinh z = log(z + sqrt(z^2 + 1)).
void Asinh(Complex& z) {
  Complex s(z.Precision());
  Times(s, z, z);
  AddReal(s, 1);
  Sqrt(s);
  mpfr_add(z.re, z.re, s.re, MPFR_RNDN);
  mpfr_add(z.im, z.im, s.im, MPFR_RNDN);
  Log(z);
}

// asin z = -i asinh(i z).
void Asin(Complex& z) {
  TimesI(z);
  Asinh(z);
  TimesMinusI(z);
}

// acos z = pi/2 - asin z.
void Acos(Complex& z) {
  Exact halfPi(z.Precision());
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  Asin(z);
  mpfr_sub(z.re, halfPi, z.re, MPFR_RNDN);
  mpfr_neg(z.im, z.im, MPFR_RNDN);
}

// acosh z = log(z + sqrt(z + 1) sqrt(z - 1)).
void Acosh(Complex& z) {
  Complex a(z.Precision()), b(z.Precision());
  a.Set(z);
  AddReal(a, 1);
  Sqrt(a);
  b.Set(z);
  AddReal(b, -1);
  Sqrt(b);
  Times(a, a, b);
  mpfr_add(z.re, z.re, a.re, MPFR_RNDN);
  mpfr_add(z.im, z.im, a.im, MPFR_RNDN);
  Log(z);
}

// atanh z = (log(1 + z) - log(1 - z)) / 2.
void Atanh(Complex& z) {
  Complex a(z.Precision()), b(z.Precision());
  a.Set(z);
  AddReal(a, 1);
  Log(a);
  mpfr_neg(b.re, z.re, MPFR_RNDN);
  mpfr_neg(b.im, z.im, MPFR_RNDN);
  AddReal(b, 1);
  Log(b);
  mpfr_sub(z.re, a.re, b.re, MPFR_RNDN);
  mpfr_sub(z.im, a.im, b.im, MPFR_RNDN);
  mpfr_div_2ui(z.re, z.re, 1, MPFR_RNDN);
  mpfr_div_2ui(z.im, z.im, 1, MPFR_RNDN);
}

// atan z = -i atanh(i z).
void Atan(Complex& z) {
  TimesI(z);
  Atanh(z);
  TimesMinusI(z);
}

// The circular and hyperbolic functions from their real parts.
void Sin(Complex& z) {
  const mpfr_prec_t bits = z.Precision();
  Exact s(bits), c(bits), sh(bits), ch(bits);
  mpfr_sin_cos(s, c, z.re, MPFR_RNDN);
  mpfr_sinh_cosh(sh, ch, z.im, MPFR_RNDN);
  mpfr_mul(z.re, s, ch, MPFR_RNDN);
  mpfr_mul(z.im, c, sh, MPFR_RNDN);
}

void Cos(Complex& z) {
  const mpfr_prec_t bits = z.Precision();
  Exact s(bits), c(bits), sh(bits), ch(bits);
  mpfr_sin_cos(s, c, z.re, MPFR_RNDN);
  mpfr_sinh_cosh(sh, ch, z.im, MPFR_RNDN);
  mpfr_mul(z.re, c, ch, MPFR_RNDN);
  mpfr_mul(z.im, s, sh, MPFR_RNDN);
  mpfr_neg(z.im, z.im, MPFR_RNDN);
}

void Tan(Complex& z) {
  Complex c(z.Precision());
  c.Set(z);
  Cos(c);
  Sin(z);
  Reciprocal(c);
  Times(z, z, c);
}

// sinh z = -i sin(i z), cosh z = cos(i z), tanh z = -i tan(i z).
void Sinh(Complex& z) {
  TimesI(z);
  Sin(z);
  TimesMinusI(z);
}
void Cosh(Complex& z) {
  TimesI(z);
  Cos(z);
}
void Tanh(Complex& z) {
  TimesI(z);
  Tan(z);
  TimesMinusI(z);
}

using Function = void (*)(Complex&);

struct Accuracy {
  KernelPair kernel;
  Function function;
  bool ofReciprocal;    // f(1 / z) rather than 1 / f(z)
  bool inUlpsOfResult;  // each part in ulps of |result|, not of itself
  double floatBound, doubleBound;
};

void PrintTo(const Accuracy& accuracy, std::ostream* out) { *out << accuracy.kernel.name; }

// Where z is drawn. Ordinary: both parts at least 1/8 in size. Tiny: both parts below 2^7 times the smallest
// normal, about half of them so small that 1 / z overflows; there the functions that grow like ln(2 / |z|) go
// on along the curve they follow above. The formulas lose twice the bits of |1 / z|'s exponent to
// cancellation, which the tiny region's working precision leaves far behind.
enum class Region { Ordinary, Tiny };

template <class T>
std::vector<double> Draw(Region region, Arguments<T>& arguments) {
  if (region == Region::Ordinary) return {arguments.Scaled(-3, 2), arguments.Scaled(-3, 2)};
  constexpr int digits = std::numeric_limits<T>::digits;
  constexpr int smallest_normal_exponent = std::numeric_limits<T>::min_exponent - 1;
  std::vector<double> z(2);
  for (double& part : z) {
    part = std::ldexp(arguments.Scaled(1 - digits, 7), smallest_normal_exponent);
    if (part == 0) part = std::numeric_limits<T>::denorm_min();
  }
  return z;
}

// Each part in ulps of itself, or of the size of the result where a part of the forward value is far below
// the other: the tangents' small part carries the rounding of the large one (tan z near +-i, |im z| large).
template <class T>
double WorstError(const Accuracy& accuracy, const RowFunction<T>& kernel, Region region, Worst& worst) {
  constexpr mpfr_prec_t tiny_working_bits = 4096;
  Arguments<T> arguments;
  Complex exact(region == Region::Ordinary ? working_bits : tiny_working_bits);
  const int count = region == Region::Ordinary ? 20'000 : 2'000;
  for (int i = 0; i < count; ++i) {
    const std::vector<double> z = Draw(region, arguments);
    mpfr_set_d(exact.re, z[0], MPFR_RNDN);
    mpfr_set_d(exact.im, z[1], MPFR_RNDN);
    if (accuracy.ofReciprocal) {
      Reciprocal(exact);
      accuracy.function(exact);
    } else {
      accuracy.function(exact);
      Reciprocal(exact);
    }
    double floor = 0;
    if (accuracy.inUlpsOfResult) {
      Exact size;
      mpfr_hypot(size, exact.re, exact.im, MPFR_RNDN);
      floor = mpfr_get_d(size, MPFR_RNDN);
    }
    const std::vector<T> got = kernel(z);
    worst.Add(UlpError(exact.re, got[0], floor), z, "real part");
    worst.Add(UlpError(exact.im, got[1], floor), z, "imaginary part");
  }
  return worst.ulps;
}

void ExpectWithinBounds(const Accuracy& accuracy, Region region) {
  Worst forFloat, forDouble;
  EXPECT_LE(WorstError<float>(accuracy, accuracy.kernel.forFloat, region, forFloat), accuracy.floatBound)
      << "float: " << testing::PrintToString(forFloat);
  EXPECT_LE(WorstError<double>(accuracy, accuracy.kernel.forDouble, region, forDouble), accuracy.doubleBound)
      << "double: " << testing::PrintToString(forDouble);
  mpfr_free_cache();
}

using ReciprocalAccuracy = testing::TestWithParam<Accuracy>;

TEST_P(ReciprocalAccuracy, StaysWithinItsBound) { ExpectWithinBounds(GetParam(), Region::Ordinary); }

// The bounds are those measured, rounded up.
INSTANTIATE_TEST_SUITE_P(
    Kernels, ReciprocalAccuracy,
    testing::Values(
        Accuracy{KERNEL(ComplexCotKernel), Tan, false, true, 3.74, 4.26},
        Accuracy{KERNEL(ComplexCothKernel), Tanh, false, true, 3.82, 4.37},
        Accuracy{KERNEL(ComplexCscKernel), Sin, false, false, 6.0, 5.97},
        Accuracy{KERNEL(ComplexCschKernel), Sinh, false, false, 6.04, 6.3},
        Accuracy{KERNEL(ComplexSecKernel), Cos, false, false, 6.17, 5.98},
        Accuracy{KERNEL(ComplexSechKernel), Cosh, false, false, 5.7, 5.84},
        Accuracy{KERNEL(ComplexAcotKernel), Atan, true, false, 5.6, 5.29},
        Accuracy{KERNEL(ComplexAcothKernel), Atanh, true, false, 4.46, 4.91},
        Accuracy{KERNEL(ComplexAcscKernel), Asin, true, false, 4.87, 5.05},
        Accuracy{KERNEL(ComplexAcschKernel), Asinh, true, false, 5.94, 5.07},
        Accuracy{KERNEL(ComplexAsecKernel), Acos, true, false, 4.62, 4.54},
        Accuracy{KERNEL(ComplexAsechKernel), Acosh, true, false, 4.62, 4.54}));

using TinyReciprocalAccuracy = testing::TestWithParam<Accuracy>;

TEST_P(TinyReciprocalAccuracy, ContinuesTheCurve) { ExpectWithinBounds(GetParam(), Region::Tiny); }

// The bounds are those measured, rounded up.
INSTANTIATE_TEST_SUITE_P(Kernels, TinyReciprocalAccuracy,
                         testing::Values(Accuracy{KERNEL(ComplexAcscKernel), Asin, true, false, 2.5, 2.5},
                                         Accuracy{KERNEL(ComplexAcschKernel), Asinh, true, false, 2.8, 3.7},
                                         Accuracy{KERNEL(ComplexAsecKernel), Acos, true, false, 4.4, 3.5},
                                         Accuracy{KERNEL(ComplexAsechKernel), Acosh, true, false, 4.4, 3.5}));

}  // namespace
}  // namespace ve::test

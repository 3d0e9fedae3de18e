// The complex asinh and atan, turned from asin and atanh by a right angle, against MPFR's exact values of
// their defining formulas, through the interleaved forms.
#include <cmath>
#include <string>
#include <vector>

#include "support/arguments.h"
#include "support/mpfr.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Enough bits that the sums and differences below lose nothing that shows at double precision, for parts
// between 2^-40 and 2^40.
constexpr mpfr_prec_t working_bits = 600;

struct ExactComplex {
  ExactComplex() : re(working_bits), im(working_bits) {}
  Exact re, im;
};

// The principal square root, each part without cancellation: the larger from (|z| + |re|) / 2, the other as
// im / (2 * larger).
void Sqrt(ExactComplex& out, const ExactComplex& z) {
  Exact size(working_bits), t(working_bits);
  mpfr_hypot(size, z.re, z.im, MPFR_RNDN);
  mpfr_abs(t, z.re, MPFR_RNDN);
  mpfr_add(t, t, size, MPFR_RNDN);
  mpfr_div_2ui(t, t, 1, MPFR_RNDN);
  mpfr_sqrt(t, t, MPFR_RNDN);  // the larger part, >= 0
  Exact other(working_bits);
  mpfr_div(other, z.im, t, MPFR_RNDN);
  mpfr_div_2ui(other, other, 1, MPFR_RNDN);
  if (mpfr_sgn(static_cast<mpfr_srcptr>(z.re)) >= 0) {
    mpfr_set(out.re, t, MPFR_RNDN);
    mpfr_set(out.im, other, MPFR_RNDN);
  } else {
    mpfr_abs(out.re, other, MPFR_RNDN);
    mpfr_copysign(out.im, t, z.im, MPFR_RNDN);
  }
}

// The principal logarithm: log |z| + i arg z.
void Log(ExactComplex& out, const ExactComplex& z) {
  Exact size(working_bits);
  mpfr_hypot(size, z.re, z.im, MPFR_RNDN);
  mpfr_atan2(out.im, z.im, z.re, MPFR_RNDN);
  mpfr_log(out.re, size, MPFR_RNDN);
}

// asinh z = log(z + sqrt(z^2 + 1)), from the right half-plane, where the sum does not cancel: asinh is odd.
void AsinhFormula(Exact& re, Exact& im, double zRe, double zIm) {
  const bool left = zRe < 0;
  ExactComplex z, w;
  mpfr_set_d(z.re, left ? -zRe : zRe, MPFR_RNDN);
  mpfr_set_d(z.im, left ? -zIm : zIm, MPFR_RNDN);
  mpfr_sqr(w.re, z.re, MPFR_RNDN);  // z^2 + 1
  Exact t(working_bits);
  mpfr_sqr(t, z.im, MPFR_RNDN);
  mpfr_sub(w.re, w.re, t, MPFR_RNDN);
  mpfr_add_ui(w.re, w.re, 1, MPFR_RNDN);
  mpfr_mul(w.im, z.re, z.im, MPFR_RNDN);
  mpfr_mul_2ui(w.im, w.im, 1, MPFR_RNDN);
  ExactComplex root, result;
  Sqrt(root, w);
  mpfr_add(root.re, root.re, z.re, MPFR_RNDN);
  mpfr_add(root.im, root.im, z.im, MPFR_RNDN);
  Log(result, root);
  mpfr_set(re, result.re, MPFR_RNDN);
  mpfr_set(im, result.im, MPFR_RNDN);
  if (left) {
    mpfr_neg(re, re, MPFR_RNDN);
    mpfr_neg(im, im, MPFR_RNDN);
  }
}

// atan z = (log(1 + iz) - log(1 - iz)) / 2i: the real part is half the difference of the arguments, the
// imaginary part half that of log |1 - iz| and log |1 + iz|.
void AtanFormula(Exact& re, Exact& im, double zRe, double zIm) {
  ExactComplex plus, minus, logPlus, logMinus;  // 1 + iz = (1 - im) + i re, 1 - iz = (1 + im) - i re
  mpfr_set_d(plus.re, zIm, MPFR_RNDN);
  mpfr_ui_sub(plus.re, 1, plus.re, MPFR_RNDN);
  mpfr_set_d(plus.im, zRe, MPFR_RNDN);
  mpfr_set_d(minus.re, zIm, MPFR_RNDN);
  mpfr_add_ui(minus.re, minus.re, 1, MPFR_RNDN);
  mpfr_set_d(minus.im, -zRe, MPFR_RNDN);
  Log(logPlus, plus);
  Log(logMinus, minus);
  mpfr_sub(re, logPlus.im, logMinus.im, MPFR_RNDN);
  mpfr_div_2ui(re, re, 1, MPFR_RNDN);
  mpfr_sub(im, logMinus.re, logPlus.re, MPFR_RNDN);
  mpfr_div_2ui(im, im, 1, MPFR_RNDN);
}

using Formula = void (*)(Exact& re, Exact& im, double zRe, double zIm);

struct Worst {
  double ulps = 0;
  double re = 0, im = 0;
  std::string region;

  void Add(double error, double zRe, double zIm, const char* in) {
    if (!(error <= ulps)) *this = {error, zRe, zIm, in};
  }
};

std::ostream& operator<<(std::ostream& out, const Worst& worst) {
  return out << worst.ulps << " ulps at (" << Describe(worst.re) << ", " << Describe(worst.im) << ") "
             << worst.region;
}

// Both parts of either sign; the real part keeps away from 0, where the cuts lie on the imaginary axis
// beyond +-i.
template <class T>
struct Region {
  const char* name;
  int low, high;     // the exponents of the parts
  bool onUnitDisc;   // |im| < 1 with any real part: no cut near
};

template <class T>
std::vector<std::pair<T, T>> Draw(const Region<T>& region, int count) {
  Arguments<T> arguments(7);
  std::vector<std::pair<T, T>> z;
  while (static_cast<int>(z.size()) < count) {
    const T re = arguments.Scaled(region.low, region.high);
    const T im = region.onUnitDisc ? arguments.Scaled(-40, -1) : arguments.Scaled(region.low, region.high);
    if (!region.onUnitDisc && std::abs(re) < T{1} / 16 && std::abs(im) > T{1} / 2) continue;
    z.emplace_back(re, im);
  }
  return z;
}

struct Bounds {
  double re, im;
};

// Each part's error in ulps of that part.
template <class T>
void ExpectBounds(const char* name, void (*form)(T*, T*, unsigned int, unsigned int, unsigned int),
                  Formula formula, Bounds bounds) {
  const Region<T> regions[] = {
      {"|parts| in [1/8, 8)", -3, 2, false},
      {"small parts", -40, -4, false},
      {"large parts", 3, 40, false},
      {"|im| < 1", -3, 6, true},
  };
  Worst worstRe, worstIm;
  Exact re(working_bits), im(working_bits);
  for (const Region<T>& region : regions) {
    const std::vector<std::pair<T, T>> z = Draw(region, 10'000);
    std::vector<T> in, out(2 * z.size());
    for (const auto& [zRe, zIm] : z) in.insert(in.end(), {zRe, zIm});
    form(out.data(), in.data(), 1, 1, static_cast<unsigned int>(z.size()));
    for (size_t i = 0; i < z.size(); ++i) {
      formula(re, im, z[i].first, z[i].second);
      worstRe.Add(UlpError(re, out[2 * i]), z[i].first, z[i].second, region.name);
      worstIm.Add(UlpError(im, out[2 * i + 1]), z[i].first, z[i].second, region.name);
    }
  }
  EXPECT_LE(worstRe.ulps, bounds.re) << name << " real part: " << worstRe;
  EXPECT_LE(worstIm.ulps, bounds.im) << name << " imaginary part: " << worstIm;
  mpfr_free_cache();
}

// The bounds are those measured, rounded up.
TEST(RotationAccuracy, Asinh) {
  ExpectBounds<float>("ComplexInterleavedAsinh<float>", ComplexInterleavedAsinh<float>, AsinhFormula,
                      {2.6, 3.8});
  ExpectBounds<double>("ComplexInterleavedAsinh<double>", ComplexInterleavedAsinh<double>, AsinhFormula,
                       {2.9, 4.4});
}

TEST(RotationAccuracy, Atan) {
  ExpectBounds<float>("ComplexInterleavedAtan<float>", ComplexInterleavedAtan<float>, AtanFormula, {2.4, 3.0});
  ExpectBounds<double>("ComplexInterleavedAtan<double>", ComplexInterleavedAtan<double>, AtanFormula, {2.6, 2.7});
}

}  // namespace
}  // namespace ve::test

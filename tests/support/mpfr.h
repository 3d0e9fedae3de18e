// Errors against MPFR's exact values. Only the 64-bit builds link MPFR.
#pragma once

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "support/rows.h"

namespace ve::test {

// A value to 128 bits, far beyond double precision, or to as many as a formula needs to be exact.
class Exact {
 public:
  explicit Exact(mpfr_prec_t bits = 128) { mpfr_init2(value_, bits); }
  ~Exact() { mpfr_clear(value_); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;

  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

 private:
  mpfr_t value_;
};

// |got - exact| in ulps of T at the size of |exact|, or of floor where that is larger; never in units finer
// than T's smallest subnormal. Infinite when got is not finite, unless exact is the same infinity.
template <class T>
double UlpError(mpfr_srcptr exact, T got, double floor = 0) {
  if (!std::isfinite(got) || !mpfr_number_p(exact)) {
    return mpfr_inf_p(exact) && std::isinf(got) && (mpfr_sgn(exact) < 0) == std::signbit(got) ? 0 : inf;
  }
  // MPFR's exponent e puts a value in [2^(e - 1), 2^e), where an ulp of T is 2^(e - digits).
  constexpr long digits = std::numeric_limits<T>::digits;
  long size = std::numeric_limits<T>::min_exponent;  // where the ulps reach the smallest subnormal
  if (!mpfr_zero_p(exact)) size = std::max<long>(size, mpfr_get_exp(exact));
  if (floor > 0) size = std::max<long>(size, std::ilogb(floor) + 1);
  Exact error;
  mpfr_sub_d(error, exact, got, MPFR_RNDN);
  mpfr_div_2si(error, error, size - digits, MPFR_RNDN);
  return std::abs(mpfr_get_d(error, MPFR_RNDN));
}

// The largest error and where it occurs. A NaN error counts as larger than any.
struct Worst {
  double ulps = 0;
  std::vector<double> arguments;
  const char* region = "";

  void Add(double error, const std::vector<double>& at, const char* in = "") {
    if (!(error <= ulps)) *this = {error, at, in};
  }
};

inline void PrintTo(const Worst& worst, std::ostream* out) {
  *out << worst.ulps << " ulps at " << testing::PrintToString(worst.arguments) << " " << worst.region;
}

}  // namespace ve::test

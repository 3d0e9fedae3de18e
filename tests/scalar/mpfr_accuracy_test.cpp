// The double kernels that StrictMath lacks, against MPFR's exact values.
#include <algorithm>

#include "scalar/hyperbolic.h"
#include "support/arguments.h"
#include "support/mpfr.h"

namespace ve::test {
namespace {

// The largest error in ulps over the arguments inside the function's domain.
double MaxError(double (*kernel)(double), int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  Exact exact;
  Arguments<double> arguments;
  double worst = 0;
  for (int i = 0; i < 200'000; ++i) {
    const double x = arguments.Finite();
    mpfr_set_d(exact, x, MPFR_RNDN);
    reference(exact, exact, MPFR_RNDN);
    if (!mpfr_regular_p(exact)) continue;
    worst = std::max(worst, UlpError(exact, kernel(x)));
  }
  mpfr_free_cache();
  return worst;
}

TEST(DoubleAccuracy, Asinh) { EXPECT_LT(MaxError(AsinhKernel<double>, mpfr_asinh), 1.6); }
TEST(DoubleAccuracy, Acosh) { EXPECT_LT(MaxError(AcoshKernel<double>, mpfr_acosh), 2.1); }
TEST(DoubleAccuracy, Atanh) { EXPECT_LT(MaxError(AtanhKernel<double>, mpfr_atanh), 1.6); }

}  // namespace
}  // namespace ve::test

// The double degree kernels against MPFR's cosine, sine and tangent of the exactly reduced angle.
#include "float_unary/elementary/degree_arguments.h"
#include "float_unary/elementary/degree_reduction.h"
#include "support/mpfr.h"

namespace ve::test {
namespace {

using DegreeFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

// The largest error in ulps of the result over 10^6 angles beside the table. The error is that of the core
// plus the conversion of the rest to radians, whose three roundings move the argument by up to about
// 1.5 ulps.
double WorstError(double (*kernel)(double), DegreeFunction exact, double* worstAt) {
  Arguments<double> arguments;
  Exact x(64), reduced(64), value;
  double worst = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const double angle = DegreeArgument(arguments, i);
    if (OnTheTable(angle)) continue;
    mpfr_set_d(x, angle, MPFR_RNDN);
    mpfr_set_ui(reduced, 360, MPFR_RNDN);
    mpfr_fmod(reduced, x, reduced, MPFR_RNDN);  // exact
    exact(value, reduced, 360, MPFR_RNDN);      // of 2 pi reduced / 360
    const double error = UlpError(value, kernel(angle));
    if (!(error <= worst)) {
      worst = error;
      *worstAt = angle;
    }
  }
  return worst;
}

TEST(DoubleAccuracy, DegreeKernels) {
  const struct {
    const char* name;
    double (*kernel)(double);
    DegreeFunction exact;
    double bound;
  } rows[] = {
      {"CosDKernel", [](double x) { return CosDKernel(x); }, mpfr_cosu, 2.12},
      {"SinDKernel", [](double x) { return SinDKernel(x); }, mpfr_sinu, 2.29},
      {"TanDKernel", [](double x) { return TanDKernel(x); }, mpfr_tanu, 3.42},
  };
  for (const auto& row : rows) {
    double at = 0;
    const double worst = WorstError(row.kernel, row.exact, &at);
    EXPECT_LE(worst, row.bound) << row.name << " at " << Describe(at);
  }
  mpfr_free_cache();
}

}  // namespace
}  // namespace ve::test

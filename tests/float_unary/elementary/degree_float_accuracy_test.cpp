// The float degree kernels against the double ones on the same angle. Both reduce it exactly to the same
// remainder, and the double result is close enough to the true value to stand for it.
#include <cmath>

#include "float_unary/elementary/degree_arguments.h"
#include "float_unary/elementary/degree_reduction.h"

namespace ve::test {
namespace {

// The largest error in float ulps of the result over 10^6 angles beside the table: that of the float cores
// plus the conversion of the rest to radians in float.
double WorstError(float (*kernel)(float), double (*reference)(double), float* worstAt) {
  Arguments<float> arguments;
  double worst = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const float angle = DegreeArgument(arguments, i);
    if (OnTheTable(angle)) continue;
    const double want = reference(angle);
    const double ulp = std::ldexp(1.0, std::max(std::ilogb(want), -126) - 23);
    const double error = std::abs(kernel(angle) - want) / ulp;
    if (!(error <= worst)) {
      worst = error;
      *worstAt = angle;
    }
  }
  return worst;
}

TEST(FloatAccuracy, DegreeKernels) {
  const struct {
    const char* name;
    float (*kernel)(float);
    double (*reference)(double);
    double bound;
  } rows[] = {
      {"CosDKernel", [](float x) { return CosDKernel(x); }, [](double x) { return CosDKernel(x); }, 2.34},
      {"SinDKernel", [](float x) { return SinDKernel(x); }, [](double x) { return SinDKernel(x); }, 2.48},
      {"TanDKernel", [](float x) { return TanDKernel(x); }, [](double x) { return TanDKernel(x); }, 3.46},
  };
  for (const auto& row : rows) {
    float at = 0;
    const double worst = WorstError(row.kernel, row.reference, &at);
    EXPECT_LE(worst, row.bound) << row.name << " at " << Describe(at);
  }
}

}  // namespace
}  // namespace ve::test

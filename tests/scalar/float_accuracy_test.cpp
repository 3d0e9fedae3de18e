// The float kernels against the double kernels rounded to float, over a million arguments each. A bound
// counts the steps between the two results on this sample; the method comments in src/scalar give the largest
// error against the exact result over every float, in ulps.
#include <algorithm>
#include <cmath>

#include "scalar/circular.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/power_steps.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

using Source = std::vector<double> (*)(Arguments<float>&);

std::vector<double> Anywhere(Arguments<float>& arguments) { return {arguments.Finite(), arguments.Finite()}; }
std::vector<double> Positive(Arguments<float>& arguments) { return {std::abs(arguments.Finite())}; }
std::vector<double> InsideUnit(Arguments<float>& arguments) {
  const double x = arguments.Finite();
  return {static_cast<float>(std::abs(x) <= 1 ? x : 1 / x)};
}

// Half of them beside a multiple of pi/2, where the reduction cancels.
std::vector<double> Angle(Arguments<float>& arguments) {
  if (arguments.Between(0, 1)) return {arguments.Finite()};
  const auto multiple = static_cast<float>(std::round(arguments.Scaled(0, 16)) * (pi / 2));
  return {from_bits<float>(to_bits(multiple) + arguments.Between(-8, 8))};
}

std::vector<double> SimilarSizes(Arguments<float>& arguments) {
  const float x = arguments.Finite();
  return {x, x * arguments.Scaled(-14, -1)};
}

// Exponents that spread the power over the whole range and a little beyond: the error grows with them.
std::vector<double> BaseAndExponent(Arguments<float>& arguments) {
  const double x = std::abs(arguments.Finite());
  if (x == 0 || x == 1) return {x, 3};
  return {x, static_cast<float>(arguments.Scaled(0, 7) * std::numbers::ln2 / LogKernel(x))};
}

struct Accuracy {
  KernelPair kernel;
  Source source;
  double maxUlps;
};

void PrintTo(const Accuracy& accuracy, std::ostream* out) { *out << accuracy.kernel.name; }

struct Worst {
  double ulps = 0;
  std::vector<double> arguments;
};

Worst Measure(const KernelPair& kernel, Source source) {
  Arguments<float> arguments;
  Worst worst;
  for (int i = 0; i < 1'000'000; ++i) {
    const std::vector<double> x = source(arguments);
    const double ulps = UlpDistance(kernel.forFloat(x)[0], static_cast<float>(kernel.forDouble(x)[0]));
    if (ulps > worst.ulps) worst = {ulps, x};
  }
  return worst;
}

using FloatAccuracy = testing::TestWithParam<Accuracy>;

TEST_P(FloatAccuracy, StaysWithinItsBound) {
  const Worst worst = Measure(GetParam().kernel, GetParam().source);
  EXPECT_LE(worst.ulps, GetParam().maxUlps) << "at " << testing::PrintToString(worst.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, FloatAccuracy,
    testing::Values(Accuracy{KERNEL(ExpKernel), Anywhere, 1}, Accuracy{KERNEL(Expm1Kernel), Anywhere, 1},
                    Accuracy{KERNEL(LogKernel), Positive, 1}, Accuracy{KERNEL(Log10Kernel), Positive, 2},
                    Accuracy{KERNEL(Log1pKernel), Anywhere, 1},
                    Accuracy{KERNEL(PowerKernel), BaseAndExponent, 1}, Accuracy{KERNEL(SinKernel), Angle, 1},
                    Accuracy{KERNEL(CosKernel), Angle, 3}, Accuracy{KERNEL(TanKernel), Angle, 3},
                    Accuracy{KERNEL(AsinKernel), InsideUnit, 1}, Accuracy{KERNEL(AcosKernel), InsideUnit, 1},
                    Accuracy{KERNEL(AtanKernel), Anywhere, 1}, Accuracy{KERNEL(Atan2Kernel), Anywhere, 1},
                    Accuracy{KERNEL(HypotKernel), SimilarSizes, 1}, Accuracy{KERNEL(SinhKernel), Anywhere, 2},
                    Accuracy{KERNEL(CoshKernel), Anywhere, 2}, Accuracy{KERNEL(TanhKernel), Anywhere, 2},
                    Accuracy{KERNEL(AsinhKernel), Anywhere, 2}, Accuracy{KERNEL(AcoshKernel), Positive, 2},
                    Accuracy{KERNEL(AtanhKernel), InsideUnit, 2}));

// Older float ports of fdlibm's pow carry two constants that look equivalent to ours and are not.

// A 13-bit head: its product with a 12-bit head no longer fits a float.
struct LongHead : power_steps::Log2Splits<float> {
  static constexpr float cp_hi = from_bits<float>(0x3F763800);
  static constexpr float cp_lo = from_bits<float>(0x369DC3A0);
};

// One hex digit short: the head of m + 1 is off by nearly 1, and the tail is no longer small.
struct ShiftedBit : power_steps::Log2Splits<float> {
  static constexpr int32_t plus_one = 0x00040000;
};

template <class Splits>
double PowerErrorWith() {
  return Measure({"power", &power_steps::PowerOfMagnitude<float, Splits>, &PowerKernel<double>},
                 BaseAndExponent)
      .ulps;
}

TEST(FloatPower, NeedsItsExactSplits) {
  EXPECT_LE(PowerErrorWith<power_steps::Log2Splits<float>>(), 1);
  EXPECT_GE(PowerErrorWith<LongHead>(), 64);
  EXPECT_GE(PowerErrorWith<ShiftedBit>(), 12);
}

}  // namespace
}  // namespace ve::test

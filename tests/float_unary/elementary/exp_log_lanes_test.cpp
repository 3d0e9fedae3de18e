// The contiguous real forms of Exp and Log run the kernels on the lanes of whole vectors, and hand a vector
// to the kernel where a lane leaves the main path. Every element must get the kernel's bits: 10^7 doubles over
// the whole range, the more near the bounds where the lanes hand over, at two starts so that each value meets
// other neighbours in its vector; and every float.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "float_unary/every_float.h"
#include "float_unary/lane_sources.h"
#include "scalar/exp.h"
#include "scalar/log.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

#if defined(__i386__) || defined(__SANITIZE_ADDRESS__)
constexpr size_t random_doubles = 1'000'000;
#else
constexpr size_t random_doubles = 10'000'000;
#endif

// Where ExpKernel changes its path: the overflow word and thresholds, k of 0, +-1 and the smallest k with a
// normal result, the roundings of x / ln2 to k, and the negligible |x|.
std::vector<double> ExpBounds() {
  std::vector<double> bounds;
  const double ln2 = ScalarTraits<double>::Ln2;
  for (const double magnitude :
       {from_high_word<double>(exp_overflow_word<double>), 709.782712893384, 745.13321910194110842,
        from_high_word<double>(half_ln2_word<double> + 1), from_high_word<double>(three_halves_ln2_word<double>),
        from_high_word<double>(negligible_square_word<double>), 1021.5 * ln2, 1022.5 * ln2, 1020.5 * ln2,
        2.5 * ln2, 100.5 * ln2, 0x1p-1022, 0.0}) {
    bounds.push_back(magnitude);
    bounds.push_back(-magnitude);
  }
  return bounds;
}

// Where LogKernel changes its path, at a few exponents each: the fraction words near that of 1, the halving
// of the significand, the double kernel's branch for f^2 / 2; and the ends of the normal range.
std::vector<double> LogBounds() {
  std::vector<double> bounds = {ScalarTraits<double>::MinNormal, ScalarTraits<double>::MaxFinite, 0.0};
  for (const int exponent : {-1022, -500, -1, 0, 1, 3, 700, 1023}) {
    for (const int32_t fraction : {0, log_halving_fraction<double>, half_square_low_fraction,
                                   half_square_high_fraction + 1, word_fraction_mask<double>}) {
      bounds.push_back(from_high_word<double>(((exponent + exponent_bias<double>) << 20) | fraction));
    }
  }
  return bounds;
}

TEST(ExpLogLanes, ExpOfRandomDoublesHasTheKernelsBits) {
  BoundSource<double> source(ExpBounds());
  std::vector<double> in(random_doubles);
  for (double& x : in) x = source.Next();
  for (const size_t first : {0, 1}) {
    std::vector<double> out(in.size() - first);
    Exp<double>(out.data(), in.data() + first, 1, 1, static_cast<unsigned int>(out.size()));
    EXPECT_TRUE(MatchesKernel(in, out, first, [](double x) { return ExpKernel(x); })) << "from " << first;
  }
}

// Positive values, -0 and NaNs of either sign: the real form passes them all.
TEST(ExpLogLanes, LogOfRandomDoublesHasTheKernelsBits) {
  BoundSource<double> source(LogBounds());
  std::vector<double> in(random_doubles);
  for (double& x : in) {
    x = source.Next();
    if (!std::isnan(x) && x != 0) x = ClearSign(x);
  }
  // Four starts, so that each value meets other neighbours in its vector and in its group of vectors.
  for (const size_t first : {0, 1, 2, 3}) {
    std::vector<double> out(in.size() - first);
    EXPECT_EQ(Log<double>(out.data(), in.data() + first, 1, 1, static_cast<unsigned int>(out.size())), 0u);
    EXPECT_TRUE(MatchesKernel(in, out, first, [](double x) { return LogKernel(x); })) << "from " << first;
  }
}

// A negative element in any lane of a vector, or of a group of vectors, stops the real form there: the
// elements before it get the kernel's bits, those from it on stay unwritten. The first list's elements lie
// on every path of the lanes; -0 and a NaN with the sign bit set pass. The group form tests the domain only
// for a group off its main path, so in the second list, on that path throughout (some lanes with f^2 / 2),
// the groups and the vectors after them leave it by the negative alone.
template <class T>
void ExpectLogStopsAtEachElement() {
  const std::vector<T> passing = {2.5,  0.3,  1.0,  0.75, T{1.4}, 1e30, T{1.38}, 7.0,  0.0, 1e-30,
                                  3.0,  100.0, T{-0.0}, ScalarTraits<T>::NaN, 1e-20, 0.2, 5.0, 0.1, 1e10, 20.0};
  const std::vector<T> onMainPath = {2.5, 0.3,  1e30, 7.0,  T{2.8}, 1e-30, 3.0,  100.0, 1e-20, 0.2,
                                     5.0, 0.1,  1e10, 20.0, 0.4,    9.0,   33.0, 1e-5,  T{11.2}, 1e5,
                                     64.5, 0.05, 2.1, 4.4,  1e20,   0.01,  T{5.6}, 1e-10};
  const T sentinel = 12345;
  // Fraction words next to that of 1 take the first three off the main path; -2.5 and the subnormal only
  // their sign.
  for (const T negative : {T{-1}, -ScalarTraits<T>::MinNormal, -ScalarTraits<T>::Infinity, T{-2.5},
                           -ScalarTraits<T>::MinNormal / 3, -std::numeric_limits<T>::denorm_min(),
                           -ScalarTraits<T>::MaxFinite}) {
    for (const std::vector<T>* values : {&passing, &onMainPath}) {
      for (size_t n = 1; n <= values->size(); ++n) {
        for (size_t at = 0; at < n; ++at) {
          std::vector<T> in(values->begin(), values->begin() + static_cast<ptrdiff_t>(n));
          in[at] = negative;
          std::vector<T> out(n, sentinel);
          const std::string call = std::string(values == &passing ? "every path" : "main path") +
                                   ", n = " + std::to_string(n) + ", " + Describe(negative) + " at " +
                                   std::to_string(at);
          EXPECT_EQ(Log<T>(out.data(), in.data(), 1, 1, static_cast<unsigned int>(n)), n - at) << call;
          for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(Describe(out[i]), Describe(i < at ? LogKernel(in[i]) : sentinel))
                << call << ", element " << i;
          }
        }
      }
    }
  }
}

TEST(ExpLogLanes, LogStopsAtANegativeInAnyLane) {
  ExpectLogStopsAtEachElement<double>();
  ExpectLogStopsAtEachElement<float>();
}

using EveryFloatThroughLanes = testing::TestWithParam<FloatQuarter>;

TEST_P(EveryFloatThroughLanes, ExpHasTheKernelsBits) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  std::vector<float> out(1 << 16);
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) {
    Exp<float>(out.data(), x.data(), 1, 1, static_cast<unsigned int>(x.size()));
    return MatchesKernel(x, out, 0, [](float v) { return ExpKernel(v); });
  });
}

// The negative quarters stop at their first element.
TEST_P(EveryFloatThroughLanes, LogHasTheKernelsBits) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  if (GetParam().first >= 0x80000000) GTEST_SKIP() << "the real form stops below 0";
  std::vector<float> out(1 << 16);
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) {
    if (Log<float>(out.data(), x.data(), 1, 1, static_cast<unsigned int>(x.size())) != 0) {
      return testing::AssertionFailure() << "stopped from " << Describe(x[0]);
    }
    return MatchesKernel(x, out, 0, [](float v) { return LogKernel(v); });
  });
}

INSTANTIATE_TEST_SUITE_P(Quarters, EveryFloatThroughLanes, testing::ValuesIn(float_quarters));

}  // namespace
}  // namespace ve::test

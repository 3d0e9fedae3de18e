// The contiguous real forms of Sin and Cos run the kernels on the lanes of whole vectors, and hand a vector to
// the kernel where a lane leaves the lanes' range or its reduction cancels. Every element must get the
// kernel's bits: random arguments of either type, the more near the bounds where the lanes or the kernel
// change their path, at two starts so that each value meets other neighbours in its vector; and, as a long
// proof outside the default run, every float.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "float_unary/elementary/circular_lanes.h"
#include "float_unary/every_float.h"
#include "float_unary/lane_sources.h"
#include "scalar/circular.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

#if defined(__i386__) || defined(__SANITIZE_ADDRESS__)
constexpr size_t random_doubles = 1'000'000;
constexpr size_t random_floats = 400'000;
#else
constexpr size_t random_doubles = 10'000'000;
constexpr size_t random_floats = 4'000'000;
#endif

// Where the lanes or the kernels change their path: no reduction up to pi/4, one quadrant up to 3 pi/4, the
// end of the medium reduction; the multiples of pi/2 where the first subtraction cancels (the lanes hand over,
// the kernel refines below n = 32 only on a matching high word); the odd multiples of pi/4 where n steps; the
// reduced arguments where the cosine core changes its short part (0.3, 0.78125); the negligible arguments.
template <class T>
std::vector<T> CircularBounds() {
  const double halfPi = ScalarTraits<double>::Pi / 2;
  std::vector<double> magnitudes = {
      0.0,
      from_high_word<T>(negligible_core_word<T>),
      from_high_word<T>(quarter_pi_word<T>),
      from_high_word<T>(quarter_pi_word<T> + 1),
      from_high_word<T>(three_quarters_pi_word<T>),
      from_high_word<T>(medium_reduction_word<T>),
      from_high_word<T>(medium_reduction_word<T> + 1),
      0.3,
      0.78125,
  };
  const int64_t last = is_float<T> ? 128 : 1 << 19;
  for (const int64_t k : {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4}, int64_t{7}, int64_t{31}, int64_t{32},
                          int64_t{33}, int64_t{100}, last - 1, last}) {
    const double multiple = static_cast<double>(k) * halfPi;
    for (const double offset : {0.0, 0.3, -0.3, 0.78125, -0.78125, halfPi / 2}) {
      magnitudes.push_back(multiple + offset);
    }
  }
  std::vector<T> bounds;
  for (const double magnitude : magnitudes) {
    bounds.push_back(static_cast<T>(magnitude));
    bounds.push_back(static_cast<T>(-magnitude));
  }
  return bounds;
}

template <class T>
class CircularLanes : public testing::Test {};

using Types = testing::Types<float, double>;
TYPED_TEST_SUITE(CircularLanes, Types);

TYPED_TEST(CircularLanes, SinAndCosOfRandomArgumentsHaveTheKernelsBits) {
  using T = TypeParam;
  std::vector<T> in = BoundSource<T>(CircularBounds<T>()).Take(is_float<T> ? random_floats : random_doubles);
  for (const size_t first : {0, 1}) {
    std::vector<T> out(in.size() - first);
    const auto n = static_cast<unsigned int>(out.size());
    Sin<T>(out.data(), in.data() + first, 1, 1, n);
    EXPECT_TRUE(MatchesKernel(in, out, first, [](T x) { return SinKernel(x); })) << "Sin from " << first;
    Cos<T>(out.data(), in.data() + first, 1, 1, n);
    EXPECT_TRUE(MatchesKernel(in, out, first, [](T x) { return CosKernel(x); })) << "Cos from " << first;
  }
}

// The arrays run a group of vectors past one test of all its lanes; a group with one lane off the lanes'
// path goes on vector by vector. Each row is put at every element of an array of plain arguments, so that it
// lands in every lane of every vector of a group, and in the vectors after the groups.
template <class T>
void ExpectOneArgumentOffThePathAtEachElement() {
  struct Row {
    T x;
    const char* what;
  };
  const double halfPi = ScalarTraits<double>::Pi / 2;
  const Row rows[] = {
      {ScalarTraits<T>::NaN, "NaN, past the range test"},
      {-ScalarTraits<T>::Infinity, "infinity"},
      {T{1e30}, "the huge reduction"},
      {from_high_word<T>(medium_reduction_word<T> + 1), "just past the medium reduction"},
      {static_cast<T>(halfPi), "pi/2, where the first subtraction cancels"},
      {static_cast<T>(-3 * halfPi), "-3 pi/2, cancelling"},
      {static_cast<T>(100 * halfPi), "100 pi/2, cancelling"},
  };
  const T plain[] = {0.5, -1.25, 2.0, 3.0, -5.5, T{0.1}, 10.0, T{-0.7}, 100.0, 1.0, T{-2.6}, T{7.3}, -40.0};
  // Two groups or more of any size up to eight vectors, a vector after them and one element.
  const size_t n = 17 * Packed<T>::Lanes + 1;
  std::vector<T> in(n), out(n);
  for (const Row& row : rows) {
    for (size_t at = 0; at < n; ++at) {
      for (size_t i = 0; i < n; ++i) in[i] = plain[i % std::size(plain)];
      in[at] = row.x;
      const std::string call = std::string(row.what) + " at " + std::to_string(at);
      Sin<T>(out.data(), in.data(), 1, 1, static_cast<unsigned int>(n));
      EXPECT_TRUE(MatchesKernel(in, out, 0, [](T x) { return SinKernel(x); })) << "Sin, " << call;
      Cos<T>(out.data(), in.data(), 1, 1, static_cast<unsigned int>(n));
      EXPECT_TRUE(MatchesKernel(in, out, 0, [](T x) { return CosKernel(x); })) << "Cos, " << call;
    }
  }
}

TYPED_TEST(CircularLanes, OneArgumentOffThePathInAnyVectorOfAGroup) {
  ExpectOneArgumentOffThePathAtEachElement<TypeParam>();
}

// Long: the floats beyond the lanes' range take the huge reduction twice. Run with ctest -C Huge -L huge.
using EveryFloatThroughCircularLanes = testing::TestWithParam<FloatQuarter>;

TEST_P(EveryFloatThroughCircularLanes, DISABLED_SinAndCosHaveTheKernelsBits) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  std::vector<float> out(1 << 16);
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) {
    const auto n = static_cast<unsigned int>(x.size());
    Sin<float>(out.data(), x.data(), 1, 1, n);
    auto result = MatchesKernel(x, out, 0, [](float v) { return SinKernel(v); });
    if (!result) return result << "Sin";
    Cos<float>(out.data(), x.data(), 1, 1, n);
    result = MatchesKernel(x, out, 0, [](float v) { return CosKernel(v); });
    if (!result) return result << "Cos";
    return result;
  });
}

INSTANTIATE_TEST_SUITE_P(Quarters, EveryFloatThroughCircularLanes, testing::ValuesIn(float_quarters));

}  // namespace
}  // namespace ve::test

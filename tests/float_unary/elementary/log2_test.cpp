#include <cmath>

#include "float_unary/elementary/log2.h"
#include "support/rows.h"

namespace ve::test {
namespace {

TEST(Log2, SpecialValues) {
  ExpectBoth(KERNEL(Log2Kernel), {
      {{0}, {-inf}},
      {{-0.0}, {-inf}},
      {{1}, {0}},
      {{8}, {3}},
      {{0.5}, {-1}},
      {{inf}, {inf}},
      {{-1}, {library_nan}},
      {{-0x1p-149}, {library_nan}},
      {{-inf}, {library_nan}},
      {{nan_a}, {nan_a}, "a NaN comes back bit for bit"},
      {{-nan_b}, {-nan_b}, "its sign too: it does not count as negative"},
      {{0x1.8p-148}, {about(-147.41503749927884)}, "a subnormal that is not a power of two"},
      {{3}, {about(1.584962500721156)}},
  });
  ExpectDouble(KERNEL(Log2Kernel), {{{0x1p-1074}, {-1074}}, {{0x1.fffffffffffffp1023}, {1024}}});
  ExpectFloat(KERNEL(Log2Kernel), {{{0x1p-149}, {-149}}, {{0x1.fffffep127}, {128}}});
}

template <class T>
void ExpectExactAtPowersOfTwo() {
  constexpr int lowest = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
  for (int k = lowest; k < std::numeric_limits<T>::max_exponent; ++k) {
    const T x = std::ldexp(T{1}, k);
    ASSERT_TRUE(Matches(Log2Kernel(x), k)) << Describe(x);
  }
}

TEST(Log2, ExactAtEveryPowerOfTwo) {
  ExpectExactAtPowersOfTwo<float>();
  ExpectExactAtPowersOfTwo<double>();
}

// The size of the error against the double log2, which is exact enough to stand for the true value, in
// float ulps of the result or, between 1 and 2, of 1.
struct FloatErrors {
  void Add(float x) {
    const double want = std::log2(static_cast<double>(x));
    const bool betweenOneAndTwo = x > 1 && x < 2;
    const double size = betweenOneAndTwo ? 1 : std::abs(want);
    const double ulp = std::ldexp(1.0, std::max(std::ilogb(size), -126) - 23);
    const double error = std::abs(Log2Kernel(x) - want) / ulp;
    double& worst = betweenOneAndTwo ? worstOfOne : worstRelative;
    if (!(error <= worst)) {
      worst = error;
      (betweenOneAndTwo ? worstOfOneAt : worstRelativeAt) = x;
    }
  }

  double worstRelative = 0, worstOfOne = 0;
  float worstRelativeAt = 0, worstOfOneAt = 0;
};

// Every float in [0.5, 4) and every subnormal, and every 61st float elsewhere: 68 million of the 2^31, which
// would take half a minute. They include the largest errors of all: 1.6245 ulps of the result at
// 0x1.6a46dep-1, and between 1 and 2, where the error is absolute, 0.7397 ulps of 1 at 0x1.3290c6p+0.
TEST(Log2, FloatAgreesWithTheSystemLog2) {
  constexpr uint32_t dense_from = to_bits(0.5F);
  constexpr uint32_t dense_to = to_bits(4.0F);
  FloatErrors errors;
  for (uint32_t bits = 1; bits < to_bits(std::numeric_limits<float>::infinity());) {
    errors.Add(from_bits<float>(bits));
    const bool dense =
        bits < to_bits(std::numeric_limits<float>::min()) || (bits >= dense_from && bits < dense_to);
    bits += dense ? 1 : 61;
  }
  EXPECT_LE(errors.worstRelative, 1.63) << "at " << Describe(errors.worstRelativeAt);
  EXPECT_LE(errors.worstOfOne, 0.74) << "in ulps of 1, at " << Describe(errors.worstOfOneAt);
}

}  // namespace
}  // namespace ve::test

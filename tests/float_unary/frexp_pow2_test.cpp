// Frexp: every float splits exactly into its mantissa and exponent, and the double edge cases. Pow2: the power
// of 2 at its edges, real and complex.
#include <cmath>
#include <string>
#include <vector>

#include "float_unary/every_float.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

class FrexpOfEveryFloat : public testing::TestWithParam<FloatQuarter> {};

TEST_P(FrexpOfEveryFloat, SplitsExactly) {
  // The skip returns from the function it stands in, so it has to be in the test body itself,
  // ahead of the sweep.
  VE_SKIP_UNLESS_EVERY_FLOAT();
  // Both buffers live outside the lambda so that the 16384 chunks of a quarter reuse their
  // storage.
  std::vector<float> mantissa;
  std::vector<int> exponent;
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) -> testing::AssertionResult {
    const auto n = static_cast<unsigned int>(x.size());
    mantissa.resize(n);
    // Refilled for each chunk, so that an element the call left unwritten cannot pass on an
    // exponent from the chunk before. 99 itself is right just for |x| in [2^98, 2^99).
    exponent.assign(n, 99);
    Frexp<float>(mantissa.data(), exponent.data(), x.data(), 1, 1, 1, n);
    for (size_t i = 0; i < n; ++i) {
      const float m = mantissa[i];
      const int e = exponent[i];
      // Zeros, infinities and NaNs have no mantissa in [0.5, 1); they must come back unchanged
      // with exponent 0.
      const bool special = x[i] == 0 || !std::isfinite(x[i]);
      // Bits are compared for the special values because == would accept +0 for -0 and reject an
      // identical NaN. For the rest, the range makes the split unique: 3 is 0.75 * 2^2, not 1.5 *
      // 2^1.
      const bool right = special ? to_bits(m) == to_bits(x[i]) && e == 0
                                 : std::ldexp(m, e) == x[i] && std::fabs(m) >= 0.5f && std::fabs(m) < 1 &&
                                       sign_bit(m) == sign_bit(x[i]);
      if (!right) {
        return testing::AssertionFailure() << "Frexp of " << Describe(x[i]) << ": mantissa " << Describe(m)
                                           << ", exponent " << e;
      }
    }
    return testing::AssertionSuccess();
  });
}

// The quarter's name becomes the test's suffix, and googletest accepts no spaces or punctuation
// such as hyphens there.
INSTANTIATE_TEST_SUITE_P(Frexp, FrexpOfEveryFloat, testing::ValuesIn(float_quarters),
                         [](const auto& quarter) { return std::string(quarter.param.name); });

// The mantissa and the exponent of one element, through a strided call.
template <class T>
RowFunction<T> FrexpOf() {
  return [](const std::vector<double>& a) {
    // The fill values 7 and 99 show up as wrong results if an output is not written: 7 is no valid
    // mantissa, and no row expects 99.
    T in = static_cast<T>(a.at(0)), mantissa[2] = {7, 7};
    int exponent[3] = {99, 99, 99};
    Frexp<T>(mantissa, exponent, &in, 2, 3, 0, 1);
    EXPECT_EQ(exponent[1], 99) << "wrote between the exponent elements";
    // The exponent travels as a T so that one row can hold both outputs; integers of this size,
    // such as -1073, are exact even in float.
    return std::vector<T>{mantissa[0], static_cast<T>(exponent[0])};
  };
}

TEST(Frexp, GivesTheEdgeCases) {
  const Rows rows = {{{1}, {0.5, 1}, ""},
                     {{8}, {0.5, 4}, ""},
                     {{-3}, {-0.75, 2}, "the sign stays on the mantissa"},
                     {{0.0}, {0.0, 0}, ""},
                     {{-0.0}, {-0.0, 0}, ""},
                     {{inf}, {inf, 0}, ""},
                     {{-inf}, {-inf, 0}, ""},
                     {{nan_a}, {nan_a, 0}, "the NaN bit for bit"}};
  ExpectRows("Frexp<float>", FrexpOf<float>(), rows);
  ExpectRows("Frexp<double>", FrexpOf<double>(), rows);
  // These rows are for double alone, since converting them to float would lose them: 0x1p-1074
  // becomes 0. The largest subnormal is (1 - 2^-52) * 2^-1022, so its mantissa is 1 - 2^-52 and
  // its exponent -1022.
  ExpectRows("Frexp<double>", FrexpOf<double>(),
             {{{0x1p-1074}, {0.5, -1073}, "the smallest subnormal, scaled up first"},
              {{0x0.fffffffffffffp-1022}, {0x1.ffffffffffffep-1, -1022}, "the largest subnormal"},
              {{0x1p-1022}, {0.5, -1021}, ""},
              {{0x1.fffffffffffffp1023}, {0x1.fffffffffffffp-1, 1024}, ""}});
  // Float's own smallest subnormal, 2^-149 = 0.5 * 2^-148; as a double the same value is normal.
  ExpectRows("Frexp<float>", FrexpOf<float>(), {{{0x1p-149}, {0.5, -148}, ""}});
}

template <class T>
RowFunction<T> Pow2Of() {
  return [](const std::vector<double>& a) {
    T in[2] = {static_cast<T>(a.at(0)), static_cast<T>(a.at(0))}, contiguous[2] = {}, strided = 7;
    Pow2<T>(contiguous, in, 1, 1, 2);
    // One element with zero strides against two with unit strides: both calls read the same value,
    // and the results must agree to the bit, NaNs included.
    Pow2<T>(&strided, in, 0, 0, 1);
    EXPECT_EQ(to_bits(contiguous[0]), to_bits(strided)) << "the two loops differ";
    return std::vector<T>{contiguous[0]};
  };
}

template <class T>
RowFunction<T> ComplexPow2Of() {
  return [](const std::vector<double>& a) {
    T re = static_cast<T>(a.at(0)), im = static_cast<T>(a.at(1)), outRe = 7, outIm = 7;
    // The split form's returned count must be 0 for these arguments, and the 7s in the outputs
    // must have been overwritten.
    EXPECT_EQ(Pow2<T>(&outRe, &outIm, &re, &im, 1, 1, 1), 0u);
    return std::vector<T>{outRe, outIm};
  };
}

TEST(Pow2, GivesTheEdgeCases) {
  // Integer exponents must give the exact power. Just the square root of 2, which no binary number
  // holds exactly, is compared through about.
  const Rows rows = {{{0}, {1}, ""},     {{1}, {2}, ""},          {{2}, {4}, ""},       {{-1}, {0.5}, ""},
                     {{10}, {1024}, ""}, {{-inf}, {0.0}, ""},     {{inf}, {inf}, ""},   {{nan_a}, {any_nan}, ""},
                     {{0.5}, {about(std::sqrt(2.0))}, ""}};
  ExpectRows("Pow2<float>", Pow2Of<float>(), rows);
  ExpectRows("Pow2<double>", Pow2Of<double>(), rows);
  // 2^1023 is the largest power of 2 a double holds. At the other end 2^-1075 lies halfway between
  // 0 and 2^-1074, and the tie goes to the even neighbour, 0.
  ExpectRows("Pow2<double>", Pow2Of<double>(),
             {{{1024}, {inf}, "beyond the largest double"},
              {{1023}, {0x1p1023}, ""},
              {{-1074}, {0x1p-1074}, "the smallest subnormal, exact"},
              {{-1075}, {0.0}, "half the smallest subnormal rounds to +0"}});
  // The same edges for float: 2^128 overflows, 2^-149 is the smallest subnormal, and 2^-150 is the
  // tie that goes to 0.
  ExpectRows("Pow2<float>", Pow2Of<float>(), {{{128}, {inf}, ""}, {{-149}, {0x1p-149}, ""}, {{-150}, {0.0}, ""}});
  // Multiplying out 2^10 * sin(-0) would give an imaginary part of -0, but the real-exponent case
  // is expected to give +0 for either zero.
  const Rows complex = {{{10, 0.0}, {1024, 0.0}, "a real exponent: the real power and +0"},
                        {{10, -0.0}, {1024, 0.0}, ""}};
  ExpectRows("Pow2<double> split", ComplexPow2Of<double>(), complex);
  ExpectRows("Pow2<float> split", ComplexPow2Of<float>(), {complex[0], complex[1]});
}

}  // namespace
}  // namespace ve::test

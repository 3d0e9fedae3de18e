// Sign: the loop it chooses per call and the NaNs each path writes, every float on both paths, and the complex
// sign. Sqrt: every float against sqrtf, the domain exit and the real-input complex form.
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "common/packed.h"
#include "float_unary/every_float.h"
#include "support/layouts.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// ---- Sign

constexpr uint32_t all_ones_float = 0xFFFFFFFF;

// -1, +1 or +0 in float, for a value that is not a NaN.
float SignOfNumber(float x) { return x < 0 ? -1.0f : x > 0 ? 1.0f : 0.0f; }

// The input NaN, quiet or not.
bool IsInputNaN(float got, float x) { return (to_bits(got) | 0x00400000) == (to_bits(x) | 0x00400000); }

// The parameter is one quarter of the float patterns, so each quarter runs and fails as a test of
// its own.
class SignOfEveryFloat : public testing::TestWithParam<FloatQuarter> {};

// The chunk is 16-byte aligned: stride 1 both ways takes the vector path, an output stride of 2 the scalar one.
TEST_P(SignOfEveryFloat, FollowsTheRuleOfEachPath) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  // Declared outside the lambda so that the buffers are reused from chunk to chunk.
  std::vector<float> vector, scalar;
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) -> testing::AssertionResult {
    const auto n = static_cast<unsigned int>(x.size());
    vector.resize(n);
    scalar.resize(2 * n);
    // Without alignment the contiguous call would take the scalar path, and the vector path would
    // go unchecked.
    if (!IsAligned16(x.data(), vector.data())) return testing::AssertionFailure() << "buffers not aligned";
    // The check below wants all bits set for each NaN of this output, which holds only if n is a
    // multiple of 4: elements left over after the last whole vector would keep their input NaN.
    Sign<float>(vector.data(), x.data(), 1, 1, n);
    Sign<float>(scalar.data(), x.data(), 2, 1, n);
    for (size_t i = 0; i < n; ++i) {
      const bool nan = x[i] != x[i];
      // Comparing bits tells -0 from +0, which == would not: an input of -0 must give +0.
      const bool vectorRight = nan ? to_bits(vector[i]) == all_ones_float
                                   : to_bits(vector[i]) == to_bits(SignOfNumber(x[i]));
      // The scalar path may quiet a signalling NaN, so 0x7F800001 may come back as 0x7FC00001; the
      // sign and the remaining payload bits must still match.
      const bool scalarRight = nan ? IsInputNaN(scalar[2 * i], x[i])
                                   : to_bits(scalar[2 * i]) == to_bits(SignOfNumber(x[i]));
      if (!vectorRight || !scalarRight) {
        return testing::AssertionFailure() << "Sign of " << Describe(x[i]) << ": vector path "
                                           << Describe(vector[i]) << ", scalar path " << Describe(scalar[2 * i]);
      }
    }
    return testing::AssertionSuccess();
  });
}

INSTANTIATE_TEST_SUITE_P(Sign, SignOfEveryFloat, testing::ValuesIn(float_quarters),
                         [](const auto& quarter) { return std::string(quarter.param.name); });

// The vector path runs when the output is aligned with stride 1 and the input is broadcast, or aligned with
// stride 1; then its NaN lanes get all bits set, and the last n mod L elements the scalar rule.
template <class T>
void ExpectSignPathChoice() {
  // Elements in a 16-byte vector: 4 floats or 2 doubles.
  constexpr size_t lanes = 16 / sizeof(T);
  const T values[] = {-3, 0.5, T{-0.0}, 0, -INFINITY, INFINITY, static_cast<T>(nan_a)};
  constexpr size_t value_count = std::size(values);
  // The alignment makes offset 0 the aligned case and offset 1 the misaligned one, off by 4 or 8
  // bytes. The furthest input read is slot 1 + 12 * 2 = 25, well inside the array.
  alignas(16) T in[64 + 2];
  alignas(16) T out[64 + 2];
  for (size_t outOffset : {0, 1}) {
    for (unsigned int inStride : {0, 1, 2}) {
      for (size_t inOffset : {0, 1}) {
        // Rotating the values puts the NaN at each index in turn, in vector lanes and in the
        // remainder: with start 2 it sits at index 4, since 2 + 4 = 6 is its place in values.
        for (size_t start = 0; start < value_count; ++start) {
          // Up to 13 floats or 7 doubles, which covers an empty call, a remainder alone, and whole
          // vectors with and without a remainder.
          for (unsigned int n = 0; n <= 3 * lanes + 1; ++n) {
            for (size_t i = 0; i < std::size(in); ++i) in[i] = values[(start + i) % value_count];
            // No sign is 7, so a slot that was skipped or wrongly written shows up.
            std::fill(std::begin(out), std::end(out), T{7});
            T* const inArray = in + inOffset;
            T* const outArray = out + outOffset;
            Sign<T>(outArray, inArray, 1, inStride, n);
            const bool vectorPath = outOffset == 0 && (inStride == 0 || (inStride == 1 && inOffset == 0));
            // For 7 floats on the vector path this is 7 - 3 = 4: elements 0 to 3 follow the vector
            // rule, and 4 to 6 the scalar one.
            const size_t vectorElements = vectorPath ? n - n % lanes : 0;
            for (size_t i = 0; i < n; ++i) {
              const T x = inArray[i * inStride];
              const T got = outArray[i];
              const std::string text = std::string(is_float<T> ? "float" : "double") + " output offset " +
                                       std::to_string(outOffset) + ", input stride " + std::to_string(inStride) +
                                       ", input offset " + std::to_string(inOffset) + ", n " + std::to_string(n) +
                                       ", element " + std::to_string(i) + " of " + Describe(x) + ": got " +
                                       Describe(got);
              if (x != x) {
                if (i < vectorElements) {
                  ASSERT_EQ(to_bits(got), ~Bits<T>{0}) << text << ", want all bits set";
                } else {
                  ASSERT_EQ(to_bits(got), to_bits(x)) << text << ", want the input NaN";
                }
              } else {
                const T want = x < 0 ? T{-1} : x > 0 ? T{1} : T{0};
                ASSERT_EQ(to_bits(got), to_bits(want)) << text;
              }
            }
            // The slot just after the last element must still hold the filler; for n = 0 that is
            // the first slot.
            ASSERT_EQ(to_bits(outArray[n]), to_bits(T{7})) << "wrote past n";
          }
        }
      }
    }
  }
}

TEST(Sign, ChoosesItsLoopOncePerCall) {
  ExpectSignPathChoice<float>();
  ExpectSignPathChoice<double>();
}

// With n = 6 there is one whole vector of 4 and a remainder of 2. The lone input needs no
// alignment because stride 0 broadcasts it.
TEST(Sign, BroadcastNaNFillsTheVectorsAndTheRestKeepsTheNaN) {
  alignas(16) float out[8] = {};
  float nan = static_cast<float>(nan_a);
  Sign<float>(out, &nan, 1, 0, 6);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(to_bits(out[i]), all_ones_float) << "element " << i;
  for (size_t i = 4; i < 6; ++i) EXPECT_EQ(to_bits(out[i]), to_bits(nan)) << "element " << i;
  EXPECT_EQ(to_bits(out[6]), 0u);
}

TEST(Sign, GivesTheRealEdgeCases) {
  const Rows rows = {{{-3}, {-1}, ""}, {{0.5}, {1}, ""}, {{-0.0}, {0.0}, "-0 gives +0"}, {{0.0}, {0.0}, ""},
                     {{-inf}, {-1}, ""}, {{inf}, {1}, ""}};
  // The parameter serves only to deduce T from 0.0f or 0.0. Output stride 2 keeps the call off the
  // vector path.
  const auto strided = []<class T>(T) {
    return RowFunction<T>([](const std::vector<double>& a) {
      T in = static_cast<T>(a.at(0)), out[2] = {};
      Sign<T>(out, &in, 2, 0, 1);
      return std::vector<T>{out[0]};
    });
  };
  ExpectRows("Sign<float>", strided(0.0f), rows);
  ExpectRows("Sign<double>", strided(0.0), rows);
}

// Runs one value through the split and the interleaved form and requires equal bits, so checking
// the returned split result against a row covers both. The outputs start at 7, so a part left
// unwritten does not pass for a zero.
template <class T>
RowFunction<T> ComplexSignThroughBothForms() {
  return [](const std::vector<double>& a) {
    T re = static_cast<T>(a.at(0)), im = static_cast<T>(a.at(1)), outRe = 7, outIm = 7;
    T pair[2] = {re, im}, outPair[2] = {7, 7};
    EXPECT_EQ(Sign<T>(&outRe, &outIm, &re, &im, 1, 1, 1), 0u);
    ComplexInterleavedSign<T>(outPair, pair, 1, 1, 1);
    EXPECT_EQ(to_bits(outPair[0]), to_bits(outRe)) << "the interleaved form differs";
    EXPECT_EQ(to_bits(outPair[1]), to_bits(outIm)) << "the interleaved form differs";
    return std::vector<T>{outRe, outIm};
  };
}

TEST(Sign, GivesTheComplexEdgeCases) {
  // For (3, 4) the magnitude is 5, hence (0.6, 0.8). A NaN real part with a zero imaginary part
  // still counts as on the real axis and gives +0 there, while a NaN imaginary part spoils both
  // results.
  const Rows rows = {{{3, 4}, {0.6, 0.8}, ""},
                     {{-2, -0.0}, {-1, 0.0}, "the real axis: imaginary part +0"},
                     {{0, -0.0}, {0.0, 0.0}, ""},
                     {{nan_a, 0}, {any_nan, 0.0}, ""},
                     {{0, nan_a}, {any_nan, any_nan}, ""}};
  ExpectRows("Sign<float> split", ComplexSignThroughBothForms<float>(), rows);
  ExpectRows("Sign<double> split", ComplexSignThroughBothForms<double>(), rows);
  const double half_root2 = from_bits<double>(0x3FE6A09E667F3BCD);
  // Here |z| is about 2.12e308, above the largest double of about 1.80e308. The row is for double
  // only, as 1.5e308 does not fit in a float.
  ExpectRows("Sign<double> split", ComplexSignThroughBothForms<double>(),
             {{{1.5e308, 1.5e308}, {half_root2, half_root2}, "|z| overflows: the halved parts give it"}});
}

// ---- Sqrt

class SqrtOfEveryFloat : public testing::TestWithParam<FloatQuarter> {};

// The real form up to its exit, and the split form with a real input (inIm null), which computes every element.
TEST_P(SqrtOfEveryFloat, IsTheCorrectlyRoundedRoot) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  std::vector<float> real, re, im;
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) -> testing::AssertionResult {
    const auto n = static_cast<unsigned int>(x.size());
    // Refilled for each chunk, because the real form leaves the elements from its exit onward
    // untouched and old results would hide that. The other two buffers are fully rewritten.
    real.assign(n, 7);
    re.resize(n);
    im.resize(n);
    const unsigned int left = Sqrt<float>(real.data(), x.data(), 1, 1, n);
    // The test is !(x < 0) and not x >= 0, so that a NaN does not count as an exit; -0 does not
    // either.
    size_t exit = 0;
    while (exit < n && !(x[exit] < 0)) ++exit;
    // The return value counts the elements not done, the negative one included: an exit at index 2
    // of 5 returns 3.
    if (left != n - exit) return testing::AssertionFailure() << "returned " << left << " for " << Describe(x[0]);
    Sqrt<float>(re.data(), im.data(), x.data(), nullptr, 1, 1, n);
    for (size_t i = 0; i < n; ++i) {
      const bool negative = x[i] < 0;
      // Adding +0 turns -0 into +0, since std::sqrt(-0) would be -0 and the export gives +0. For a
      // negative input this is the root of its magnitude, expected as the imaginary part: -4 gives
      // (0, 2).
      const float root = std::sqrt(negative ? -x[i] : x[i] + 0.0f);
      // Before the exit the root must be there; from the exit on, the filler 7 must have survived.
      const bool realRight = i < exit ? SameOrBothNaN(real[i], root) : to_bits(real[i]) == to_bits(7.0f);
      // A NaN is not below zero, so it falls in the second case: a NaN real part and an imaginary
      // part of exactly +0.
      const bool complexRight = negative ? to_bits(re[i]) == 0 && to_bits(im[i]) == to_bits(root)
                                         : SameOrBothNaN(re[i], root) && to_bits(im[i]) == 0;
      if (!realRight || !complexRight) {
        return testing::AssertionFailure() << "Sqrt of " << Describe(x[i]) << ": real " << Describe(real[i])
                                           << ", complex (" << Describe(re[i]) << ", " << Describe(im[i])
                                           << "), want " << Describe(root);
      }
    }
    return testing::AssertionSuccess();
  });
}

INSTANTIATE_TEST_SUITE_P(Sqrt, SqrtOfEveryFloat, testing::ValuesIn(float_quarters),
                         [](const auto& quarter) { return std::string(quarter.param.name); });

TEST(Sqrt, GivesTheRealEdgeCases) {
  const auto real = []<class T>(T) {
    return RowFunction<T>([](const std::vector<double>& a) {
      T in = static_cast<T>(a.at(0)), out = 7;
      // A return of 0 means the loop ran to the end without an exit.
      EXPECT_EQ(Sqrt<T>(&out, &in, 1, 1, 1), 0u);
      return std::vector<T>{out};
    });
  };
  const Rows rows = {{{-0.0}, {0.0}, "-0 gives +0 and no exit"}, {{nan_a}, {any_nan}, "a NaN does not stop it"},
                     {{inf}, {inf}, ""}, {{4}, {2}, ""}};
  ExpectRows("Sqrt<float>", real(0.0f), rows);
  ExpectRows("Sqrt<double>", real(0.0), rows);
  ExpectRows("Sqrt<float>", real(0.0f), {{{2}, {from_bits<float>(0x3FB504F3)}, "rounded once"}});
  ExpectRows("Sqrt<double>", real(0.0), {{{2}, {from_bits<double>(0x3FF6A09E667F3BCD)}, ""}});
}

TEST(Sqrt, StopsAtTheFirstNegativeInput) {
  // With k = 2 the input is 4, 9, -1, 16, 25: the call returns 3 and the output is 2, 3, 7, 7, 7.
  for (unsigned int k = 0; k < 5; ++k) {
    double in[5] = {4, 9, -0.0, 16, 25}, out[5] = {7, 7, 7, 7, 7};
    in[k] = -1;
    EXPECT_EQ(Sqrt<double>(out, in, 1, 1, 5), 5 - k) << "-1 at " << k;
    for (unsigned int i = 0; i < 5; ++i) {
      EXPECT_EQ(out[i], i < k ? std::sqrt(in[i] + 0.0) : 7) << "-1 at " << k << ", element " << i;
    }
    double re[5] = {7, 7, 7, 7, 7};
    // With outIm null the imaginary input must not be read, and the unreadable pointer makes any
    // such read fault.
    EXPECT_EQ(Sqrt<double>(re, nullptr, in, static_cast<double*>(UnreadableMemory()), 1, 1, 5), 5 - k);
    EXPECT_EQ(std::memcmp(re, out, sizeof re), 0) << "the split form with a null outIm is the real form";
  }
}

// The null inIm selects a real input with a complex result, which has no domain exit: a return of
// 0 is required for negative values too. The RC form must give the same bits.
template <class T>
RowFunction<T> SqrtOfRealInput() {
  return [](const std::vector<double>& a) {
    T re = static_cast<T>(a.at(0)), outRe = 7, outIm = 7, pair[2] = {7, 7};
    EXPECT_EQ(Sqrt<T>(&outRe, &outIm, &re, nullptr, 1, 1, 1), 0u);
    ComplexInterleavedSqrtRC<T>(pair, &re, 1, 1, 1);
    EXPECT_EQ(to_bits(pair[0]), to_bits(outRe)) << "the RC form differs";
    EXPECT_EQ(to_bits(pair[1]), to_bits(outIm)) << "the RC form differs";
    return std::vector<T>{outRe, outIm};
  };
}

template <class T>
RowFunction<T> SqrtOfComplexInput() {
  return [](const std::vector<double>& a) {
    T re = static_cast<T>(a.at(0)), im = static_cast<T>(a.at(1)), outRe = 7, outIm = 7, pair[2] = {re, im};
    EXPECT_EQ(Sqrt<T>(&outRe, &outIm, &re, &im, 1, 1, 1), 0u);
    // Runs in place, so both parts of the pair have to be read before either is overwritten.
    ComplexInterleavedSqrt<T>(pair, pair, 1, 1, 1);
    EXPECT_EQ(to_bits(pair[0]), to_bits(outRe)) << "the interleaved form differs";
    EXPECT_EQ(to_bits(pair[1]), to_bits(outIm)) << "the interleaved form differs";
    return std::vector<T>{outRe, outIm};
  };
}

TEST(Sqrt, GivesTheComplexEdgeCases) {
  const Rows real_input = {{{-4}, {0.0, 2}, "no exit: the root of (-4, +0)"},
                           {{-inf}, {0.0, inf}, ""},
                           {{nan_a}, {any_nan, 0.0}, ""},
                           {{-0.0}, {0.0, 0.0}, ""}};
  ExpectRows("Sqrt<float> of a real input", SqrtOfRealInput<float>(), real_input);
  ExpectRows("Sqrt<double> of a real input", SqrtOfRealInput<double>(), real_input);
  // With u = 2^-23 the magnitude is (1 + 3u) * 2^-126, whose root lies just below (1 + 1.5u) *
  // 2^-63 and rounds to 1 + u. Halving first would enter the subnormals, round 3u to 4u and end at
  // 1 + 2u.
  ExpectRows("Sqrt<float> of a real input", SqrtOfRealInput<float>(),
             {{{-0x1.000006p-126}, {0.0, 0x1.000002p-63}, "near the smallest normal: |x| / 2 would round"}});
  // For (-4, -0) the negative zero shows up in the real part of the root, while the imaginary part
  // stays +2. The last row checks by squaring: (1 + 2i)^2 = 1 - 4 + 4i = -3 + 4i.
  const Rows complex_input = {{{-4, -0.0}, {-0.0, 2}, "the sign of the zero imaginary part"},
                              {{-4, 0.0}, {0.0, 2}, ""},
                              {{-3, 4}, {1, 2}, ""}};
  ExpectRows("Sqrt<float> split", SqrtOfComplexInput<float>(), complex_input);
  ExpectRows("Sqrt<double> split", SqrtOfComplexInput<double>(), complex_input);
}

}  // namespace
}  // namespace ve::test

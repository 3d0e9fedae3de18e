// Abs, Conj, Uminus and Uplus: special values, every float bit pattern through the packed loops, and
// outputs that overlap an input.
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "float_unary/sign_bit_rules.h"
#include "float_unary/unary_forms.h"

namespace ve::test {
namespace {

TEST(SignBit, SpecialValues) {
  ExpectFamily(UNARY_REAL_FORM(Abs), {{{-0.0}, {0}}, {{-inf}, {inf}}, {{-nan_a}, {nan_a}}, {{-3}, {3}}});
  for (const UnaryFamily& abs :
       {COMPLEX_TO_REAL_SPLIT_FORM(Abs), COMPLEX_TO_REAL_INTERLEAVED_FORM(ComplexInterleavedAbs)}) {
    ExpectFamily(abs, {
        {{3, 4}, {5}},
        {{-inf, 2}, {inf}},
        {{inf, nan_a}, {nan_a}, "NaN beats an infinity"},
        {{nan_a, 0}, {nan_a}},
        {{0, -0.0}, {0}},
    });
  }
  for (const UnaryFamily& conj : {UNARY_SPLIT_FORM(Conj), INTERLEAVED_FORM(ComplexInterleavedConj)}) {
    ExpectFamily(conj, {
        {{2, 0}, {2, 0}},
        {{2, -0.0}, {2, 0}, "0 - (-0) is +0"},
        {{-0.0, inf}, {-0.0, -inf}},
        {{-nan_a, -2}, {-nan_a, 2}, "the real part is copied"},
        {{1, -nan_a}, {1, -nan_a}, "a NaN keeps its sign"},
    });
  }
  ExpectFamily(RC_FORM(ComplexInterleavedConjRC),
               {{{-0.0}, {-0.0, 0}}, {{-nan_a}, {-nan_a, 0}}, {{-inf}, {-inf, 0}}});
  ExpectFamily(UNARY_REAL_FORM(Uminus), {{{0}, {-0.0}}, {{-0.0}, {0}}, {{nan_a}, {-nan_a}}, {{-inf}, {inf}}});
  ExpectFamily(UNARY_SPLIT_FORM(Uminus), {{{0, -0.0}, {-0.0, 0}}, {{-nan_a, 1}, {nan_a, -1}}});
  ExpectFamily(UNARY_SPLIT_FORM(Uplus), {{{-0.0, -nan_a}, {-0.0, -nan_a}}});
}

// Bits that float rows cannot carry: a float narrowed from a double comes out quiet.
TEST(SignBit, SignallingDoubleNaNsKeepTheirBits) {
  constexpr double signalling = from_bits<double>(0x7FF0000000000001);
  constexpr double negative_signalling = from_bits<double>(0xFFF0000000000001);
  const auto as_double = [](const UnaryFamily& family) { return std::get<Export<double, double>>(family); };
  ExpectForm(as_double(UNARY_REAL_FORM(Abs)), {{{negative_signalling}, {signalling}}});
  ExpectForm(as_double(UNARY_REAL_FORM(Uminus)), {{{signalling}, {negative_signalling}}});
  ExpectForm(as_double(UNARY_REAL_FORM(Uplus)), {{{signalling}, {signalling}}});
  ExpectForm(as_double(UNARY_REAL_FORM(Conj)), {{{signalling}, {signalling}}});
  const std::vector<double> both = {signalling, negative_signalling};
  ExpectForm(as_double(UNARY_SPLIT_FORM(Uplus)), {{both, {signalling, negative_signalling}}});
  ExpectForm(as_double(UNARY_SPLIT_FORM(Uminus)), {{both, {negative_signalling, signalling}}});
  ExpectForm(as_double(UNARY_SPLIT_FORM(Conj)), {{{signalling, 1}, {signalling, -1}}});
  ExpectForm(as_double(RC_FORM(ComplexInterleavedConjRC)), {{{signalling}, {signalling, 0}}});
}

// ---- Every float bit pattern, block by block: the inputs of a block share their high 16 bits.

constexpr uint32_t patterns_per_block = 1 << 16;

// All blocks, or where the tests run emulated or sanitized, a spread of them and those of the special values.
std::vector<uint32_t> HighHalves() {
  std::vector<uint32_t> halves;
#if defined(__i386__) || defined(__SANITIZE_ADDRESS__)
  for (uint32_t high = 0; high < patterns_per_block; high += 1021) halves.push_back(high);
  for (uint32_t high : {0x0000, 0x007F, 0x0080, 0x3F80, 0x7F7F, 0x7F80, 0x7FC0, 0x7FFF, 0x8000, 0x807F,
                        0xBF80, 0xFF80, 0xFFC0, 0xFFFF}) {
    halves.push_back(high);
  }
#else
  for (uint32_t high = 0; high < patterns_per_block; ++high) halves.push_back(high);
#endif
  return halves;
}

// Whether out holds want(bits) for each pattern of the block. Counts first, so that the loop has no exit and
// runs on vectors.
template <class Want>
testing::AssertionResult MatchBlock(const char* what, const std::vector<float>& out, uint32_t first,
                                    Want want) {
  uint32_t wrong = 0;
  for (uint32_t i = 0; i < patterns_per_block; ++i) {
    wrong += std::bit_cast<uint32_t>(out[i]) != want(first | i);
  }
  if (wrong == 0) return testing::AssertionSuccess();
  for (uint32_t i = 0;; ++i) {
    if (std::bit_cast<uint32_t>(out[i]) != want(first | i)) {
      return testing::AssertionFailure()
             << what << " of " << Describe(std::bit_cast<float>(first | i)) << ": got " << Describe(out[i])
             << ", want " << Describe(std::bit_cast<float>(want(first | i)));
    }
  }
}

// Runs check(in, first) on each block: the patterns first to first + 2^16 - 1 in a contiguous array.
template <class Check>
void ForEveryBlock(Check check) {
  std::vector<float> in(patterns_per_block);
  for (uint32_t high : HighHalves()) {
    const uint32_t first = high << 16;
    for (uint32_t i = 0; i < patterns_per_block; ++i) in[i] = std::bit_cast<float>(first | i);
    ASSERT_TRUE(check(in.data(), first));
  }
}

constexpr auto cleared = [](uint32_t bits) { return bits & 0x7FFFFFFF; };
constexpr auto flipped = [](uint32_t bits) { return bits ^ 0x80000000; };
constexpr auto same = [](uint32_t bits) { return bits; };
constexpr auto from_zero = [](uint32_t bits) -> uint32_t {  // 0 - x
  const uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude > 0x7F800000) return bits | 0x00400000;
  return magnitude == 0 ? 0 : bits ^ 0x80000000;
};

// The outputs of a split form; the patterns are both parts of its input.
struct Outputs {
  std::vector<float> re = std::vector<float>(patterns_per_block);
  std::vector<float> im = std::vector<float>(patterns_per_block);
};

TEST(EveryFloatPattern, Abs) {
  Outputs out;
  ForEveryBlock([&](float* in, uint32_t first) {
    Abs<float>(out.re.data(), in, 1, 1, patterns_per_block);
    return MatchBlock("Abs", out.re, first, cleared);
  });
}

TEST(EveryFloatPattern, Uminus) {
  Outputs out;
  ForEveryBlock([&](float* in, uint32_t first) {
    Uminus<float>(out.re.data(), in, 1, 1, patterns_per_block);
    if (auto real = MatchBlock("Uminus", out.re, first, flipped); !real) return real;
    Uminus<float>(out.re.data(), out.im.data(), in, in, 1, 1, patterns_per_block);
    if (auto re = MatchBlock("split Uminus, real part", out.re, first, flipped); !re) return re;
    return MatchBlock("split Uminus, imaginary part", out.im, first, flipped);
  });
}

TEST(EveryFloatPattern, Conj) {
  Outputs out;
  ForEveryBlock([&](float* in, uint32_t first) {
    Conj<float>(out.re.data(), in, 1, 1, patterns_per_block);
    if (auto real = MatchBlock("Conj", out.re, first, same); !real) return real;
    Conj<float>(out.re.data(), out.im.data(), in, in, 1, 1, patterns_per_block);
    if (auto re = MatchBlock("split Conj, real part", out.re, first, same); !re) return re;
    return MatchBlock("split Conj, imaginary part", out.im, first, from_zero);
  });
}

TEST(EveryFloatPattern, Uplus) {
  Outputs out;
  ForEveryBlock([&](float* in, uint32_t first) {
    Uplus<float>(out.re.data(), in, 1, 1, patterns_per_block);
    if (auto real = MatchBlock("Uplus", out.re, first, same); !real) return real;
    Uplus<float>(out.re.data(), out.im.data(), in, in, 1, 1, patterns_per_block);
    if (auto re = MatchBlock("split Uplus, real part", out.re, first, same); !re) return re;
    return MatchBlock("split Uplus, imaginary part", out.im, first, same);
  });
}

// ---- An output that overlaps an input other than in place sees the elements in index order: element i is
// read after elements 0 to i - 1 are written.

constexpr unsigned int overlap_n = 21;  // whole vectors and a remainder

template <class T>
std::vector<T> Numbered(size_t count) {
  std::vector<T> values(count);
  for (size_t i = 0; i < count; ++i) {
    values[i] = static_cast<T>((i % 3 == 0 ? -1.0 : 1.0) * (static_cast<double>(i) + 0.25));
  }
  return values;
}

// Offsets into one buffer: the input, then the output.
struct RealOverlap {
  size_t in, out;
};
constexpr RealOverlap real_overlaps[] = {{0, 1}, {1, 0}, {0, 3}, {3, 0}, {0, 4}, {0, 5}, {6, 1}, {0, 0}};

template <class T>
void ExpectElementOrder(void (*form)(T*, T*, unsigned int, unsigned int, unsigned int), T (*rule)(T),
                        const char* name) {
  for (auto [in, out] : real_overlaps) {
    std::vector<T> buffer = Numbered<T>(32);
    std::vector<T> want = buffer;
    for (size_t i = 0; i < overlap_n; ++i) want[out + i] = rule(want[in + i]);
    form(buffer.data() + out, buffer.data() + in, 1, 1, overlap_n);
    for (size_t i = 0; i < buffer.size(); ++i) {
      ASSERT_TRUE(Matches(buffer[i], want[i])) << name << " from " << in << " to " << out << ", slot " << i;
    }
  }
}

// Offsets of inRe, inIm, outRe and outIm into one buffer.
struct SplitOverlap {
  size_t inRe, inIm, outRe, outIm;
};
constexpr SplitOverlap split_overlaps[] = {
    {0, 32, 1, 33},   // each output one element ahead of its input
    {1, 33, 0, 32},   // one behind
    {0, 32, 32, 0},   // the parts swapped: in place
    {0, 32, 3, 40},   // the real output three ahead
    {0, 10, 10, 20},  // the real output on the imaginary input, the imaginary output ten ahead of it
    {0, 21, 21, 0},   // swapped, in place again
    {4, 40, 40, 3},   // the imaginary output one behind the real input
};

template <class T>
void ExpectElementOrder(unsigned int (*form)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int),
                        void (*rule)(T, T, T*, T*), const char* name) {
  for (auto [inRe, inIm, outRe, outIm] : split_overlaps) {
    std::vector<T> buffer = Numbered<T>(64);
    std::vector<T> want = buffer;
    for (size_t i = 0; i < overlap_n; ++i) {
      T re, im;
      rule(want[inRe + i], want[inIm + i], &re, &im);
      want[outRe + i] = re;
      want[outIm + i] = im;
    }
    T* data = buffer.data();
    ASSERT_EQ(form(data + outRe, data + outIm, data + inRe, data + inIm, 1, 1, overlap_n), 0u);
    for (size_t i = 0; i < buffer.size(); ++i) {
      ASSERT_TRUE(Matches(buffer[i], want[i]))
          << name << " from " << inRe << ", " << inIm << " to " << outRe << ", " << outIm << ", slot " << i;
    }
  }
}

template <class T>
class SignBitOverlap : public testing::Test {};
using FloatTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(SignBitOverlap, FloatTypes);

TYPED_TEST(SignBitOverlap, GoesElementByElement) {
  using T = TypeParam;
  ExpectElementOrder<T>(Abs<T>, SignCleared<T>, "Abs");
  ExpectElementOrder<T>(Uminus<T>, SignFlipped<T>, "Uminus");
  ExpectElementOrder<T>(Uplus<T>, Copied<T>, "Uplus");
  ExpectElementOrder<T>(Conj<T>, Copied<T>, "Conj");
  ExpectElementOrder<T>(Conj<T>, Conjugated<T>, "Conj");
  ExpectElementOrder<T>(Uminus<T>, BothSignsFlipped<T>, "Uminus");
  ExpectElementOrder<T>(Uplus<T>, BothCopied<T>, "Uplus");
}

}  // namespace
}  // namespace ve::test

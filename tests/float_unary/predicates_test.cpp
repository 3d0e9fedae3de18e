// IsNaN, IsInf and IsFinite: every float and random doubles against the standard classification, the bit
// patterns the word tests single out, complex elements, and the integer and bool forms, which read nothing.
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "float_unary/every_float.h"
#include "support/layouts.h"
#include "support/rows.h"
#include "vecore/exported_types.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Each instance sweeps one FloatQuarter, so the parts of the range run and report as separate
// tests.
class PredicatesOfEveryFloat : public testing::TestWithParam<FloatQuarter> {};

TEST_P(PredicatesOfEveryFloat, AgreeWithTheStandardLibrary) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  // These are bytes and not vector<bool>, which packs its elements into bits and has no array of
  // bool to hand to a form. They live outside the lambda so that their storage is reused from one
  // batch to the next.
  std::vector<unsigned char> nan, infinite, finite;
  ExpectForEveryFloatIn(GetParam(), [&](std::vector<float>& x) -> testing::AssertionResult {
    const auto n = static_cast<unsigned int>(x.size());
    nan.resize(n);
    infinite.resize(n);
    finite.resize(n);
    // The cast relies on a bool taking one byte. The trailing arguments are the output stride, the
    // input stride and the count.
    IsNaN<float>(reinterpret_cast<bool*>(nan.data()), x.data(), 1, 1, n);
    IsInf<float>(reinterpret_cast<bool*>(infinite.data()), x.data(), 1, 1, n);
    IsFinite<float>(reinterpret_cast<bool*>(finite.data()), x.data(), 1, 1, n);
    for (size_t i = 0; i < n; ++i) {
      // Both sides are promoted to int, so a true answer has to be stored as exactly 1; a byte of
      // 255 would count as a mismatch.
      if (nan[i] != std::isnan(x[i]) || infinite[i] != std::isinf(x[i]) || finite[i] != std::isfinite(x[i])) {
        // The unary plus turns each byte into an int, which prints as a number instead of a raw
        // character. Returning here ends the batch at its first mismatch.
        return testing::AssertionFailure() << Describe(x[i]) << ": IsNaN " << +nan[i] << ", IsInf "
                                           << +infinite[i] << ", IsFinite " << +finite[i];
      }
    }
    return testing::AssertionSuccess();
  });
}

// The quarter's name becomes the suffix of the test name, so the names have to be distinct and
// made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Predicates, PredicatesOfEveryFloat, testing::ValuesIn(float_quarters),
                         [](const auto& quarter) { return std::string(quarter.param.name); });

// The seed is fixed, so each run sees the same 65536 values. Random bits alone are a thin test of
// the special classes: an exponent field of all ones turns up about once in 2048 draws, some 32
// times here, and an infinity practically never. The loop over the first 4096 entries puts such
// values in on purpose.
TEST(Predicates, AgreeWithTheStandardLibraryOnRandomDoubles) {
  std::mt19937_64 engine(16);
  std::vector<double> x(1 << 16);
  for (double& value : x) value = from_bits<double>(engine());
  // Every exponent field, with the low word sometimes zero and sometimes not.
  for (size_t i = 0; i < 4096; ++i) {
    // Each exponent field from 0 to 2047 comes up twice. For i below 2048 the mask keeps random
    // bits 32 to 51, the fraction bits of the high word; from 2048 on the fraction is zero. So i =
    // 2048 gives a zero, and i = 4095 gives field 2047 with no fraction, an infinity.
    const uint64_t bits = uint64_t{i % 2048} << 52 | (i >= 2048 ? 0 : engine() & 0xFFFFF00000000);
    // Every third entry is negative: 4095 is divisible by 3, so that infinity is -Inf, while the
    // zero at 2048 stays +0.
    x[i] = from_bits<double>(bits | (i % 3 == 0 ? sign_mask<double> : 0));
  }
  const auto n = static_cast<unsigned int>(x.size());
  bool nan[1 << 16], infinite[1 << 16], finite[1 << 16];
  IsNaN<double>(nan, x.data(), 1, 1, n);
  IsInf<double>(infinite, x.data(), 1, 1, n);
  IsFinite<double>(finite, x.data(), 1, 1, n);
  for (size_t i = 0; i < n; ++i) {
    // ASSERT ends the test at the first wrong element, so a broken form does not print thousands
    // of failures.
    ASSERT_EQ(nan[i], std::isnan(x[i])) << Describe(x[i]);
    ASSERT_EQ(infinite[i], std::isinf(x[i])) << Describe(x[i]);
    ASSERT_EQ(finite[i], std::isfinite(x[i])) << Describe(x[i]);
  }
}

// A row gives its argument as bits because a literal cannot spell a particular NaN fraction.
// Exactly one of the three flags is true in each row below.
template <class T>
struct ClassRow {
  Bits<T> bits;
  bool nan, infinite, finite;
  const char* note;
};

template <class T>
void ExpectClasses(const std::vector<ClassRow<T>>& rows) {
  for (const ClassRow<T>& row : rows) {
    T x = from_bits<T>(row.bits);
    // Each answer starts as the opposite of the wanted one, so a form that writes nothing fails.
    bool got[3] = {!row.nan, !row.infinite, !row.finite};
    IsNaN<T>(&got[0], &x, 1, 1, 1);
    IsInf<T>(&got[1], &x, 1, 1, 1);
    IsFinite<T>(&got[2], &x, 1, 1, 1);
    EXPECT_EQ(got[0], row.nan) << "IsNaN of " << Describe(x) << ": " << row.note;
    EXPECT_EQ(got[1], row.infinite) << "IsInf of " << Describe(x) << ": " << row.note;
    EXPECT_EQ(got[2], row.finite) << "IsFinite of " << Describe(x) << ": " << row.note;
  }
}

TEST(Predicates, TellTheBitPatternsApart) {
  // The element type is spelled out because it cannot be deduced from nested braces. 0x7F7FFFFF,
  // 0x7F800000 and 0x7F800001 are neighbours in three different classes, so a bound that is off by
  // one misjudges at least one of them.
  ExpectClasses<float>({{0x7F800001, true, false, false, "a NaN with the smallest fraction is no infinity"},
                        {0xFF800000, false, true, false, "-Inf"},
                        {0x7F800000, false, true, false, "+Inf"},
                        {0x7F7FFFFF, false, false, true, "the largest finite float"},
                        {0x00000001, false, false, true, "the smallest subnormal"},
                        {0xFFC00000, true, false, false, "the library NaN"},
                        {0x80000000, false, false, true, "-0"},
                        {0x00000000, false, false, true, "+0"}});
  // The first row shares its high word with +Inf and differs only in the low word, so a test of
  // the high word alone would call it infinite. The second row is the reverse: its low word is
  // zero and only the high word shows the NaN.
  ExpectClasses<double>({{0x7FF0000000000001, true, false, false, "high word 0x7FF00000, low word 1"},
                         {0x7FF0000100000000, true, false, false, "a NaN in the high word"},
                         {0xFFF0000000000000, false, true, false, "-Inf"},
                         {0x7FEFFFFFFFFFFFFF, false, false, true, "the largest finite double"},
                         {0x0000000000000001, false, false, true, "the smallest subnormal"},
                         {0x8000000000000000, false, false, true, "-0"}});
}

// A complex element is infinite or NaN if either part is, and finite only if both parts are.
// Unlike for reals, the classes overlap: one element can be both infinite and NaN.
TEST(Predicates, ClassifyComplexElements) {
  // The two orders put the deciding part second in both the IsInf and the IsNaN call, so a form
  // that looked only at the real part would fail.
  double nanInf[2] = {library_nan, inf}, infNaN[2] = {inf, library_nan};
  float oneNaN[2] = {1, static_cast<float>(nan_a)};
  // The split calls expect true, false and true in turn, so each of them has to overwrite what
  // result held before.
  bool result = false;
  IsInf<double>(&result, &nanInf[0], &nanInf[1], 1, 1, 1);
  EXPECT_TRUE(result) << "IsInf of (NaN, +Inf)";
  IsFinite<float>(&result, &oneNaN[0], &oneNaN[1], 1, 1, 1);
  EXPECT_FALSE(result) << "IsFinite of (1, NaN)";
  IsNaN<double>(&result, &infNaN[0], &infNaN[1], 1, 1, 1);
  EXPECT_TRUE(result) << "IsNaN of (+Inf, NaN)";
  ComplexInterleavedIsInf<double>(&result, nanInf, 1, 1, 1);
  EXPECT_TRUE(result) << "interleaved IsInf of (NaN, +Inf)";

  // The elements are (1, 2), (Inf, 0), (3, 4) and (5, NaN); the second fails by its real part and
  // the fourth by its imaginary part.
  float pairs[8] = {1, 2, INFINITY, 0, 3, 4, 5, NAN};
  bool finite[4] = {};
  // Strides and count are in complex elements, not floats: stride 1 and count 4 cover all eight
  // floats.
  ComplexInterleavedIsFinite<float>(finite, pairs, 1, 1, 4);
  EXPECT_EQ(std::vector<bool>(finite, finite + 4), (std::vector<bool>{true, false, true, false}));
  bool broadcast[3] = {false, false, false};
  // An input stride of 0 reads (1, 2) for each of the three outputs. With stride 1 the second
  // answer would be false.
  ComplexInterleavedIsFinite<float>(broadcast, pairs, 1, 0, 3);
  EXPECT_EQ(std::vector<bool>(broadcast, broadcast + 3), (std::vector<bool>{true, true, true}));
  bool last = false;
  // With an output stride of 0 the answers for elements 0, 1 and 2, which are true, false and
  // true, land in the same bool. The true of (3, 4) must be written after the false of (Inf, 0).
  ComplexInterleavedIsFinite<float>(&last, pairs, 0, 1, 3);
  EXPECT_TRUE(last) << "an output of stride 0 holds the last element's answer";
}

// The integer and bool forms write their constant and read neither input, which may be null or unreadable.
#define VE_TEST_CONSTANT_PREDICATES(T, ...)                                                              \
  {                                                                                                      \
    T* const nowhere = static_cast<T*>(UnreadableMemory());                                             \
    for (T* in : {static_cast<T*>(nullptr), nowhere}) {                                                  \
      bool out[6];                                                                                       \
      const auto expect = [&](const char* name, bool want) {                                             \
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(out[i], want) << name << "<" #T ">, element " << i;     \
        EXPECT_EQ(std::memcmp(&out[5], "\x55", 1), 0) << name << "<" #T "> wrote past n";               \
      };                                                                                                 \
      std::memset(out, 0x55, sizeof out);                                                                \
      IsNaN<T>(out, in, 1, 3, 5);                                                                        \
      expect("IsNaN", false);                                                                            \
      std::memset(out, 0x55, sizeof out);                                                                \
      IsInf<T>(out, in, in, 1, 3, 5);                                                                    \
      expect("split IsInf", false);                                                                      \
      std::memset(out, 0x55, sizeof out);                                                                \
      IsFinite<T>(out, in, 1, 0, 5);                                                                     \
      expect("IsFinite", true);                                                                          \
      std::memset(out, 0x55, sizeof out);                                                                \
      IsFinite<T>(out, in, in, 1, 1, 5);                                                                 \
      expect("split IsFinite", true);                                                                    \
      std::memset(out, 0x55, sizeof out);                                                                \
      IsNaN<T>(out, in, nullptr, 1, 1, 5);                                                               \
      expect("split IsNaN", false);                                                                      \
    }                                                                                                    \
  }

// The floating-point types are filtered out because their answer depends on the value, so their
// forms have to read the input. Outside a template the discarded branch is still compiled, so the
// block has to be valid for those types too.
#define VE_TEST_IF_INTEGER(T, ...) \
  if constexpr (!std::is_floating_point_v<T>) VE_TEST_CONSTANT_PREDICATES(T)

// Each type runs first with a null input and then with a pointer to unreadable memory, so a form
// that touched its input would crash instead of passing by luck.
TEST(Predicates, OfIntegersAndBoolsReadNoInput) { VE_ELEMENT_TYPES(VE_TEST_IF_INTEGER, VE_SEMICOLON, ); }

}  // namespace
}  // namespace ve::test

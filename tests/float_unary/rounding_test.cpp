// Ceil, Floor, Fix and Round over arrays: every float through the contiguous loop (the kernels) and the strided
// and interleaved loops (the bit-pattern rule inline) against the IEEE roundings, and the double edge cases.
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "float_unary/every_float.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

struct RoundingFamily {
  const char* id;
  const char* name;
  void (*real)(float*, float*, unsigned int, unsigned int, unsigned int);
  unsigned int (*split)(float*, float*, float*, float*, unsigned int, unsigned int, unsigned int);
  void (*interleaved)(float*, float*, unsigned int, unsigned int, unsigned int);
  float (*ieee)(float);  // roundToIntegral in the family's direction
};

const RoundingFamily rounding_families[] = {
    {"Ceil", "Ceil (towardPositive)", Ceil<float>, Ceil<float>, ComplexInterleavedCeil<float>, std::ceil},
    {"Floor", "Floor (towardNegative)", Floor<float>, Floor<float>, ComplexInterleavedFloor<float>, std::floor},
    {"Fix", "Fix (towardZero)", Fix<float>, Fix<float>, ComplexInterleavedFix<float>, std::trunc},
    {"Round", "Round (tiesToAway)", Round<float>, Round<float>, ComplexInterleavedRound<float>, std::round},
};

void PrintTo(const RoundingFamily& family, std::ostream* out) { *out << family.name; }

class EveryFloat : public testing::TestWithParam<std::tuple<RoundingFamily, FloatQuarter>> {};

// Each pattern goes through the contiguous real form (the kernels) and the strided one (output stride 2, the
// rule inline on the bits); both must give the IEEE result. Chunks whose bits all match are done at once: only
// NaNs may differ in their bits.
TEST_P(EveryFloat, RoundsAsIeeeInBothLoops) {
  VE_SKIP_UNLESS_EVERY_FLOAT();
  const auto& [family, quarter] = GetParam();
  std::vector<float> want, contiguous, strided;
  ExpectForEveryFloatIn(quarter, [&](std::vector<float>& x) -> testing::AssertionResult {
    const auto n = static_cast<unsigned int>(x.size());
    want.resize(n);
    contiguous.resize(n);
    strided.resize(2 * n);
    for (size_t i = 0; i < n; ++i) want[i] = family.ieee(x[i]);
    family.real(contiguous.data(), x.data(), 1, 1, n);
    family.real(strided.data(), x.data(), 2, 1, n);
    for (size_t i = 0; i < n; ++i) strided[i] = strided[2 * i];
    for (auto [loop, got] : {std::pair{"contiguous", &contiguous}, {"strided", &strided}}) {
      if (std::memcmp(got->data(), want.data(), n * sizeof(float)) == 0) continue;
      for (size_t i = 0; i < n; ++i) {
        if (!SameOrBothNaN((*got)[i], want[i])) {
          return testing::AssertionFailure() << family.name << ", " << loop << " loop, of " << Describe(x[i])
                                             << ": got " << Describe((*got)[i]) << ", want " << Describe(want[i]);
        }
      }
    }
    return testing::AssertionSuccess();
  });
}

INSTANTIATE_TEST_SUITE_P(Rounding, EveryFloat,
                         testing::Combine(testing::ValuesIn(rounding_families), testing::ValuesIn(float_quarters)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param).id) + std::get<1>(param.param).name;
                         });

// A rounding export through its contiguous loop (n = 2, the same value twice) and its strided loop, which must
// agree; a row's argument is rounded, and its result is the rounded value.
template <class T>
RowFunction<T> BothLoops(void (*real)(T*, T*, unsigned int, unsigned int, unsigned int)) {
  return [real](const std::vector<double>& arguments) {
    T in[2] = {static_cast<T>(arguments.at(0)), static_cast<T>(arguments.at(0))};
    T contiguous[2] = {}, strided = 0;
    real(contiguous, in, 1, 1, 2);
    real(&strided, in, 1, 0, 1);
    EXPECT_EQ(to_bits(contiguous[0]), to_bits(strided)) << "the two loops differ";
    return std::vector<T>{contiguous[0]};
  };
}

TEST(Rounding, GivesTheEdgeCases) {
  constexpr double below_half = 0.49999999999999994;  // 0x3FDFFFFFFFFFFFFF
  const Rows ceil = {
      {{-0.5}, {-0.0}, "a result in (-1, 0) is -0"}, {{-0.0}, {-0.0}, ""}, {{0.25}, {1}, ""},
      {{-1.5}, {-1}, ""}, {{0x1p52 + 1}, {0x1p52 + 1}, "beyond 2^52 unchanged"},
      {{-inf}, {-inf}, ""}, {{nan_a}, {any_nan}, ""}};
  const Rows floor = {
      {{0.25}, {0.0}, ""}, {{0.0}, {0.0}, ""}, {{-0.0}, {-0.0}, ""}, {{-0.25}, {-1}, ""},
      {{0x1p52 + 1}, {0x1p52 + 1}, ""}, {{inf}, {inf}, ""}, {{nan_a}, {any_nan}, ""}};
  const Rows fix = {
      {{-2.7}, {-2}, ""}, {{2.7}, {2}, ""}, {{-0.3}, {-0.0}, "a negative value in (-1, 0) goes to -0"},
      {{0.3}, {0.0}, ""}, {{-0.0}, {-0.0}, ""}, {{0x1p52 + 1}, {0x1p52 + 1}, ""}, {{nan_a}, {any_nan}, ""}};
  const Rows round = {
      {{0.5}, {1}, ""}, {{-0.5}, {-1}, ""}, {{1.5}, {2}, ""}, {{2.5}, {3}, "halves away from zero"},
      {{-2.5}, {-3}, ""}, {{-0.3}, {-0.0}, ""},
      {{below_half}, {0.0}, "x + 0.5 would round up to 1"},
      {{0x1p52 - 0.5}, {0x1p52}, "x + 0.5 is exact here, but the half must go away from zero"},
      {{0x1p52 - 1.5}, {0x1p52 - 1}, ""},
      {{0x1p52 + 1}, {0x1p52 + 1}, ""}, {{-inf}, {-inf}, ""}, {{nan_a}, {any_nan}, ""}};
  ExpectRows("Ceil<double>", BothLoops<double>(Ceil<double>), ceil);
  ExpectRows("Floor<double>", BothLoops<double>(Floor<double>), floor);
  ExpectRows("Fix<double>", BothLoops<double>(Fix<double>), fix);
  ExpectRows("Round<double>", BothLoops<double>(Round<double>), round);
  // 2^23 + 1 is whole in float and unchanged by all four.
  const Rows whole_float = {{{0x1p23 + 1}, {0x1p23 + 1}, ""}, {{-0x1p23 - 1}, {-0x1p23 - 1}, ""}};
  for (const RoundingFamily& family : rounding_families) {
    ExpectRows(std::string(family.id) + "<float>", BothLoops<float>(family.real), whole_float);
  }
}

// (-0.5, 0.5) through the split and interleaved forms of each family, float and double.
template <class T>
void ExpectComplexEdgeCase(unsigned int (*split)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int),
                           void (*interleaved)(T*, T*, unsigned int, unsigned int, unsigned int), double re,
                           double im, const char* name) {
  T inRe = static_cast<T>(-0.5), inIm = static_cast<T>(0.5), outRe = 7, outIm = 7;
  T pair[2] = {inRe, inIm}, outPair[2] = {7, 7};
  EXPECT_EQ(split(&outRe, &outIm, &inRe, &inIm, 1, 1, 1), 0u);
  interleaved(outPair, pair, 1, 1, 1);
  for (auto [got, want] : {std::pair{outRe, re}, {outIm, im}, {outPair[0], re}, {outPair[1], im}}) {
    EXPECT_TRUE(Matches(got, Want(want))) << name;
  }
}

TEST(Rounding, RoundsEachPartOfAComplexValue) {
  ExpectComplexEdgeCase<double>(Ceil<double>, ComplexInterleavedCeil<double>, -0.0, 1, "Ceil");
  ExpectComplexEdgeCase<double>(Floor<double>, ComplexInterleavedFloor<double>, -1, 0.0, "Floor");
  ExpectComplexEdgeCase<double>(Fix<double>, ComplexInterleavedFix<double>, -0.0, 0.0, "Fix");
  ExpectComplexEdgeCase<double>(Round<double>, ComplexInterleavedRound<double>, -1, 1, "Round");
  ExpectComplexEdgeCase<float>(Ceil<float>, ComplexInterleavedCeil<float>, -0.0, 1, "Ceil");
  ExpectComplexEdgeCase<float>(Floor<float>, ComplexInterleavedFloor<float>, -1, 0.0, "Floor");
  ExpectComplexEdgeCase<float>(Fix<float>, ComplexInterleavedFix<float>, -0.0, 0.0, "Fix");
  ExpectComplexEdgeCase<float>(Round<float>, ComplexInterleavedRound<float>, -1, 1, "Round");
}

}  // namespace
}  // namespace ve::test

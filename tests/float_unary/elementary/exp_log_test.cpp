// Exp, Expm1 and the logarithms over arrays: the domain exit, special values of each form, and complex
// arguments whose length is subnormal.
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "float_unary/elementary/log2.h"
#include "float_unary/unary_forms.h"
#include "scalar/log.h"

namespace ve::test {
namespace {

// ---- The domain exit

constexpr double kept = 77;  // what the caller had in an output slot

// Placeholders in the inputs of a row: the highest value below the domain and the lowest one in it.
constexpr double outside = -1001;
// These two numbers are only markers: ExpectDomainExits compares each input with them by == and
// puts in the value that suits the form and the type under test. No row may use either number as
// an ordinary input.
constexpr double edge = -1002;

// One call of a form and what it must leave behind. left is the return value, the number of
// elements not done, counted from the failing one: with {1, outside, 4} and n = 3 the element at
// index 1 fails, so left is 3 - 1 = 2.
struct ExitRow {
  std::vector<double> in;
  unsigned int inStride, outStride, n;
  unsigned int left;
  std::vector<int> out;  // each output slot: the input slot whose result it holds, or -1 if it is kept
  const char* note;
};

// With output stride 0 every result goes to slot 0, so only the last one written can be seen. For
// {1, 2, outside, 4} that is the result of in[1], and 4 - 2 = 2 elements are left. A row with an
// input stride of 0 reads in[0] for all three elements.
const ExitRow exit_rows[] = {
    {{1, 2, 4}, 1, 1, 3, 0, {0, 1, 2}, "no element fails"},
    {{outside, 2, 4}, 1, 1, 3, 3, {-1, -1, -1}, "the first fails: nothing is written"},
    {{1, outside, 4}, 1, 1, 3, 2, {0, -1, -1}, "the middle one fails"},
    {{1, 2, outside}, 1, 1, 3, 1, {0, 1, -1}, "the last one fails"},
    {{1, outside, outside}, 1, 1, 3, 2, {0, -1, -1}, "the first that fails counts"},
    {{edge, nan_a, -nan_a, 3}, 1, 1, 4, 0, {0, 1, 2, 3}, "the edge of the domain and both NaNs pass"},
    {{-inf, 1}, 1, 1, 2, 2, {-1, -1}, "-Inf fails"},
    {{outside}, 0, 1, 3, 3, {-1, -1, -1}, "a broadcast input that fails"},
    {{2}, 0, 1, 3, 0, {0, 0, 0}, "a broadcast input that passes"},
    {{1, 2, 4}, 1, 0, 3, 0, {2}, "output stride 0: the last result"},
    {{1, 2, outside, 4}, 1, 0, 4, 2, {1}, "output stride 0: the last result before the exit"},
    {{1, 9, 2, 9, outside}, 2, 2, 3, 1, {0, -1, 2, -1, -1}, "strides 2: the gaps are left alone"},
    {{outside}, 1, 1, 0, 0, {-1}, "n = 0"},
};

// Runs each row through form: the real form, or a split form whose outIm is null, with inIm null or pointing
// to memory that must not be read.
template <class T>
void ExpectDomainExits(const Export<T, T>& form, const KernelPair& kernel, T outsideValue, T edgeValue,
                       std::type_identity_t<T*> inIm) {
  // The expected value comes from the scalar kernel in the same type, so a row needs to name only
  // the input behind each slot and not a result for each logarithm.
  const auto rule = [&kernel](T x) {
    if constexpr (is_float<T>) {
      return kernel.forFloat({x})[0];
    } else {
      return kernel.forDouble({x})[0];
    }
  };
  for (const auto& [inputs, inStride, outStride, n, left, from, note] : exit_rows) {
    SCOPED_TRACE(form.name + (inIm ? ", inIm unreadable: " : ": ") + note);
    std::vector<T> in;
    for (double x : inputs) {
      // The markers are replaced before any cast to T, because the nearest value below a domain
      // differs between float and double.
      in.push_back(x == outside ? outsideValue : x == edge ? edgeValue : static_cast<T>(x));
    }
    // The size comes from the row's list and not from n, so that gaps, slots past the exit and the
    // single slot of the n = 0 row are checked as well.
    std::vector<T> out(from.size(), T{kept});
    EXPECT_EQ(form.call({{{out.data(), nullptr, outStride}}, {{in.data(), inIm, inStride}}, n}), left);
    for (size_t slot = 0; slot < out.size(); ++slot) {
      // A slot marked -1 must still hold 77. This catches a form that writes the failing element,
      // an element after it or a gap between strides.
      EXPECT_TRUE(Matches(out[slot], from[slot] < 0 ? T{kept} : rule(in[from[slot]]))) << "slot " << slot;
    }
  }
}

// The fixture holds no state; it exists so that the typed test runs once for float and once for
// double.
template <class T>
class LogarithmExit : public testing::Test {};
using FloatTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(LogarithmExit, FloatTypes);

TYPED_TEST(LogarithmExit, StopsAtTheFirstInputOutsideTheDomain) {
  using T = TypeParam;
  // The negative subnormal of least magnitude is the closest value below 0. A domain test that
  // flushed subnormals to zero would let it pass, while -0.0, the edge value used with it,
  // compares equal to 0 and must pass.
  const T belowZero = -std::numeric_limits<T>::denorm_min();
  const T belowMinusOne = std::nextafter(T{-1}, T{-2});
  // Each entry pairs the two forms of one logarithm with the kernel that gives their results and
  // the two values that replace the markers. Log1p takes the logarithm of 1 + x, so its domain
  // starts at -1 where that of the others starts at 0.
  const struct {
    UnaryFamily real, split;
    KernelPair rule;
    T outside, edge;
  } logarithms[] = {
      {UNARY_REAL_FORM(Log), NULL_OUT_IM_SPLIT_FORM(Log), KERNEL(LogKernel), belowZero, T{-0.0}},
      {UNARY_REAL_FORM(Log10), NULL_OUT_IM_SPLIT_FORM(Log10), KERNEL(Log10Kernel), belowZero, T{-0.0}},
      {UNARY_REAL_FORM(Log2), NULL_OUT_IM_SPLIT_FORM(Log2), KERNEL(Log2Kernel), belowZero, T{-0.0}},
      {UNARY_REAL_FORM(Log1p), NULL_OUT_IM_SPLIT_FORM(Log1p), KERNEL(Log1pKernel), belowMinusOne, T{-1}},
  };
  // The split form gets this pointer as inIm while outIm is null. The result must be the same as
  // with a null inIm, so a form that loads the imaginary part, even without using it, fails here.
  T* unreadable = static_cast<T*>(UnreadableMemory());
  for (const auto& [real, split, rule, outsideValue, edgeValue] : logarithms) {
    ExpectDomainExits(std::get<Export<T, T>>(real), rule, outsideValue, edgeValue, nullptr);
    ExpectDomainExits(std::get<Export<T, T>>(split), rule, outsideValue, edgeValue, nullptr);
    ExpectDomainExits(std::get<Export<T, T>>(split), rule, outsideValue, edgeValue, unreadable);
  }
}

// ---- Special values of each form

TEST(ExpArrays, SpecialValues) {
  // 1000 overflows in double too, where the largest finite result is near an argument of 709.78.
  // The NaN rows differ on purpose: Exp answers with library_nan, whereas Expm1 below hands nan_a
  // back.
  ExpectFamily(UNARY_REAL_FORM(Exp),
               {{{0}, {1}}, {{-inf}, {0}}, {{inf}, {inf}}, {{1000}, {inf}}, {{nan_a}, {library_nan}}});
  ExpectFamily(UNARY_REAL_FORM(Expm1),
               {{{-inf}, {-1}}, {{-0.0}, {-0.0}}, {{inf}, {inf}}, {{nan_a}, {nan_a}}});
  // The split and the interleaved form share one table, since only the place of the real and
  // imaginary parts differs between them.
  for (const UnaryFamily& exp : {UNARY_SPLIT_FORM(Exp), INTERLEAVED_FORM(ComplexInterleavedExp)}) {
    ExpectFamily(exp, {
        {{-inf, 1}, {0, 0}},
        {{0, -0.0}, {1, 0}},
        {{1, 0.5}, {about(std::exp(1) * std::cos(0.5)), about(std::exp(1) * std::sin(0.5))}},
    });
  }
  // The input is real, so the imaginary part must be +0 in each row, even beside a NaN real part.
  ExpectFamily(RC_FORM(ComplexInterleavedExpRC),
               {{{-0.0}, {1, 0}}, {{-inf}, {0, 0}}, {{nan_a}, {library_nan, 0}}});
  // For 1e-20 + 1e-20i, computing e^x cos y and then subtracting 1 would give 0, because 1e-20 is
  // far less than half a unit in the last place of 1. The rows therefore fail if the real part is
  // formed that way.
  ExpectFamily(UNARY_SPLIT_FORM(Expm1), {
      {{1e-20, -0.0}, {1e-20, 0}, "a real argument: the real kernel and +0"},
      {{1e-20, 1e-20}, {about(1e-20), about(1e-20)}, "refined: the real part does not cancel to 0"},
      {{-inf, 1}, {-1, 0}},
  });
}

TEST(LogArrays, SpecialValues) {
  // Both zeros give -Inf and are not a domain exit, so a call with -0.0 runs to its end.
  ExpectFamily(UNARY_REAL_FORM(Log), {{{1}, {0}}, {{-0.0}, {-inf}}, {{0}, {-inf}}, {{inf}, {inf}}});
  ExpectFamily(UNARY_REAL_FORM(Log10), {{{100}, {2}}, {{-0.0}, {-inf}}, {{inf}, {inf}}});
  ExpectFamily(UNARY_REAL_FORM(Log1p), {{{-1}, {-inf}}, {{-0.0}, {-0.0}}, {{inf}, {inf}}});
  ExpectFamily(UNARY_REAL_FORM(Log2), {
      {{8}, {3}},
      {{1}, {0}},
      {{0.5}, {-1}},
      {{inf}, {inf}},
      {{nan_a}, {nan_a}, "a NaN comes back unchanged"},
  });
  // The smallest subnormal differs by type, so these rows run for one type each: 2^-1074 would
  // become 0 as a float and give -Inf. The result must be the exact integer exponent.
  ExpectForm(std::get<Export<float, float>>(UNARY_REAL_FORM(Log2)), {{{0x1p-149}, {-149}}});
  ExpectForm(std::get<Export<double, double>>(UNARY_REAL_FORM(Log2)), {{{0x1p-1074}, {-1074}}});

  // On the negative axis the sign of a zero imaginary part chooses the side of the branch cut:
  // (-1, +0) gives +pi and (-1, -0) gives -pi. Code that tests the imaginary part only with == 0
  // loses this difference.
  for (const UnaryFamily& log : {UNARY_SPLIT_FORM(Log), INTERLEAVED_FORM(ComplexInterleavedLog)}) {
    ExpectFamily(log, {{{-1, 0}, {0, pi}}, {{-1, -0.0}, {0, -pi}}, {{0, -1}, {0, about(-pi / 2)}}});
  }
  ExpectFamily(UNARY_SPLIT_FORM(Log), {{{-1, none}, {0, pi}, "a null inIm: (x, +0)"}});
  ExpectFamily(RC_FORM(ComplexInterleavedLogRC), {{{-1}, {0, pi}}, {{-0.0}, {-inf, 0}}, {{1}, {0, 0}}});
  // For x = -3, 1 + x is -2, so the result is ln 2 with the angle pi. The real form stops at the
  // same input, as the domain exit test above shows for values below -1.
  ExpectFamily(UNARY_SPLIT_FORM(Log1p), {
      {{-3, none}, {about(std::log(2)), pi}, "below -1 the split form gives the complex value"},
      {{-1, none}, {-inf, 0}},
      {{nan_a, none}, {nan_a, 0}},
  });
}

// The angle of the negative real axis from the constants of each type: pi / ln 10 and pi / ln 2.
TEST(LogArrays, NegativeAxisInOtherBases) {
  // The first argument only carries the type; its value is not used. The float constants widen to
  // double without change, so one signature serves both types.
  const auto negativeAxis = [](auto type, double piOverLn10, double piOverLn2) {
    using T = decltype(type);
    const auto form = [](const UnaryFamily& family) { return std::get<Export<T, T>>(family); };
    for (const UnaryFamily& log10 : {UNARY_SPLIT_FORM(Log10), INTERLEAVED_FORM(ComplexInterleavedLog10)}) {
      // -100 has length 100 and angle pi, which gives log10 100 = 2 and pi / ln 10. With -0.0 as
      // the imaginary part the angle changes sign.
      ExpectForm(form(log10), {{{-100, 0}, {2, piOverLn10}}, {{-1, -0.0}, {0, -piOverLn10}}});
    }
    ExpectForm(form(RC_FORM(ComplexInterleavedLog10RC)), {{{-100}, {2, piOverLn10}}, {{-0.0}, {-inf, 0}}});
    // A null inIm counts as +0, so -8 gives log2 8 = 3 and the positive angle. On the positive
    // axis the -0.0 is dropped: the imaginary result for 4 is +0.
    ExpectForm(form(UNARY_SPLIT_FORM(Log2)), {{{-8, none}, {3, piOverLn2}}, {{4, -0.0}, {2, 0}}});
  };
  negativeAxis(float{}, from_bits<float>(0x3FAEA3E3), from_bits<float>(0x40910918));
  negativeAxis(double{}, from_bits<double>(0x3FF5D47C4CB2FBA0), from_bits<double>(0x40122123045B5DEC));
}

// A length below the smallest normal carries few bits of its own: the parts are scaled up first.
TEST(LogArrays, SubnormalLength) {
  using Parts = std::vector<double>;
  // unit is the smallest subnormal of the type, so -4 and 2 units are exact and the length,
  // sqrt(20) units, is still subnormal. Squaring the parts without scaling would underflow to 0.
  const auto expect = [](auto type, double unit, const Parts& log, const Parts& log10, const Parts& log2) {
    using T = decltype(type);
    const auto form = [](const UnaryFamily& family) { return std::get<Export<T, T>>(family); };
    const std::vector<double> z = {-4 * unit, 2 * unit};
    for (const UnaryFamily& family : {UNARY_SPLIT_FORM(Log), INTERLEAVED_FORM(ComplexInterleavedLog)}) {
      ExpectForm(form(family), {{z, {about(log[0]), about(log[1])}}});
    }
    for (const UnaryFamily& family : {UNARY_SPLIT_FORM(Log10), INTERLEAVED_FORM(ComplexInterleavedLog10)}) {
      ExpectForm(form(family), {{z, {about(log10[0]), about(log10[1])}}});
    }
    ExpectForm(form(UNARY_SPLIT_FORM(Log2)), {{z, {about(log2[0]), about(log2[1])}}});
  };
  // This is pi - atan(2 / 4). Scaling both parts by the same factor leaves it unchanged, so float
  // and double share it, and the other bases divide it by ln 10 or ln 2: 2.677945 / 2.302585 =
  // 1.163017.
  constexpr double angle = 2.677945044588987;  // of (-4, 2)
  // The real parts follow from the length: log2 sqrt(20) = 2.160964, and 2.160964 - 149 =
  // -146.839036. The double row has -1074 in place of -149.
  expect(float{}, 0x1p-149, {-101.78106376665485, angle}, {-44.20295435610121, 1.1630167557051545},
         {-146.83903595255632, 3.8634580356017056});
  expect(double{}, 0x1p-1074, {-742.9422057846042, angle}, {-322.65570034528383, 1.1630167557051545},
         {-1071.8390359525563, 3.8634580356017056});
}

}  // namespace
}  // namespace ve::test

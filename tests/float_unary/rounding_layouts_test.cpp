// The rounding, sign, square root, pow2, frexp and class predicate exports against their element rules, bit
// for bit, in every layout of the harness.
#include <cmath>
#include <optional>

#include "float_unary/unary_layout_case.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_power.h"
#include "scalar/power.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace ve::test {
namespace {

// Pairs exports with element rules, one Case for each form, and leaves it to the parameterized
// EveryUnaryLayout suite to run them. Kernels serve directly as rules where their signature fits,
// while small adapters give the real roundings and the power kernels the signature a form needs.
// Frexp goes its own way: its expected contents are built in snapshots before the call and
// compared after it. The class predicates take a third path, through ExpectRuleInEveryLayout, with
// rules made from standard library calls instead of kernels.
template <class T, auto Round>
void RoundParts(T re, T im, T* outRe, T* outIm) {
  *outRe = Round(re);
  *outIm = Round(im);
}

// Each part is rounded without regard to the other, so (-0.5, 0.5) becomes (-0, 1). The wrapper
// fixes the kernel and leaves T as the one template parameter, like the real kernels that KERNEL
// is also given.
template <class T>
void ComplexCeilOf(T re, T im, T* outRe, T* outIm) {
  RoundParts<T, CeilKernel<T>>(re, im, outRe, outIm);
}
// Both parts go down: (-0.5, 0.5) becomes (-1, 0).
template <class T>
void ComplexFloorOf(T re, T im, T* outRe, T* outIm) {
  RoundParts<T, FloorKernel<T>>(re, im, outRe, outIm);
}
// Both parts go toward zero and a negative part keeps its sign: (-0.5, 0.5) becomes (-0, 0).
template <class T>
void ComplexFixOf(T re, T im, T* outRe, T* outIm) {
  RoundParts<T, FixKernel<T>>(re, im, outRe, outIm);
}
// Halves go away from zero in each part: (-0.5, 0.5) becomes (-1, 1).
template <class T>
void ComplexRoundOf(T re, T im, T* outRe, T* outIm) {
  RoundParts<T, RoundKernel<T>>(re, im, outRe, outIm);
}

// The split and interleaved forms of a rounding share one rule, so they are also held to the same
// bits as each other.
INSTANTIATE_TEST_SUITE_P(
    Rounding, EveryUnaryLayout,
    testing::Values(Case{UNARY_REAL_FORM(Ceil), KERNEL(CeilKernel)},
                    Case{UNARY_SPLIT_FORM(Ceil), KERNEL(ComplexCeilOf)},
                    Case{INTERLEAVED_FORM(ComplexInterleavedCeil), KERNEL(ComplexCeilOf)},
                    Case{UNARY_REAL_FORM(Floor), KERNEL(FloorKernel)},
                    Case{UNARY_SPLIT_FORM(Floor), KERNEL(ComplexFloorOf)},
                    Case{INTERLEAVED_FORM(ComplexInterleavedFloor), KERNEL(ComplexFloorOf)},
                    Case{UNARY_REAL_FORM(Fix), KERNEL(FixKernel)},
                    Case{UNARY_SPLIT_FORM(Fix), KERNEL(ComplexFixOf)},
                    Case{INTERLEAVED_FORM(ComplexInterleavedFix), KERNEL(ComplexFixOf)},
                    Case{UNARY_REAL_FORM(Round), KERNEL(RoundKernel)},
                    Case{UNARY_SPLIT_FORM(Round), KERNEL(ComplexRoundOf)},
                    Case{INTERLEAVED_FORM(ComplexInterleavedRound), KERNEL(ComplexRoundOf)}));

// The real Sign writes a NaN lane of its vector path with all bits set, where the element rule keeps the input
// NaN: the library NaN, the only NaN among the harness's values. Here that pattern is read back as the library
// NaN, so that every layout still checks all other results and every slot; sign_test.cpp checks which
// elements get which NaN.
#define VE_TEST_SIGN_MEMBER(T, ...)                                                               \
  Export<T, T>::Of<Storage::Real, Storage::Real>(                                                 \
      "Sign<" #T ">", [](T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) { \
        Sign<T>(out, in, outStride, inStride, n);                                                 \
        for (size_t i = 0; i < n; ++i) {                                                          \
          T& result = out[i * outStride];                                                         \
          if (to_bits(result) == ~Bits<T>{0}) result = static_cast<T>(library_nan);               \
        }                                                                                         \
      })

// Fixes the base at 2, so Pow2 must agree to the last bit with the general power kernel, not
// merely come close to it.
template <class T>
T Pow2Of(T x) {
  return PowerKernel(T{2}, x);
}
// The base is the complex number (2, +0); the element supplies both parts of the exponent.
template <class T>
void ComplexPow2Of(T re, T im, T* outRe, T* outIm) {
  ComplexPowerKernel(T{2}, T{0}, re, im, outRe, outIm);
}

// The 0.0 stands with the two Sqrt forms that stop at the first input below zero. The complex Sqrt
// forms have a root for such inputs, so they carry std::nullopt or nothing there.
INSTANTIATE_TEST_SUITE_P(
    SignSqrtPow2, EveryUnaryLayout,
    testing::Values(Case{UnaryFamily(VE_FLOAT_TYPES(VE_TEST_SIGN_MEMBER, VE_COMMA)), KERNEL(SignKernel)},
                    Case{UNARY_SPLIT_FORM(Sign), KERNEL(ComplexSignKernel)},
                    Case{INTERLEAVED_FORM(ComplexInterleavedSign), KERNEL(ComplexSignKernel)},
                    Case{UNARY_REAL_FORM(Sqrt), KERNEL(SqrtKernel), 0.0},
                    Case{NULL_OUT_IM_SPLIT_FORM(Sqrt), KERNEL(SqrtKernel), 0.0, true},
                    Case{UNARY_SPLIT_FORM(Sqrt), KERNEL(ComplexSqrtKernel), std::nullopt, true},
                    Case{INTERLEAVED_FORM(ComplexInterleavedSqrt), KERNEL(ComplexSqrtKernel)},
                    Case{RC_FORM(ComplexInterleavedSqrtRC), KERNEL(ComplexSqrtKernel)},
                    Case{UNARY_REAL_FORM(Pow2), KERNEL(Pow2Of)},
                    Case{UNARY_SPLIT_FORM(Pow2), KERNEL(ComplexPow2Of)}));

// ---- Frexp: two outputs of different types, which the harness's exports do not take; the same layouts by
// hand on its arrays: every stride from 0 to 3 for each array, the mantissa over the input, the arrays against
// unreadable pages, and every slot outside the written elements kept.

template <class T>
void ExpectFrexpInEveryLayout() {
  using harness::Placement;
  using harness::TestArray;
  // One combination to run. The three strides are independent, except in place, where the mantissa
  // and the input walk the same array.
  struct FrexpLayout {
    unsigned int mantissaStride, exponentStride, inStride;
    Placement placement;
    bool inPlace;
  };
  std::vector<FrexpLayout> layouts;
  // The code holds three base-4 digits, one for each stride. Code 27 is 01 10 11 in binary:
  // mantissa stride 3, exponent stride 2, input stride 1. The top digit needs no mask because code
  // stays below 64.
  for (unsigned int code = 0; code < 64; ++code) {
    for (Placement placement :
         {Placement::Heap, Placement::EndsAtUnreadablePage, Placement::StartsAfterUnreadablePage}) {
      layouts.push_back({code & 3, code >> 2 & 3, code >> 4, placement, false});
    }
  }
  // In place, the mantissa stride equals the input stride, so element i is written exactly where
  // it was read.
  for (unsigned int stride : {1, 2}) layouts.push_back({stride, 1, stride, Placement::Heap, true});

  Arguments<T> mantissaValues(1), inputValues(2);
  Arguments<int> exponentValues(3);
  Frexp<T>(nullptr, nullptr, nullptr, 1, 1, 1, 0);  // n = 0 touches nothing
  for (const FrexpLayout& layout : layouts) {
    // 16 / sizeof(T) is how many elements fill 16 bytes: 4 floats or 2 doubles.
    for (unsigned int n : harness::FewLengths(16 / sizeof(T))) {
      TestArray<T> mantissas(Storage::Real, true, layout.mantissaStride, n, 0, 0, layout.placement, 0,
                             mantissaValues);
      TestArray<int> exponents(Storage::Real, true, layout.exponentStride, n, 0, 0, layout.placement, 2,
                               exponentValues);
      TestArray<T> inputs(Storage::Real, true, layout.inStride, n, 0, 0, layout.placement, 4, inputValues);
      // In place, out is the input array itself, so the expected mantissas start from the input's
      // contents and the separate mantissa array is not passed to Frexp.
      TestArray<T>& out = layout.inPlace ? inputs : mantissas;
      const harness::Snapshot<T> inputsBefore = inputs.Contents();
      // The expected contents begin as a copy of what the arrays hold now. With stride 3 the
      // results land in slots 0, 3, 6 and so on, and the slots between must come back as copied
      // here.
      harness::Snapshot<T> wantMantissas = out.Contents();
      harness::Snapshot<int> wantExponents = exponents.Contents();
      // This loop must come before the call: in place, Frexp overwrites the inputs that the rule
      // reads here.
      for (size_t i = 0; i < n; ++i) {
        int exponent = 0;
        const T mantissa = FrexpKernel(inputs.At(i).re, &exponent);
        // With output stride 0 the elements share one slot, so the last one is what the snapshot
        // ends up holding.
        out.Write(wantMantissas, i, {mantissa});
        exponents.Write(wantExponents, i, {exponent});
      }
      const std::string text = "Frexp<" + std::string(is_float<T> ? "float" : "double") + ">, n " +
                               std::to_string(n) + ", strides " + std::to_string(layout.mantissaStride) + " " +
                               std::to_string(layout.exponentStride) + " " + std::to_string(layout.inStride) +
                               (layout.inPlace ? ", mantissa over the input" : "") + ", placement " +
                               std::to_string(static_cast<int>(layout.placement));
      // Set before the call because a stray access to an unreadable page would end the run inside
      // Frexp, before an assertion could print the text.
      harness::SetCaseForFaultReport(text);
      Frexp<T>(out.Argument(0).re, exponents.Argument(0).re, inputs.Argument(0).re, layout.mantissaStride,
               layout.exponentStride, layout.inStride, n);
      ASSERT_TRUE(harness::SameContents("mantissa", out.Contents(), wantMantissas)) << text;
      ASSERT_TRUE(harness::SameContents("exponent", exponents.Contents(), wantExponents)) << text;
      // In place, the input has become the mantissa output, which was compared above and is meant
      // to change.
      if (!layout.inPlace) {
        ASSERT_TRUE(harness::SameContents("input", inputs.Contents(), inputsBefore)) << text;
      }
    }
  }
}

// A failed ASSERT_TRUE returns only from the instantiation it is in, so the double run still takes
// place after a float failure.
TEST(FrexpLayouts, FollowTheElementRule) {
  ExpectFrexpInEveryLayout<float>();
  ExpectFrexpInEveryLayout<double>();
}

// ---- The class predicates of every element type: real, split and (float and double) interleaved forms. The
// reference is the standard library's classification; an integer or bool gives the constant.

template <class T>
bool IsNaNOf(T x) {
  // For integer and bool types the if constexpr discards the library call, leaving just the
  // constant.
  if constexpr (std::floating_point<T>) return std::isnan(x);
  return false;
}
template <class T>
bool IsInfOf(T x) {
  if constexpr (std::floating_point<T>) return std::isinf(x);
  return false;
}
// The constant is true here, unlike in the two rules above, since an integer or bool has no
// infinity or NaN.
template <class T>
bool IsFiniteOf(T x) {
  if constexpr (std::floating_point<T>) return std::isfinite(x);
  return true;
}

// A real element comes as (x, +0), which leaves every answer as that of x.
template <class T>
ElementRule<bool, T> PredicateRule(bool (*test)(T), bool bothParts) {
  // NaN and infinity need one part, finiteness needs both: (NaN, 1) is NaN because one test holds,
  // and not finite because one fails. The lambda captures by value, as it outlives the parameters
  // of this function.
  return [test, bothParts](Element<T> x) -> std::optional<Element<bool>> {
    return Element<bool>{bothParts ? test(x.re) && test(x.im) : test(x.re) || test(x.im)};
  };
}

// The generic lambda passes on whatever arguments it gets, so one macro serves the real and split
// forms although their argument lists differ; overload resolution on Name<T> picks the form.
#define VE_TEST_PREDICATE_EXPORT(Name, T, In)                                                   \
  Export<bool, T>::Of<Storage::Real, Storage::In>(#Name "<" #T "> " #In, [](auto... arguments) { \
    return Name<T>(arguments...);                                                               \
  })

// The last argument of PredicateRule must follow the predicate: false for IsNaN and IsInf, true
// for IsFinite. The final statement has no semicolon because the list macro is handed the
// separator.
#define VE_TEST_PREDICATES_OF(T, ...)                                                                       \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsNaN, T, Real), PredicateRule<T>(IsNaNOf<T>, false));   \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsNaN, T, Split), PredicateRule<T>(IsNaNOf<T>, false));  \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsInf, T, Real), PredicateRule<T>(IsInfOf<T>, false));   \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsInf, T, Split), PredicateRule<T>(IsInfOf<T>, false));  \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsFinite, T, Real), PredicateRule<T>(IsFiniteOf<T>, true)); \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(IsFinite, T, Split), PredicateRule<T>(IsFiniteOf<T>, true))

// Kept apart from the macro above because it runs over the float types alone and the interleaved
// exports have names of their own.
#define VE_TEST_INTERLEAVED_PREDICATES_OF(T, ...)                                        \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(ComplexInterleavedIsNaN, T, Interleaved), \
                          PredicateRule<T>(IsNaNOf<T>, false));                          \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(ComplexInterleavedIsInf, T, Interleaved), \
                          PredicateRule<T>(IsInfOf<T>, false));                          \
  ExpectRuleInEveryLayout(VE_TEST_PREDICATE_EXPORT(ComplexInterleavedIsFinite, T, Interleaved), \
                          PredicateRule<T>(IsFiniteOf<T>, true))

TEST(PredicateLayouts, FollowTheElementRules) {
  VE_ELEMENT_TYPES(VE_TEST_PREDICATES_OF, VE_SEMICOLON, );
  VE_FLOAT_TYPES(VE_TEST_INTERLEAVED_PREDICATES_OF, VE_SEMICOLON, );
}

}  // namespace
}  // namespace ve::test

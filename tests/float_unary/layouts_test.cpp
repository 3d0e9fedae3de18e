// Every one-operand export against its element rule, bit for bit, over strides, alignments, in place, real
// inputs of the split forms and lengths.
#include "float_unary/forms.h"
#include "float_unary/sign_bit_rules.h"
#include "float_unary/unary_forms.h"
#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/log2.h"
#include "scalar/circular.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/exp.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "float_unary/unary_layout_case.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// A case holds a tuple of forms, one for each element type it covers. The generic lambda deduces T
// from the form's own Export<T, T>, and ElementRuleOf<T> picks the matching half of the case's
// kernel pair, so a float form is never judged by the double kernel.
TEST_P(EveryUnaryLayout, FollowsTheElementRule) {
  const Case& c = GetParam();
  const auto expect = [&c]<class T>(const Export<T, T>& form) {
    // The flag goes on as a number, 1 or 0. Only rows of split forms set it, since those are the
    // forms that can be called with a null inIm.
    ExpectRuleInEveryLayout(form, ElementRuleOf<T>(c), c.alsoRealInput ? 1 : 0);
  };
  // The fold over the comma operator checks the forms one after another in tuple order.
  std::apply([&](const auto&... forms) { (expect(forms), ...); }, c.family);
}

// ---- The forms on a rule of their own that has every call form: the square, with a domain exit below -8

struct SquareRule {
  // Results are compared bit for bit, so this has to round exactly as SquareOf does.
  static auto Real(auto x) { return x * x; }
  static auto RealPacked(auto x) { return x * x; }
  // re and im arrive by value, so writing outRe first cannot disturb outIm even when the outputs
  // overlay the inputs. For (3, 2) the parts are 9 - 4 = 5 and (3 + 3) * 2 = 12.
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re * re - im * im;
    *outIm = (re + re) * im;
  }
  // The pack takes the two parts and the two output pointers alike and passes them on, so the
  // packed path gives the same bits as Complex.
  static void ComplexPacked(auto... parts) { Complex(parts...); }
  // A complex element gives one real result: (3, 4) gives 9 + 16 = 25, with no root taken.
  static auto RealOfComplex(auto re, auto im) { return re * re + im * im; }
  // The comparison is strict: -8 itself is squared to 64, while -9 leaves the domain. A NaN
  // compares false and so never leaves it. The bound must agree with the -8 in the rows of the
  // Frame suite.
  static bool LeavesRealDomain(auto x) { return x < -8; }
};

// The same without the domain exit and the packed forms.
struct PlainSquareRule {
  static auto Real(auto x) { return x * x; }
  // Forwarding to SquareRule keeps the arithmetic in one place, so ComplexSquareOf can judge the
  // split forms of both rules.
  static void Complex(auto... parts) { SquareRule::Complex(parts...); }
};

// The form macros below take a template with a single type parameter, so the alias fixes both type
// arguments of the adapter to the same T.
template <class T>
using SquareFtor = MixedPrecisionAdapter<SquareRule, T, T>;
template <class T>
using PlainSquareFtor = MixedPrecisionAdapter<PlainSquareRule, T, T>;

VE_DEFINE_UNARY_REAL_FORM(PackedSquare, SquareFtor);
VE_DEFINE_UNARY_REAL_FORM(PlainSquare, PlainSquareFtor);
// This shares its functor with PackedSquare, yet only this form is expected to stop below -8:
// PackedSquare has no bound in its row and must turn -9 into 81.
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(SquareAboveMinusEight, SquareFtor);
// The split form is an overload of the real form above, under the same name. The suite therefore
// lists the name three times: as a real form, as a split form with a null outIm, and as a split
// form with both outputs.
VE_DEFINE_UNARY_SPLIT_FORM(SquareAboveMinusEight, SquareFtor);
VE_DEFINE_UNARY_SPLIT_FORM(PlainSquare, PlainSquareFtor);
VE_DEFINE_COMPLEX_TO_REAL_SPLIT_FORM(SquaredMagnitude, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquare, ComplexToComplex, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquaredMagnitude, ComplexToReal, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquareRC, RealToComplex, SquareFtor);
// Both RC forms read real elements and write complex ones, but this one is judged by the real rule
// and the one above by the complex rule. The two need not agree in the sign of a zero: for -3 with
// an imaginary part of +0, (re + re) * im is -6 * 0 = -0.
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedRealSquareRC, RealRuleToComplex, SquareFtor);

// The expected values are computed apart from SquareRule, so a change to the rule shows up as a
// mismatch instead of moving both sides together.
template <class T>
T SquareOf(T x) {
  return x * x;
}
// The order of operations is part of the expectation. In double, re = 1e308 and im = 1e-10 make re
// + re overflow to infinity, whereas 2 * (re * im) would give about 2e298.
template <class T>
void ComplexSquareOf(T re, T im, T* outRe, T* outIm) {
  *outRe = re * re - im * im;
  *outIm = (re + re) * im;
}
template <class T>
T SquaredMagnitudeOf(T re, T im) {
  return re * re + im * im;
}

// The third value of a row is the lower edge of the real domain and the fourth asks for real input
// as well; nullopt fills the third place where only the fourth matters. The edge belongs to calls
// with a real result: with an outIm, SquareAboveMinusEight has a complex answer for -9 too and
// must not stop.
INSTANTIATE_TEST_SUITE_P(
    Frame, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(PackedSquare), KERNEL(SquareOf)},
        Case{UNARY_REAL_FORM(PlainSquare), KERNEL(SquareOf)},
        Case{UNARY_REAL_FORM(SquareAboveMinusEight), KERNEL(SquareOf), -8},
        Case{NULL_OUT_IM_SPLIT_FORM(SquareAboveMinusEight), KERNEL(SquareOf), -8, true},
        Case{UNARY_SPLIT_FORM(SquareAboveMinusEight), KERNEL(ComplexSquareOf), std::nullopt, true},
        Case{UNARY_SPLIT_FORM(PlainSquare), KERNEL(ComplexSquareOf)},
        Case{COMPLEX_TO_REAL_SPLIT_FORM(SquaredMagnitude), KERNEL(SquaredMagnitudeOf)},
        Case{INTERLEAVED_FORM(InterleavedSquare), KERNEL(ComplexSquareOf)},
        Case{COMPLEX_TO_REAL_INTERLEAVED_FORM(InterleavedSquaredMagnitude), KERNEL(SquaredMagnitudeOf)},
        Case{RC_FORM(InterleavedSquareRC), KERNEL(ComplexSquareOf), std::nullopt, false},
        Case{RC_FORM(InterleavedRealSquareRC), KERNEL(SquareOf)}));

// ---- The exports

INSTANTIATE_TEST_SUITE_P(
    SignBit, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Abs), KERNEL(SignCleared)},
        Case{COMPLEX_TO_REAL_SPLIT_FORM(Abs), KERNEL(HypotKernel)},
        Case{COMPLEX_TO_REAL_INTERLEAVED_FORM(ComplexInterleavedAbs), KERNEL(HypotKernel)},
        Case{UNARY_REAL_FORM(Conj), KERNEL(Copied)},
        Case{UNARY_SPLIT_FORM(Conj), KERNEL(Conjugated)},
        Case{INTERLEAVED_FORM(ComplexInterleavedConj), KERNEL(Conjugated)},
        Case{RC_FORM(ComplexInterleavedConjRC), KERNEL(Copied)},
        Case{UNARY_REAL_FORM(Uminus), KERNEL(SignFlipped)},
        Case{UNARY_SPLIT_FORM(Uminus), KERNEL(BothSignsFlipped)},
        Case{UNARY_REAL_FORM(Uplus), KERNEL(Copied)},
        Case{UNARY_SPLIT_FORM(Uplus), KERNEL(BothCopied)}));

// The logarithms stop below 0, and Log1p below -1, because it takes the logarithm of 1 + x. An RC
// form of a logarithm needs the complex kernel, since a negative real has a logarithm with a
// nonzero imaginary part; the exponential of a real is real, so ExpRC is judged by the real
// kernel.
INSTANTIATE_TEST_SUITE_P(
    ExpLog, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Exp), KERNEL(ExpKernel)},
        Case{UNARY_SPLIT_FORM(Exp), KERNEL(ComplexExpKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedExp), KERNEL(ComplexExpKernel)},
        Case{RC_FORM(ComplexInterleavedExpRC), KERNEL(ExpKernel)},
        Case{UNARY_REAL_FORM(Expm1), KERNEL(Expm1Kernel)},
        Case{UNARY_SPLIT_FORM(Expm1), KERNEL(ComplexExpm1Kernel)},
        Case{UNARY_REAL_FORM(Log), KERNEL(LogKernel), 0},
        Case{NULL_OUT_IM_SPLIT_FORM(Log), KERNEL(LogKernel), 0, true},
        Case{UNARY_SPLIT_FORM(Log), KERNEL(ComplexLogKernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedLog), KERNEL(ComplexLogKernel)},
        Case{RC_FORM(ComplexInterleavedLogRC), KERNEL(ComplexLogKernel)},
        Case{UNARY_REAL_FORM(Log10), KERNEL(Log10Kernel), 0},
        Case{NULL_OUT_IM_SPLIT_FORM(Log10), KERNEL(Log10Kernel), 0, true},
        Case{UNARY_SPLIT_FORM(Log10), KERNEL(ComplexLog10Kernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedLog10), KERNEL(ComplexLog10Kernel)},
        Case{RC_FORM(ComplexInterleavedLog10RC), KERNEL(ComplexLog10Kernel)},
        Case{UNARY_REAL_FORM(Log1p), KERNEL(Log1pKernel), -1},
        Case{NULL_OUT_IM_SPLIT_FORM(Log1p), KERNEL(Log1pKernel), -1, true},
        Case{UNARY_SPLIT_FORM(Log1p), KERNEL(ComplexLog1pKernel), std::nullopt, true},
        Case{UNARY_REAL_FORM(Log2), KERNEL(Log2Kernel), 0},
        Case{NULL_OUT_IM_SPLIT_FORM(Log2), KERNEL(Log2Kernel), 0, true},
        Case{UNARY_SPLIT_FORM(Log2), KERNEL(ComplexLog2Kernel), std::nullopt, true}));

// No row has an edge, because these functions have a real value for every finite real argument.
// For the same reason the RC forms are judged by the real kernels.
INSTANTIATE_TEST_SUITE_P(
    Circular, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Cos), KERNEL(CosKernel)},
        Case{UNARY_SPLIT_FORM(Cos), KERNEL(ComplexCosKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedCos), KERNEL(ComplexCosKernel)},
        Case{RC_FORM(ComplexInterleavedCosRC), KERNEL(CosKernel)},
        Case{UNARY_REAL_FORM(Sin), KERNEL(SinKernel)},
        Case{UNARY_SPLIT_FORM(Sin), KERNEL(ComplexSinKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedSin), KERNEL(ComplexSinKernel)},
        Case{RC_FORM(ComplexInterleavedSinRC), KERNEL(SinKernel)},
        Case{UNARY_REAL_FORM(Tan), KERNEL(TanKernel)},
        Case{UNARY_SPLIT_FORM(Tan), KERNEL(ComplexTanKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedTan), KERNEL(ComplexTanKernel)},
        Case{RC_FORM(ComplexInterleavedTanRC), KERNEL(TanKernel)}));

// ---- Exports with two outputs: the sine and the cosine

struct TwoOutputCase {
  TwoOutputFamily family;
  KernelPair rule;  // two results (sine, cosine) for real outputs, else the two parts of each
};

// GoogleTest finds this by argument-dependent lookup and prints it for the parameter. It reads the
// name of the family's first form, so a family must not be empty.
void PrintTo(const TwoOutputCase& c, std::ostream* out) { *out << std::get<0>(c.family).name; }

using EveryTwoOutputLayout = testing::TestWithParam<TwoOutputCase>;

TEST_P(EveryTwoOutputLayout, FollowsTheElementRule) {
  const TwoOutputCase& c = GetParam();
  const auto expect = [&c]<class T>(const ExportWithOutputs<2, T, T>& form) {
    // The optional is always filled: sine and cosine have no domain exit, so no element may stop
    // these forms.
    const RuleWithOutputs<2, T, T> rule = [&c](Element<T> x) -> std::optional<Results<2, T>> {
      const std::vector<T> r = RunRule(c.rule, x);
      // RunRule returns the results as one flat list. Two values are a real sine and a real
      // cosine, so x = 0 gives {0, 1}. Any other size is read as four values, the two parts of the
      // sine and then those of the cosine, so a rule used here must give two or four.
      if (r.size() == 2) return Results<2, T>{Element<T>{r[0]}, Element<T>{r[1]}};
      return Results<2, T>{Element<T>{r[0], r[1]}, Element<T>{r[2], r[3]}};
    };
    ExpectRuleInEveryLayout(form, rule);
  };
  std::apply([&](const auto&... forms) { (expect(forms), ...); }, c.family);
}

// The RC row reads real input but writes complex pairs, so it takes the complex kernel with its
// four results; SinCosKernel would yield only two and describe real outputs.
INSTANTIATE_TEST_SUITE_P(
    SinCos, EveryTwoOutputLayout,
    testing::Values(
        TwoOutputCase{TWO_OUTPUT_FAMILY(SinCos, Real, Real), KERNEL(SinCosKernel)},
        TwoOutputCase{TWO_OUTPUT_FAMILY(SinCos, Split, Split), KERNEL(ComplexSinCosKernel)},
        TwoOutputCase{TWO_OUTPUT_FAMILY(ComplexInterleavedSinCos, Interleaved, Interleaved),
                      KERNEL(ComplexSinCosKernel)},
        TwoOutputCase{TWO_OUTPUT_FAMILY(ComplexInterleavedSinCosRC, Interleaved, Real),
                      KERNEL(ComplexSinCosKernel)}));

}  // namespace
}  // namespace ve::test

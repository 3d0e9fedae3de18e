// Every one-operand export against its element rule, bit for bit, over strides, alignments, in place, real
// inputs of the split forms and lengths.
#include "float_unary/forms.h"
#include "float_unary/unary_layouts.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {
namespace {

TEST_P(EveryUnaryLayout, FollowsTheElementRule) {
  const Case& c = GetParam();
  const auto expect = [&c]<class T>(const Export<T, T>& form) {
    ExpectRuleInEveryLayout(form, ElementRuleOf<T>(c), c.alsoRealInput ? 1 : 0);
  };
  std::apply([&](const auto&... forms) { (expect(forms), ...); }, c.family);
}

// ---- The forms on a rule of their own that has every call form: the square, with a domain exit below -8

struct SquareRule {
  static auto Real(auto x) { return x * x; }
  static auto RealPacked(auto x) { return x * x; }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re * re - im * im;
    *outIm = (re + re) * im;
  }
  static void ComplexPacked(auto... parts) { Complex(parts...); }
  static auto RealOfComplex(auto re, auto im) { return re * re + im * im; }
  static bool LeavesRealDomain(auto x) { return x < -8; }
};

// The same without the domain exit and the packed forms.
struct PlainSquareRule {
  static auto Real(auto x) { return x * x; }
  static void Complex(auto... parts) { SquareRule::Complex(parts...); }
};

template <class T>
using SquareFtor = MixedPrecisionAdapter<SquareRule, T, T>;
template <class T>
using PlainSquareFtor = MixedPrecisionAdapter<PlainSquareRule, T, T>;

VE_DEFINE_UNARY_REAL_FORM(PackedSquare, SquareFtor);
VE_DEFINE_UNARY_REAL_FORM(PlainSquare, PlainSquareFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(SquareAboveMinusEight, SquareFtor);
VE_DEFINE_UNARY_SPLIT_FORM(SquareAboveMinusEight, SquareFtor);
VE_DEFINE_UNARY_SPLIT_FORM(PlainSquare, PlainSquareFtor);
VE_DEFINE_COMPLEX_TO_REAL_SPLIT_FORM(SquaredMagnitude, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquare, ComplexToComplex, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquaredMagnitude, ComplexToReal, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedSquareRC, RealToComplex, SquareFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(InterleavedRealSquareRC, RealRuleToComplex, SquareFtor);

template <class T>
T SquareOf(T x) {
  return x * x;
}
template <class T>
void ComplexSquareOf(T re, T im, T* outRe, T* outIm) {
  *outRe = re * re - im * im;
  *outIm = (re + re) * im;
}
template <class T>
T SquaredMagnitudeOf(T re, T im) {
  return re * re + im * im;
}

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

}  // namespace
}  // namespace ve::test

// Abs, Conj, Uminus and Uplus: the sign bit cleared or inverted, or the value copied, with every other bit
// kept, NaNs included. The magnitude of a complex value is its hypot; the conjugate's imaginary part is the
// subtraction 0 - im, so that both zeros give +0 and a NaN stays as it is.
//
// The contiguous real loops of Abs and Uminus and the split ones of Conj and Uminus run on whole vectors,
// which give the same bits; the copies are left to the element loop, unrolled by four.
#include "float_unary/forms.h"
#include "scalar/hypot.h"

namespace ve {
namespace {

struct AbsRule {
  static auto Real(auto x) { return ClearSign(x); }
  static auto RealPacked(auto x) { return ClearSign(x); }
  static auto RealOfComplex(auto re, auto im) { return HypotKernel(re, im); }
};

struct ConjRule {
  static auto Real(auto x) { return x; }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re;
    *outIm = 0 - im;
  }
  static void ComplexPacked(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re;
    *outIm = decltype(im)::Broadcast(0) - im;
  }
};

struct UminusRule {
  static auto Real(auto x) { return FlipSign(x); }
  static auto RealPacked(auto x) { return FlipSign(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = FlipSign(re);
    *outIm = FlipSign(im);
  }
  static void ComplexPacked(auto... parts) { Complex(parts...); }
};

struct UplusRule {
  static auto Real(auto x) { return x; }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re;
    *outIm = im;
  }
};

template <class T>
using AbsFtor = MixedPrecisionAdapter<AbsRule, T, T>;
template <class T>
using ConjFtor = MixedPrecisionAdapter<ConjRule, T, T>;
template <class T>
using UminusFtor = MixedPrecisionAdapter<UminusRule, T, T>;
template <class T>
using UplusFtor = MixedPrecisionAdapter<UplusRule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Abs, AbsFtor);
VE_DEFINE_UNARY_REAL_FORM(Conj, ConjFtor);
VE_DEFINE_UNARY_REAL_FORM(Uminus, UminusFtor);
VE_DEFINE_UNARY_REAL_FORM(Uplus, UplusFtor);

VE_DEFINE_COMPLEX_TO_REAL_SPLIT_FORM(Abs, AbsFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Conj, ConjFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Uminus, UminusFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Uplus, UplusFtor);

VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAbs, ComplexToReal, AbsFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedConj, ComplexToComplex, ConjFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedConjRC, RealRuleToComplex, ConjFtor);

}  // namespace ve

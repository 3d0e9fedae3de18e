// Sqrt: the correctly rounded square root of x + 0, so that -0 gives +0. A float is widened to double and its
// double root rounded once to float, which is the correctly rounded float root. A negative real input leaves
// the real numbers: the real form stops there; the complex forms give the principal root.
#include "float_unary/forms.h"
#include "scalar/complex_elementary.h"

namespace ve {
namespace {

struct SqrtRule {
  static auto Real(auto x) { return SqrtKernel(Widen(x)); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSqrtKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return x < 0; }
};

template <class T>
using SqrtFtor = MixedPrecisionAdapter<SqrtRule, T, T>;

}  // namespace

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Sqrt, SqrtFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Sqrt, SqrtFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSqrt, ComplexToComplex, SqrtFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSqrtRC, RealToComplex, SqrtFtor);

}  // namespace ve

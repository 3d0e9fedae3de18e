// The inverse circular functions over arrays. Every value is one of the scalar kernels; the complex atan is
// the complex atanh of i z turned back by a right angle (in the kernel).
#include "float_unary/forms.h"
#include "scalar/circular.h"
#include "scalar/complex_inverse.h"

namespace ve {
namespace {

// The real results leave the real numbers beyond +-1; a NaN stays.
struct AcosRule {
  static auto Real(auto x) { return AcosKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAcosKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) > 1; }
};

struct AsinRule {
  static auto Real(auto x) { return AsinKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAsinKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) > 1; }
};

// atan z = -i atanh(i z): a zero im gives (atan re, +0), any other the turned complex atanh.
struct AtanRule {
  static auto Real(auto x) { return AtanKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAtanKernel(re, im, outRe, outIm); }
};

template <class T>
using AcosFtor = MixedPrecisionAdapter<AcosRule, T, T>;
template <class T>
using AsinFtor = MixedPrecisionAdapter<AsinRule, T, T>;
template <class T>
using AtanFtor = MixedPrecisionAdapter<AtanRule, T, T>;

}  // namespace

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Acos, AcosFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acos, AcosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcos, ComplexToComplex, AcosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcosRC, RealToComplex, AcosFtor);

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Asin, AsinFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Asin, AsinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsin, ComplexToComplex, AsinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsinRC, RealToComplex, AsinFtor);

VE_DEFINE_UNARY_REAL_FORM(Atan, AtanFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Atan, AtanFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtan, ComplexToComplex, AtanFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtanRC, RealRuleToComplex, AtanFtor);

}  // namespace ve

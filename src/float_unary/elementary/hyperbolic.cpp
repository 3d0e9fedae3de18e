// The hyperbolic functions and their inverses over arrays. Every value is one of the scalar kernels; the
// complex asinh is the complex asin of i z turned back by a right angle (in the kernel).
#include "scalar/hyperbolic.h"
#include "float_unary/forms.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_inverse.h"

namespace ve {
namespace {

// cosh(re + i im) = cosh re cos im + i sinh re sin im; a zero im gives (cosh re, +0).
struct CoshRule {
  static auto Real(auto x) { return CoshKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCoshKernel(re, im, outRe, outIm); }
};

// sinh(re + i im) = sinh re cos im + i cosh re sin im; a zero im gives (sinh re, +0).
struct SinhRule {
  static auto Real(auto x) { return SinhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSinhKernel(re, im, outRe, outIm); }
};

struct TanhRule {
  static auto Real(auto x) { return TanhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexTanhKernel(re, im, outRe, outIm); }
};

// The real result leaves the real numbers below 1; a NaN stays.
struct AcoshRule {
  static auto Real(auto x) { return AcoshKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAcoshKernel(re, im, outRe, outIm);
  }
  static bool LeavesRealDomain(auto x) { return x < 1; }
};

// asinh z = -i asin(i z): a zero im gives (asinh re, +0), any other the turned complex asin.
struct AsinhRule {
  static auto Real(auto x) { return AsinhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAsinhKernel(re, im, outRe, outIm);
  }
};

// The real result leaves the real numbers beyond +-1; +-1 give +-Inf and a NaN stays.
struct AtanhRule {
  static auto Real(auto x) { return AtanhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAtanhKernel(re, im, outRe, outIm);
  }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) > 1; }
};

template <class T>
using CoshFtor = MixedPrecisionAdapter<CoshRule, T, T>;
template <class T>
using SinhFtor = MixedPrecisionAdapter<SinhRule, T, T>;
template <class T>
using TanhFtor = MixedPrecisionAdapter<TanhRule, T, T>;
template <class T>
using AcoshFtor = MixedPrecisionAdapter<AcoshRule, T, T>;
template <class T>
using AsinhFtor = MixedPrecisionAdapter<AsinhRule, T, T>;
template <class T>
using AtanhFtor = MixedPrecisionAdapter<AtanhRule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Cosh, CoshFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Cosh, CoshFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedCosh, ComplexToComplex, CoshFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedCoshRC, RealRuleToComplex, CoshFtor);

VE_DEFINE_UNARY_REAL_FORM(Sinh, SinhFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Sinh, SinhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSinh, ComplexToComplex, SinhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSinhRC, RealRuleToComplex, SinhFtor);

VE_DEFINE_UNARY_REAL_FORM(Tanh, TanhFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Tanh, TanhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedTanh, ComplexToComplex, TanhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedTanhRC, RealRuleToComplex, TanhFtor);

// The RC form gives (acosh x, +0) from 1 on and for a NaN, through the complex kernel's real path.
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Acosh, AcoshFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acosh, AcoshFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcosh, ComplexToComplex, AcoshFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcoshRC, RealToComplex, AcoshFtor);

VE_DEFINE_UNARY_REAL_FORM(Asinh, AsinhFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Asinh, AsinhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsinh, ComplexToComplex, AsinhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsinhRC, RealRuleToComplex, AsinhFtor);

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Atanh, AtanhFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Atanh, AtanhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtanh, ComplexToComplex, AtanhFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtanhRC, RealToComplex, AtanhFtor);

}  // namespace ve

// The circular functions of an angle in degrees over arrays, real and split complex: CosD, SinD, TanD and
// their reciprocals CotD, CscD, SecD. None leaves the real numbers, so none has a domain exit; the split
// forms read their inputs through const pointers.
//
// Method of the complex kernels: the addition theorems, with the degree kernels of the real part and the
// hyperbolic kernels of the imaginary part in radians; the tangent as (t + i tanh) / (1 - i t tanh) by
// Smith's division, and the reciprocals by the complex reciprocal rule.
#include "float_unary/elementary/degree_circular.h"

#include "float_unary/elementary/complex_reciprocal_kernels.h"
#include "float_unary/elementary/degree_reduction.h"
#include "float_unary/forms.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/hyperbolic.h"

namespace ve {
namespace {

// hyperbolic * circular, where circular may be an exact zero of a degree kernel (at a multiple of 90) and
// hyperbolic the cosh or sinh of a finite im, which may have overflowed: the true product is then a zero,
// with the sign of the product of the signs, where 0 * Inf would give NaN.
template <class T>
inline T HyperbolicTimesCircular(T hyperbolic, T circular, T im) {
  if (circular == 0 && IsFiniteValue(im)) return circular * CopySign<T>(1, hyperbolic);
  return hyperbolic * circular;
}

}  // namespace

template <class T>
VE_KERNEL void ComplexCosDKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, CosDKernel(re), 0);
  const T c = CosDKernel(re);
  const T s = SinDKernel(re);
  const T t = DegToRad(im);
  StoreComplex(outRe, outIm, HyperbolicTimesCircular(CoshKernel(t), c, im),
               FlipSign(HyperbolicTimesCircular(SinhKernel(t), s, im)));
}

template <class T>
VE_KERNEL void ComplexSinDKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, SinDKernel(re), 0);
  const T s = SinDKernel(re);
  const T c = CosDKernel(re);
  const T t = DegToRad(im);
  StoreComplex(outRe, outIm, HyperbolicTimesCircular(CoshKernel(t), s, im),
               HyperbolicTimesCircular(SinhKernel(t), c, im));
}

// The division by 1 + i d, d = -(t h), takes the cases of Smith's division: d zero, |d| below, equal to and
// above 1 (or NaN). At an odd multiple of 90 t is infinite and a finite im gives the quotient's limit i / h,
// with the real part t (1 - h^2) / (1 + t^2 h^2) tends to: the zero with the sign of t.
template <class T>
VE_KERNEL void ComplexTanDKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, TanDKernel(re), 0);
  const T t = TanDKernel(re);
  const T h = TanhKernel(DegToRad(im));
  if (IsInfValue(t) && IsFiniteValue(im)) return StoreComplex(outRe, outIm, CopySign<T>(0, t), 1 / h);
  ComplexDivide<T>(t, h, 1, FlipSign(t * h), outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexCotDKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, TanDKernel<T>, ComplexTanDKernel<T>);
}

template <class T>
VE_KERNEL void ComplexCscDKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, SinDKernel<T>, ComplexSinDKernel<T>);
}

template <class T>
VE_KERNEL void ComplexSecDKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, CosDKernel<T>, ComplexCosDKernel<T>);
}

VE_INSTANTIATE_KERNEL(ComplexCosDKernel);
VE_INSTANTIATE_KERNEL(ComplexSinDKernel);
VE_INSTANTIATE_KERNEL(ComplexTanDKernel);
VE_INSTANTIATE_KERNEL(ComplexCotDKernel);
VE_INSTANTIATE_KERNEL(ComplexCscDKernel);
VE_INSTANTIATE_KERNEL(ComplexSecDKernel);

namespace {

struct CosDRule {
  static auto Real(auto x) { return CosDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCosDKernel(re, im, outRe, outIm); }
};

struct SinDRule {
  static auto Real(auto x) { return SinDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSinDKernel(re, im, outRe, outIm); }
};

struct TanDRule {
  static auto Real(auto x) { return TanDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexTanDKernel(re, im, outRe, outIm); }
};

// One division of 1 by the value in T.
struct CotDRule {
  static auto Real(auto x) { return 1 / TanDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCotDKernel(re, im, outRe, outIm); }
};

struct CscDRule {
  static auto Real(auto x) { return 1 / SinDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCscDKernel(re, im, outRe, outIm); }
};

struct SecDRule {
  static auto Real(auto x) { return 1 / CosDKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSecDKernel(re, im, outRe, outIm); }
};

template <class T>
using CosDFtor = MixedPrecisionAdapter<CosDRule, T, T>;
template <class T>
using SinDFtor = MixedPrecisionAdapter<SinDRule, T, T>;
template <class T>
using TanDFtor = MixedPrecisionAdapter<TanDRule, T, T>;
template <class T>
using CotDFtor = MixedPrecisionAdapter<CotDRule, T, T>;
template <class T>
using CscDFtor = MixedPrecisionAdapter<CscDRule, T, T>;
template <class T>
using SecDFtor = MixedPrecisionAdapter<SecDRule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(CosD, CosDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(CosD, CosDFtor);
VE_DEFINE_UNARY_REAL_FORM(SinD, SinDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(SinD, SinDFtor);
VE_DEFINE_UNARY_REAL_FORM(TanD, TanDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(TanD, TanDFtor);
VE_DEFINE_UNARY_REAL_FORM(CotD, CotDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(CotD, CotDFtor);
VE_DEFINE_UNARY_REAL_FORM(CscD, CscDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(CscD, CscDFtor);
VE_DEFINE_UNARY_REAL_FORM(SecD, SecDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(SecD, SecDFtor);

}  // namespace ve

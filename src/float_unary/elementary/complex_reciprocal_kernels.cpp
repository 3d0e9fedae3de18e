// Method: a zero imaginary part (either sign) takes the real kernel and one division, (1 / f(re), +0).
// Otherwise the complex forward kernel gives w, and ComplexReciprocal gives 1 / w by Smith's division, so
// no part of w is squared; parts of equal size, two infinities included, have a case of their own.
//
// Special cases:
//   (x, +-0)        -> (1 / f(x), +0): zeros of f give infinities with the sign of the zero
//   w with Im 0     -> (1 / Re w, +0)
//   w with Re 0     -> (+0, -1 / Im w), also when Im w is NaN
//   |Re w| = |Im w| -> signed halves over |Re w|: zeros for two infinities
// Error over z with both parts in [1/8, 8) in size, each part in ulps of itself (cot and coth: of |result|,
// since the tangents' small part carries the rounding of the large one near tan z = +-i):
//              cot   coth  csc   csch  sec   sech
//   float      3.8   3.9   6.0   6.1   6.2   5.7
//   double     4.3   4.4   6.0   6.3   6.0   5.9
#include "float_unary/elementary/complex_reciprocal_kernels.h"

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_circular.h"
#include "scalar/hyperbolic.h"

namespace ve {

template <class T>
VE_KERNEL void ComplexCotKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, TanKernel<T>, ComplexTanKernel<T>);
}

template <class T>
VE_KERNEL void ComplexCothKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, TanhKernel<T>, ComplexTanhKernel<T>);
}

template <class T>
VE_KERNEL void ComplexCscKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, SinKernel<T>, ComplexSinKernel<T>);
}

template <class T>
VE_KERNEL void ComplexCschKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, SinhKernel<T>, ComplexSinhKernel<T>);
}

template <class T>
VE_KERNEL void ComplexSecKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, CosKernel<T>, ComplexCosKernel<T>);
}

template <class T>
VE_KERNEL void ComplexSechKernel(T re, T im, T* outRe, T* outIm) {
  ReciprocalOfFunction(re, im, outRe, outIm, CoshKernel<T>, ComplexCoshKernel<T>);
}

VE_INSTANTIATE_KERNEL(ComplexCotKernel);
VE_INSTANTIATE_KERNEL(ComplexCothKernel);
VE_INSTANTIATE_KERNEL(ComplexCscKernel);
VE_INSTANTIATE_KERNEL(ComplexCschKernel);
VE_INSTANTIATE_KERNEL(ComplexSecKernel);
VE_INSTANTIATE_KERNEL(ComplexSechKernel);

}  // namespace ve

// Method: w = 1 / z by ComplexReciprocal (Smith's division; a zero real part of z gives Re w = +0), then the
// inverse kernel on w. acot and acsch take (atan(1 / re), +0) and (asinh(1 / re), +0) straight away for a
// zero imaginary part; on w they are atanh and asin turned by a right angle (ComplexAtanKernel,
// ComplexAsinhKernel).
//
// Special cases:
//   (+-0, +-0)           -> the inverse kernel at (+-Inf, +0)
//   two equal infinities -> the inverse kernel at (+-0, +-0)
//   a NaN part           -> what the inverse kernel gives for the NaN parts of w
// Error over z with both parts in [1/8, 8) in size, each part in ulps of itself:
//              acot  acoth acsc  acsch asec  asech
//   float      5.6   4.5   4.9   6.0   4.7   4.7
//   double     5.3   5.0   5.1   5.1   4.6   4.6
#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_inverse.h"
#include "scalar/hyperbolic.h"

namespace ve {

template <class T>
VE_KERNEL void ComplexAcotKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, AtanKernel(1 / re), 0);
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAtanKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAcothKernel(T re, T im, T* outRe, T* outIm) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAtanhKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAcscKernel(T re, T im, T* outRe, T* outIm) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAsinKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAcschKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, AsinhKernel(1 / re), 0);
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAsinhKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAsecKernel(T re, T im, T* outRe, T* outIm) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAcosKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAsechKernel(T re, T im, T* outRe, T* outIm) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAcoshKernel(wRe, wIm, outRe, outIm);
}

VE_INSTANTIATE_KERNEL(ComplexAcotKernel);
VE_INSTANTIATE_KERNEL(ComplexAcothKernel);
VE_INSTANTIATE_KERNEL(ComplexAcscKernel);
VE_INSTANTIATE_KERNEL(ComplexAcschKernel);
VE_INSTANTIATE_KERNEL(ComplexAsecKernel);
VE_INSTANTIATE_KERNEL(ComplexAsechKernel);

}  // namespace ve

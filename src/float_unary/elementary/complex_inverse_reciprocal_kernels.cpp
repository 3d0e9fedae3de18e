// Method: w = 1 / z by ComplexReciprocal (Smith's division; a zero real part of z gives Re w = +0), then the
// inverse kernel on w. A zero imaginary part gives w = (1 / re, +0): acot takes (atan(1 / re), +0) straight
// away there, and the asinh kernel gives acsch (asinh(1 / re), +0). On w acot and acsch are atanh and asin
// turned by a right angle (ComplexAtanKernel, ComplexAsinhKernel).
//
// acsc, acsch, asec and asech grow like ln(2 |w|) in one part. Where 1 / z overflows (both parts of z below
// the smallest normal) that part would be infinite: they take w = 1 / (z 2^k) instead and add k ln2 to it.
// Beyond |w| = 2^120 (float 2^35) f(w 2^k) and f(w) differ by k ln2 in that part and, but for a relative
// 2^-240 (float 2^-70), not at all in the other, which depends on the direction of w alone.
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
namespace {

// 2^k, and k ln2 rounded: k = 90 for float, 900 for double. z 2^k is at most 2^-36 (float), 2^-122 (double)
// in size, and at least 2^-59 and 2^-174, so that 1 / (z 2^k) neither overflows nor comes near 1.
template <class T>
constexpr T tiny_argument_scale = constant<T>(0x6C800000, 0x7830000000000000);  // 2^90, 2^900
template <class T>
constexpr T tiny_argument_scale_log = constant<T>(0x42798872,
                                                  0x40837EA8E219ECEB);  // 62.383247, 623.83246250395075

enum class GrowingPart { Real, Imaginary };

// inverse(1 / z), for an inverse function whose growing part is the one named.
template <class T, class Inverse>
inline void InverseOfReciprocal(T re, T im, T* outRe, T* outIm, Inverse inverse, GrowingPart growing) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  inverse(wRe, wIm, outRe, outIm);
  if (IsFiniteValue(*outRe) && IsFiniteValue(*outIm)) [[likely]]
    return;
  constexpr T min_normal = ScalarTraits<T>::MinNormal;
  if (!(ClearSign(re) < min_normal && ClearSign(im) < min_normal) || (re == 0 && im == 0)) return;
  ComplexReciprocal(re * tiny_argument_scale<T>, im * tiny_argument_scale<T>, &wRe, &wIm);
  inverse(wRe, wIm, outRe, outIm);
  T* part = growing == GrowingPart::Real ? outRe : outIm;
  *part += CopySign(tiny_argument_scale_log<T>, *part);
}

}  // namespace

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
  InverseOfReciprocal(re, im, outRe, outIm, ComplexAsinKernel<T>, GrowingPart::Imaginary);
}

template <class T>
VE_KERNEL void ComplexAcschKernel(T re, T im, T* outRe, T* outIm) {
  InverseOfReciprocal(re, im, outRe, outIm, ComplexAsinhKernel<T>, GrowingPart::Real);
}

template <class T>
VE_KERNEL void ComplexAsecKernel(T re, T im, T* outRe, T* outIm) {
  InverseOfReciprocal(re, im, outRe, outIm, ComplexAcosKernel<T>, GrowingPart::Imaginary);
}

template <class T>
VE_KERNEL void ComplexAsechKernel(T re, T im, T* outRe, T* outIm) {
  InverseOfReciprocal(re, im, outRe, outIm, ComplexAcoshKernel<T>, GrowingPart::Real);
}

VE_INSTANTIATE_KERNEL(ComplexAcotKernel);
VE_INSTANTIATE_KERNEL(ComplexAcothKernel);
VE_INSTANTIATE_KERNEL(ComplexAcscKernel);
VE_INSTANTIATE_KERNEL(ComplexAcschKernel);
VE_INSTANTIATE_KERNEL(ComplexAsecKernel);
VE_INSTANTIATE_KERNEL(ComplexAsechKernel);

}  // namespace ve

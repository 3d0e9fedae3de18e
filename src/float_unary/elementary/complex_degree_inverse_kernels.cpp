// Method: the radian kernel, then each part v becomes (v * 180) / pi, both steps rounded in T. atan takes
// (a, b) = atanh(-im + i re) and gives (b, -a) in degrees; the -a is written as a times -180, so that a NaN
// keeps its sign. acot is atan at w = 1 / z (ComplexReciprocal), asec is acos at w.
//
// Special cases:
//   zero im          -> (the real function in degrees, +0); atan(+-Inf) gives +-90, acot(+-0) gives +-90
//   a NaN part       -> what the radian kernel gives, converted
// The conversion adds at most one rounding of the product and one of the quotient to each part's error.
#include "float_unary/elementary/complex_degree_inverse_kernels.h"

#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_inverse.h"

namespace ve {
namespace {

template <class T>
constexpr T minus_half_turn = constant<T>(0xC3340000, 0xC066800000000000);  // -180

}  // namespace

template <class T>
VE_KERNEL void ComplexAtanDKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, RadToDeg(AtanKernel(re)), 0);
  T a, b;
  ComplexAtanhKernel(FlipSign(im), re, &a, &b);
  StoreComplex(outRe, outIm, RadToDeg(b), (a * minus_half_turn<T>) / ScalarTraits<T>::Pi);
}

template <class T>
VE_KERNEL void ComplexAcotDKernel(T re, T im, T* outRe, T* outIm) {
  T wRe, wIm;
  ComplexReciprocal(re, im, &wRe, &wIm);
  ComplexAtanDKernel(wRe, wIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexAsecDKernel(T re, T im, T* outRe, T* outIm) {
  T c, d;
  ComplexAsecKernel(re, im, &c, &d);
  StoreComplex(outRe, outIm, RadToDeg(c), RadToDeg(d));
}

VE_INSTANTIATE_KERNEL(ComplexAtanDKernel);
VE_INSTANTIATE_KERNEL(ComplexAcotDKernel);
VE_INSTANTIATE_KERNEL(ComplexAsecDKernel);

}  // namespace ve

// Method (Kahan, "Branch Cuts for Complex Elementary Functions"): acos, acosh and asin come from the square
// roots of z + 1 and 1 - z or z - 1, whose products do not cancel; atanh from log1p and atan2, with formulas
// of its own for huge arguments and at the pole. asinh and atan are asin and atanh turned by a right angle.
#include "scalar/complex_inverse.h"

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_elementary.h"
#include "scalar/hyperbolic.h"
#include "scalar/log.h"

namespace ve {
namespace {

template <class T>
struct Root {
  Root(T squareRe, T squareIm) { ComplexSqrtKernel(squareRe, squareIm, &re, &im); }

  T re, im;
};

// atanh(x + iy) for x, y >= 0.
template <class T>
inline void FirstQuadrantAtanh(T x, T y, T* outRe, T* outIm) {
  // Squares overflow above theta; rho keeps y from vanishing in a square or a quotient.
  constexpr T theta = constant<T>(0x5E7FFFFF, 0x5FCF81083120DACD);  // 4.6116857e+18, 3.3e+153
  constexpr T rho = constant<T>(0x20800000, 0x201016E0EBAC2EFA);    // 2.1684043e-19, 3e-154
  constexpr T pi = ScalarTraits<T>::Pi;
  const T t = y + rho;
  if (x > theta || y > theta) {
    ComplexReciprocal(x, y, outRe, outIm);
    *outIm = pi / 2;
  } else if (x == 1) {
    *outRe = LogKernel(SqrtKernel(SqrtKernel(y * y + 4)) / SqrtKernel(t));
    *outIm = AtanKernel(t * T{0.5}) * T{0.5} + pi / 4;
  } else {
    *outRe = Log1pKernel((x * 4) / ((1 - x) * (1 - x) + t * t)) * T{0.25};
    *outIm = Atan2Kernel(y * 2, (x + 1) * (1 - x) - t * t) * T{0.5};
  }
}

}  // namespace

template <class T>
VE_KERNEL void ComplexAcosKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0 && !(ClearSign(re) > 1)) return StoreComplex(outRe, outIm, AcosKernel(re), 0);
  const Root<T> s1(re + 1, im);
  const Root<T> s2(1 - re, im == 0 ? im : -im);
  *outRe = re == 0 ? ScalarTraits<T>::Pi / 2 : AtanKernel(s2.re / s1.re) * 2;
  *outIm = AsinhKernel(s2.im * s1.re - s2.re * s1.im);
}

template <class T>
VE_KERNEL void ComplexAcoshKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0 && !(re < 1)) return StoreComplex(outRe, outIm, AcoshKernel(re), 0);
  const Root<T> s1(re + 1, im);
  const Root<T> s2(re - 1, im);
  *outRe = AsinhKernel(s2.re * s1.re + s2.im * s1.im);
  *outIm = AtanKernel(s2.im / s1.re) * 2;
}

template <class T>
VE_KERNEL void ComplexAsinKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0 && !(ClearSign(re) > 1)) return StoreComplex(outRe, outIm, AsinKernel(re), 0);
  // Adding to +0 and subtracting from it turn a zero of either sign into +0.
  const Root<T> s1(re + 1, im + 0);
  const Root<T> s2(1 - re, 0 - im);
  T d, e, unused;
  ComplexTimes(s2.re, s2.im, s1.re, s1.im, &d, &unused);
  ComplexTimes(s2.re, 0 - s2.im, s1.re, s1.im, &unused, &e);
  StoreComplex(outRe, outIm, AtanKernel(re / d), AsinhKernel(e));
}

template <class T>
VE_KERNEL void ComplexAsinhKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, AsinhKernel(re), 0);
  ComplexAsinKernel(FlipSign(im), re, outIm, outRe);
  *outIm = FlipSign(*outIm);
}

template <class T>
VE_KERNEL void ComplexAtanKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, AtanKernel(re), 0);
  ComplexAtanhKernel(FlipSign(im), re, outIm, outRe);
  *outIm = FlipSign(*outIm);
}

template <class T>
VE_KERNEL void ComplexAtanhKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0 && !(ClearSign(re) > 1)) return StoreComplex(outRe, outIm, AtanhKernel(re), 0);
  if (ComplexHasNaN(re, im)) return StoreComplex(outRe, outIm, ScalarTraits<T>::NaN, ScalarTraits<T>::NaN);
  FirstQuadrantAtanh(ClearSign(re), ClearSign(im), outRe, outIm);
  if (re < 0) *outRe = -*outRe;
  if (im < 0 || (im == 0 && re < 0)) *outIm = -*outIm;
}

VE_INSTANTIATE_KERNEL(ComplexAcosKernel);
VE_INSTANTIATE_KERNEL(ComplexAcoshKernel);
VE_INSTANTIATE_KERNEL(ComplexAsinKernel);
VE_INSTANTIATE_KERNEL(ComplexAsinhKernel);
VE_INSTANTIATE_KERNEL(ComplexAtanKernel);
VE_INSTANTIATE_KERNEL(ComplexAtanhKernel);

}  // namespace ve

// The complex secant, cosecant and cotangent and their hyperbolic counterparts: the reciprocal of the
// forward function. A real argument gives 1 / (the real kernel's value) and the imaginary part +0.
#pragma once

#include "scalar/complex_arithmetic.h"
#include "scalar/conventions.h"

namespace ve {

// 1 / f(z) for a function with a real kernel and a complex one: on the real axis one division of 1 by the
// real kernel's value, with the imaginary part +0; elsewhere the complex reciprocal of the complex kernel's
// value.
template <class T, class RealKernel, class ComplexKernel>
inline void ReciprocalOfFunction(T re, T im, T* outRe, T* outIm, RealKernel real, ComplexKernel complex) {
  if (im == 0) return StoreComplex(outRe, outIm, 1 / real(re), 0);
  T wRe, wIm;
  complex(re, im, &wRe, &wIm);
  ComplexReciprocal(wRe, wIm, outRe, outIm);
}

// 1 / tan z.
template <class T>
VE_KERNEL void ComplexCotKernel(T re, T im, T* outRe, T* outIm);

// 1 / tanh z.
template <class T>
VE_KERNEL void ComplexCothKernel(T re, T im, T* outRe, T* outIm);

// 1 / sin z. An imaginary argument gives the real part +0, also beside a NaN.
template <class T>
VE_KERNEL void ComplexCscKernel(T re, T im, T* outRe, T* outIm);

// 1 / sinh z.
template <class T>
VE_KERNEL void ComplexCschKernel(T re, T im, T* outRe, T* outIm);

// 1 / cos z. A cosine with two infinite parts gives zeros, not NaNs.
template <class T>
VE_KERNEL void ComplexSecKernel(T re, T im, T* outRe, T* outIm);

// 1 / cosh z.
template <class T>
VE_KERNEL void ComplexSechKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

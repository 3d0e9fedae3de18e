// The complex circular functions of an angle whose real and imaginary parts are in degrees.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// cos, sin and tan of re + i im degrees: the degree kernels of re with the hyperbolic kernels of
// t = (pi * im) / 180. A zero im gives the real kernel's value and +0; a zero tan (re a multiple of 180)
// beside a nonzero im gives the real part +0, an infinite one (an odd multiple of 90) beside a finite im the
// limit (the zero of the sign of tan, 1 / tanh t). A zero cos or sin of re times a cosh or sinh of a finite
// im that overflows is a zero.
template <class T>
VE_KERNEL void ComplexCosDKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexSinDKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexTanDKernel(T re, T im, T* outRe, T* outIm);

// 1 / tan, 1 / sin and 1 / cos: on the real axis one division of 1 by the real kernel's value, else the
// complex reciprocal of the complex kernel's value.
template <class T>
VE_KERNEL void ComplexCotDKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexCscDKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexSecDKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

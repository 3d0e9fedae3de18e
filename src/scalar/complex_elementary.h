// The complex exponential, logarithm, square root and sign. A real argument inside the real function's domain
// gives the real kernel's bits and the imaginary part +0.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// A real part of -Inf gives (+0, +0) unless the imaginary part is NaN.
template <class T>
VE_KERNEL void ComplexExpKernel(T re, T im, T* outRe, T* outIm);

// On the negative real axis the imaginary part is pi with the sign of the zero.
template <class T>
VE_KERNEL void ComplexLogKernel(T re, T im, T* outRe, T* outIm);

// On the negative real axis the imaginary part is positive and the real part has the sign of the zero.
template <class T>
VE_KERNEL void ComplexSqrtKernel(T re, T im, T* outRe, T* outIm);

// z / |z|.
template <class T>
VE_KERNEL void ComplexSignKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

// The complex base-10 and base-2 logarithms, log(1 + z) and e^z - 1. A real argument inside the real
// function's domain gives the real kernel's bits and the imaginary part +0. The outputs may be written more
// than once: they hold the result when the kernel returns.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// log10 |z| + i arg z / ln 10. On the negative real axis the imaginary part is pi / ln 10 with the sign of
// the zero; (+-0, +-0) gives (-Inf, +0). A length that overflows or is subnormal is rescaled first.
template <class T>
VE_KERNEL void ComplexLog10Kernel(T re, T im, T* outRe, T* outIm);

// log2 |z| + i arg z / ln 2, by the same rules with pi / ln 2.
template <class T>
VE_KERNEL void ComplexLog2Kernel(T re, T im, T* outRe, T* outIm);

// log(1 + z). (-1, +-0) gives (-Inf, +0); below -1 on the real axis the imaginary part is pi with the sign of
// the zero.
template <class T>
VE_KERNEL void ComplexLog1pKernel(T re, T im, T* outRe, T* outIm);

// e^z - 1. A real part of -Inf gives (-1, +0) unless the imaginary part is NaN.
template <class T>
VE_KERNEL void ComplexExpm1Kernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

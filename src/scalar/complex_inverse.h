// Complex inverse circular and hyperbolic functions. A real argument inside the real function's domain (or a
// real NaN) gives the real kernel's bits and the imaginary part +0.
#pragma once

#include "scalar/conventions.h"

namespace ve {

template <class T>
VE_KERNEL void ComplexAcosKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexAcoshKernel(T re, T im, T* outRe, T* outIm);

// On the real axis beyond +-1 the sign of the zero imaginary part makes no difference; nor does it in atanh.
template <class T>
VE_KERNEL void ComplexAsinKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexAsinhKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexAtanKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexAtanhKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

// The complex inverse cotangent, cosecant and secant and their hyperbolic counterparts: the inverse kernel
// applied to 1 / z. The reciprocal of a zero imaginary part is real, and the inverse kernels give real
// values there inside their real domains, with the imaginary part +0. acsc, acsch, asec and asech of a z
// whose reciprocal overflows keep their finite values.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// atan(1 / z). (+-0, +-0) gives (+-pi/2, +0) with the sign of the real zero.
template <class T>
VE_KERNEL void ComplexAcotKernel(T re, T im, T* outRe, T* outIm);

// atanh(1 / z).
template <class T>
VE_KERNEL void ComplexAcothKernel(T re, T im, T* outRe, T* outIm);

// asin(1 / z).
template <class T>
VE_KERNEL void ComplexAcscKernel(T re, T im, T* outRe, T* outIm);

// asinh(1 / z).
template <class T>
VE_KERNEL void ComplexAcschKernel(T re, T im, T* outRe, T* outIm);

// acos(1 / z).
template <class T>
VE_KERNEL void ComplexAsecKernel(T re, T im, T* outRe, T* outIm);

// acosh(1 / z). (-0, +-0) has the reciprocal -Inf and gives the complex acosh of it.
template <class T>
VE_KERNEL void ComplexAsechKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

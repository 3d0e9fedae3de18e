// The complex inverse tangent, cotangent and secant in degrees: the radian value, each part converted as
// (v * 180) / pi, the product rounded first. A zero imaginary part of the argument gives a real value inside
// the real domain, with the imaginary part +0.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// atan z = -i atanh(i z) in degrees. A zero im gives (atan re in degrees, +0).
template <class T>
VE_KERNEL void ComplexAtanDKernel(T re, T im, T* outRe, T* outIm);

// atan(1 / z) in degrees. (+-0, +-0) gives (+-90, +0) with the sign of the real zero.
template <class T>
VE_KERNEL void ComplexAcotDKernel(T re, T im, T* outRe, T* outIm);

// acos(1 / z) in degrees.
template <class T>
VE_KERNEL void ComplexAsecDKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

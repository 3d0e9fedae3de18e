// Complex circular and hyperbolic functions. A real argument gives the real kernel's bits and the imaginary
// part +0. For sine and cosine an imaginary argument likewise gives one part that is +0.
#pragma once

#include "scalar/conventions.h"

namespace ve {

template <class T>
VE_KERNEL void ComplexSinKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexCosKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexSinCosKernel(T re, T im, T* sinRe, T* sinIm, T* cosRe, T* cosIm);

template <class T>
VE_KERNEL void ComplexTanKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexSinhKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexCoshKernel(T re, T im, T* outRe, T* outIm);

template <class T>
VE_KERNEL void ComplexTanhKernel(T re, T im, T* outRe, T* outIm);

}  // namespace ve

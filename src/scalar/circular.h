// Circular functions and their inverses. Unless stated, a NaN argument and an argument outside the domain
// give the library NaN, and the odd functions keep the sign of a zero.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// Any finite argument is reduced correctly; infinities are outside the domain.
template <class T>
VE_KERNEL T SinKernel(T x);

template <class T>
VE_KERNEL T CosKernel(T x);

template <class T>
VE_KERNEL T TanKernel(T x);

// The bits of SinKernel and CosKernel from one reduction.
template <class T>
VE_KERNEL void SinCosKernel(T x, T* s, T* c);

template <class T>
VE_KERNEL T AsinKernel(T x);

template <class T>
VE_KERNEL T AcosKernel(T x);

template <class T>
VE_KERNEL T AtanKernel(T x);

// The angle of the point (x, y) in [-pi, pi]. Two zeros give +0 whatever their signs. A NaN operand comes
// back quieted, y before x.
template <class T>
VE_KERNEL T Atan2Kernel(T y, T x);

// Multiplying first maps the rounded multiples of pi/4 to whole degrees.
template <class T>
inline T RadToDeg(T x) {
  return (x * 180) / ScalarTraits<T>::Pi;
}

}  // namespace ve

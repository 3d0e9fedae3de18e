// Hyperbolic functions and their inverses. The odd ones keep the sign of a zero.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// Infinities and NaNs come back unchanged; overflow gives the infinity with the sign of x.
template <class T>
VE_KERNEL T SinhKernel(T x);

// +Inf for an infinity and on overflow. Here and in tanh and asinh a NaN comes back quieted.
template <class T>
VE_KERNEL T CoshKernel(T x);

// Exactly +-1 from |x| = 22 on.
template <class T>
VE_KERNEL T TanhKernel(T x);

template <class T>
VE_KERNEL T AsinhKernel(T x);

// The library NaN below 1 and for a NaN with the sign bit set. Other NaNs come back, quieted in double.
template <class T>
VE_KERNEL T AcoshKernel(T x);

// +-Inf at +-1; the library NaN beyond and for a NaN.
template <class T>
VE_KERNEL T AtanhKernel(T x);

}  // namespace ve

// Logarithms. The logarithm of zero is -Inf, and of anything negative (a NaN with the sign bit set included)
// the library NaN. +Inf and the other NaNs come back unchanged.
#pragma once

#include "scalar/conventions.h"

namespace ve {

template <class T>
VE_KERNEL T LogKernel(T x);

template <class T>
VE_KERNEL T Log10Kernel(T x);

// ln(1 + x); zeros keep their sign.
template <class T>
VE_KERNEL T Log1pKernel(T x);

}  // namespace ve

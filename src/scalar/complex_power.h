// The complex power.
#pragma once

#include "scalar/conventions.h"
#include "scalar/rounding.h"

namespace ve {

// Whether x^y has no real value: x is finite and negative, and y finite and not a whole number.
template <class T>
inline bool PowerLeavesRealDomain(T x, T y) {
  return x < 0 && !IsNegInf(x) && RoundKernel(y) != y && IsFiniteValue(y);
}

// a^b. Real operands whose power is real give the bits of PowerKernel and the imaginary part +0.
template <class T>
VE_KERNEL void ComplexPowerKernel(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm);

}  // namespace ve

// Rounding to a whole number. Results are exact and keep the sign of x, zeros included; infinities and NaNs
// come back unchanged.
#pragma once

#include "scalar/conventions.h"

namespace ve {

template <class T>
VE_KERNEL T CeilKernel(T x);

template <class T>
VE_KERNEL T FloorKernel(T x);

// To nearest, halves away from zero.
template <class T>
VE_KERNEL T RoundKernel(T x);

// Toward zero.
template <class T>
inline T FixKernel(T x) {
  return x < 0 ? CeilKernel(x) : FloorKernel(x);
}

}  // namespace ve

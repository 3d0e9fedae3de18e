// The Euclidean length.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// sqrt(x^2 + y^2) without undue overflow or underflow. A NaN operand gives that NaN with its sign cleared,
// even when the other operand is infinite.
template <class T>
VE_KERNEL T HypotKernel(T x, T y);

}  // namespace ve

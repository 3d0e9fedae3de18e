// The base-2 logarithm.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// log2 x, exact at every power of two. Special cases, the first that applies:
//   x = +0 or -0      -Inf
//   x < 0             the library NaN, -Inf included
//   +Inf or a NaN     x itself, bit for bit
template <class T>
VE_KERNEL T Log2Kernel(T x);

}  // namespace ve

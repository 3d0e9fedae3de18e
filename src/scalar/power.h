// The real power.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// x^y. Special cases, the first that applies:
//   y = 2, 1, -1                   x * x, x, 1 / x
//   y = 0, x not NaN               1
//   x or y NaN                     the library NaN, also for NaN^0 and 1^NaN
//   y infinite                     the library NaN for |x| = 1, else +Inf or +0
//   y = 0.5, sign of x clear       the square root
//   x zero or infinite             a zero or an infinity, with the sign of x for an odd whole y
//   x < 0, y not a whole number    the library NaN
template <class T>
VE_KERNEL T PowerKernel(T x, T y);

}  // namespace ve

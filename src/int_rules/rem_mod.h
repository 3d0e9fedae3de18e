// Rem and Mod of two integer elements of one type: the remainder with the sign of the dividend (Rem) or of
// the divisor (Mod). Nothing traps: a zero divisor and MIN by -1 are decided before the division.
#pragma once

#include "int_rules/limits.h"

namespace ve {

// a - trunc(a / b) * b; 0 for b = 0. A divisor of -1 leaves no remainder, and MIN % -1 would trap.
struct IntRemFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    if (b == 0) return 0;
    if constexpr (std::is_signed_v<T>) {
      if (b == -1) return 0;
    }
    return static_cast<T>(a % b);
  }
};

// a - floor(a / b) * b; a for b = 0. A remainder of the other sign than b moves by b, which keeps it inside
// the range.
struct IntModFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    if (b == 0) return a;
    const T r = IntRemFtor{}(a, b);
    if constexpr (std::is_signed_v<T>) {
      if (r != 0 && (r < 0) != (b < 0)) return static_cast<T>(r + b);
    }
    return r;
  }
};

}  // namespace ve

// Remainder and modulus.
#pragma once

#include "scalar/conventions.h"
#include "scalar/rounding.h"

namespace ve {

// x - trunc(x / y) * y, exact, with the sign of x. The library NaN when y is zero or an operand not finite.
template <class T>
VE_KERNEL T RemKernel(T x, T y);

// x - floor(x / y) * y, with the sign of y. Returns x when y is zero, otherwise the library NaN when an
// operand is not finite; a zero x keeps its sign.
template <class T>
VE_KERNEL T ModKernel(T x, T y);

// Whether b is not a whole number and a / b is one but for round-off, as in 0.3 / 0.1.
template <class T>
inline bool QuotientNearInteger(T a, T b) {
  if (b == FloorKernel(b) || !IsFiniteValue(a) || !IsFiniteValue(b)) return false;
  const T q = a / b;
  const T k = RoundKernel(q);
  // The equality catches a quotient that overflowed, where q - k is NaN.
  return ScalarTraits<T>::Epsilon * ClearSign(q) >= ClearSign(q - k) || q == k;
}

// The exported mod and rem: +0 where the exact remainder would only reflect the round-off in b.
template <class T>
inline T TolerantMod(T a, T b) {
  return QuotientNearInteger(a, b) ? 0 : ModKernel(a, b);
}

template <class T>
inline T TolerantRem(T a, T b) {
  return QuotientNearInteger(a, b) ? 0 : RemKernel(a, b);
}

}  // namespace ve

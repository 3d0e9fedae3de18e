// Rounding to a whole number. Results are exact and keep the sign of x, zeros included; infinities and NaNs
// come back unchanged.
#pragma once

#include "scalar/conventions.h"

namespace ve {

enum class Magnitude { Down, Up, Nearest };

// Rounds |x| in the given direction and keeps the sign of x, with integer operations on the bit pattern: adds
// to the magnitude bits whatever carries into the units place exactly when the value must round outward, then
// clears the bits worth less than 1. Exact; |x| of at least 2^23 (float) or 2^52 (double), infinities and
// NaNs come back unchanged.
template <class T>
VE_I686_INLINE T RoundMagnitude(T x, Magnitude direction) {
  const int e = exponent_of(x);
  if (e >= fraction_bits<T>) return x;
  if (e < 0) {
    const bool toOne =
        direction == Magnitude::Nearest ? e == -1 : direction == Magnitude::Up && (to_bits(x) << 1) != 0;
    return CopySign<T>(toOne ? 1 : 0, x);
  }
  const Bits<T> belowOne = fraction_mask<T> >> e;
  Bits<T> bits = to_bits(x);
  if (direction == Magnitude::Up) bits += belowOne;
  if (direction == Magnitude::Nearest) bits += belowOne / 2 + 1;
  return from_bits<T>(bits & ~belowOne);
}

// Floor inline, for callers on a short path such as the classification of a broadcast operand. FloorKernel
// gives the same values.
template <class T>
VE_I686_INLINE T FloorInline(T x) {
  return RoundMagnitude(x, sign_bit(x) ? Magnitude::Up : Magnitude::Down);
}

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

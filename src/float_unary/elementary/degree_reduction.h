// Circular functions of an angle in degrees: the exact reduction to an octant and the three kernels on it.
#pragma once

#include <cstdint>

#include "scalar/conventions.h"

namespace ve {

// Whether q is a whole number, from its bits: 1 for an odd one, 2 for an even one, 0 for anything else
// (zeros, fractions, infinities and NaNs). Every |q| from 2^53 (float 2^24) on is even.
template <class T>
inline int IntegerParity(T q) {
  constexpr Bits<T> exponent_mask = ~sign_mask<T> & ~fraction_mask<T>;
  constexpr Bits<T> even_only = to_bits(power_of_two<T>(fraction_bits<T> + 1));  // 2^53, float 2^24
  const Bits<T> bits = to_bits(q) & ~sign_mask<T>;
  if ((bits & exponent_mask) == exponent_mask) return 0;
  if (bits >= even_only) return 2;
  if (bits < to_bits(T{1})) return 0;
  // The bit of 2^0; for q in [1, 2) it is the lowest exponent bit.
  const int units = fraction_bits<T> - exponent_of(q);
  const Bits<T> below_units = (Bits<T>{1} << units) - 1;
  if ((bits & below_units) != 0) return 0;
  return ((bits >> units) & 1) != 0 ? 1 : 2;
}

// Degrees to radians: the product with pi rounded first, then the quotient.
template <class T>
inline T DegToRad(T x) {
  return (ScalarTraits<T>::Pi * x) / 180;
}

// The octant codes of ReduceDegrees.
namespace degree_octant {
// Above this, the code is 10 + x' / 45 for the exact multiple x' of 45 in [-180, 180].
constexpr int32_t last_core = 5;
}  // namespace degree_octant

// Reduces a finite x in degrees exactly to x' in [-180, 180] (both ends kept, by the sign of x) and returns
// its octant code, writing the radians of the rest r to y[0] and its tail, +0, to y[1]:
//   -2 .. 2   x' = r + 90 * code in degrees, |r| < 45
//   0, 4      a zero remainder: r is the signed zero; 4 for a nonzero multiple of 360
//   6 .. 14   x' = 45 * (code - 10) exactly; r = (pi * x') / 180, whose sign alone counts
// An infinite or NaN x comes back as r with code 0.
template <class T>
VE_KERNEL int32_t ReduceDegrees(T x, T* y);

// cos x, sin x and tan x for x in degrees. Exact at every multiple of 45: 0, +-1, +-h with h = 1/sqrt(2) as
// the rounded division gives it (0x3FE6A09E667F3BCC, float 0x3F3504F3), and tan +-Inf at odd multiples of
// 90 with the sign of the angle. sin and tan keep the sign of a zero remainder; sin of +-180 has the sign of
// x' and tan of +-180 the opposite one. Infinities and NaNs give the library NaN.
template <class T>
VE_KERNEL T CosDKernel(T x);

template <class T>
VE_KERNEL T SinDKernel(T x);

template <class T>
VE_KERNEL T TanDKernel(T x);

}  // namespace ve

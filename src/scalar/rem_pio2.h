// Argument reduction modulo pi/2.
#pragma once

#include "scalar/scaling.h"

namespace ve {

// Up to this high word, |x| <= pi/4 needs no reduction.
template <class T>
constexpr int32_t quarter_pi_word = high_word(ScalarTraits<T>::Pi / 4);

// Below this high word |x| is within one quadrant of pi/2, n = 1; up to the second the medium reduction of
// RemPio2 runs, beyond it the reduction of RemPio2Huge.
template <class T>
constexpr int32_t three_quarters_pi_word = by_type<T>(0x4016CBE3, 0x4002D97C);  // 3 pi/4
template <class T>
constexpr int32_t medium_reduction_word = by_type<T>(0x43490F80, 0x413921FB);  // 2^7 * pi/2, 2^19 * pi/2

// Returns n and writes y with x = n * pi/2 + y[0] + y[1] and |y[0]| <= about pi/4. For a huge x only n mod 8
// is right. An infinity or NaN gives n = 0 and the library NaN twice.
template <class T>
VE_KERNEL int32_t RemPio2(T x, T y[2]);

// The width of the pieces in which RemPio2Large takes its argument: products of two are exact.
template <class T>
constexpr int piece_bits = by_type<T>(8, 24);

// The same for the positive argument sum(x[i] * 2^(e0 - i * piece_bits)) of nx <= 3 whole-number pieces.
// Returns n mod 8.
template <class T>
VE_KERNEL int32_t RemPio2Large(const T x[], T y[2], int32_t e0, int32_t nx);

// RemPio2Large of the pieces of a positive finite x beyond the reach of the Cody-Waite subtraction.
template <class T>
inline int32_t RemPio2LargeOf(T x, T y[2]) {
  T pieces[3];
  T rest = WithExponent(x, piece_bits<T> - 1);
  for (int i = 0; i < 2; ++i) {
    pieces[i] = static_cast<T>(static_cast<int32_t>(rest));
    rest = (rest - pieces[i]) * power_of_two<T>(piece_bits<T>);
  }
  pieces[2] = rest;
  const int32_t count = pieces[2] != 0 ? 3 : pieces[1] != 0 ? 2 : 1;
  return RemPio2Large(pieces, y, exponent_of(x) - (piece_bits<T> - 1), count);
}

// RemPio2LargeOf of a positive finite x beyond the reach of the Cody-Waite subtraction: the same n and the
// same bits in y, from one wide integer product with 2/pi instead of the digit-by-digit long multiplication.
VE_KERNEL int32_t RemPio2Huge(float x, float y[2]);
VE_KERNEL int32_t RemPio2Huge(double x, double y[2]);

}  // namespace ve

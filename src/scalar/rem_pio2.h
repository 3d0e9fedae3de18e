// Argument reduction modulo pi/2.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// Up to this high word, |x| <= pi/4 needs no reduction.
template <class T>
constexpr int32_t quarter_pi_word = high_word(ScalarTraits<T>::Pi / 4);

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

}  // namespace ve

// Splitting a value into significand and exponent, and scaling by a power of two.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// A shift of this many binary places takes every subnormal into the normal range.
template <class T>
constexpr int subnormal_shift = fraction_bits<T> + 2;

// floor(log2 |x|) of a finite nonzero x. A subnormal x is scaled up in place, so that x is left with the
// fraction bits that belong to this exponent.
template <class T>
inline int Normalize(T& x) {
  if (magnitude_word(x) >= min_normal_word<T>) return exponent_of(x);
  x *= power_of_two<T>(subnormal_shift<T>);
  return exponent_of(x) - subnormal_shift<T>;
}

// The sign and fraction bits of a normal x under the exponent e.
template <class T>
inline T WithExponent(T x, int e) {
  return add_to_exponent(x, e - exponent_of(x));
}

// x * 2^n, rounded once where the result is subnormal. Zeros, infinities and NaNs come back unchanged.
template <class T>
inline T ScalbnKernel(T x, int32_t n) {
  if (!IsFiniteValue(x) || x == 0) return x;
  const int e = Normalize(x);
  // The range tests avoid e + n, which may overflow.
  if (n > exponent_bias<T> - e) return CopySign(ScalarTraits<T>::Infinity, x);
  if (n > -exponent_bias<T> - e) return WithExponent(x, e + n);
  if (n <= -exponent_bias<T> - subnormal_shift<T> - e) return CopySign<T>(0, x);
  return WithExponent(x, e + n + subnormal_shift<T>) * power_of_two<T>(-subnormal_shift<T>);
}

// m with x = m * 2^*exponent and 0.5 <= |m| < 1. Zeros, infinities and NaNs come back unchanged, exponent 0.
template <class T>
inline T FrexpKernel(T x, int* exponent) {
  *exponent = 0;
  if (!IsFiniteValue(x) || x == 0) return x;
  *exponent = Normalize(x) + 1;
  return WithExponent(x, -1);
}

}  // namespace ve

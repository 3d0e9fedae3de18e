// Integer arithmetic that clamps the exact result to [MIN, MAX] of its type instead of wrapping. Every bound
// is tested before the operation, so nothing overflows.
#pragma once

#include "int_rules/limits.h"

namespace ve {

template <IntegerElement T>
inline T SaturatingAdd(T a, T b) {
  using Limits = IntegerLimits<T>;
  if constexpr (std::is_signed_v<T>) {
    if (b < 0 && a < Limits::Min - b) return Limits::Min;
    if (b >= 0 && a > Limits::Max - b) return Limits::Max;
  } else {
    if (a > Limits::Max - b) return Limits::Max;
  }
  return static_cast<T>(a + b);
}

template <IntegerElement T>
inline T SaturatingSub(T a, T b) {
  using Limits = IntegerLimits<T>;
  if constexpr (std::is_signed_v<T>) {
    if (b < 0 && a > Limits::Max + b) return Limits::Max;
    if (b >= 0 && a < Limits::Min + b) return Limits::Min;
  } else {
    if (b > a) return 0;
  }
  return static_cast<T>(a - b);
}

// The 128-bit product of two 64-bit values.
struct WideProduct {
  uint64 high, low;
};

// From the four products of the 32-bit halves, as 32-bit x86 has no wider multiplication.
inline WideProduct MultiplyWide(uint64 a, uint64 b) {
  constexpr uint64 low_half = 0xFFFFFFFF;
  const uint64 aHigh = a >> 32, aLow = a & low_half, bHigh = b >> 32, bLow = b & low_half;
  const uint64 lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow;
  // The middle column: three 32-bit parts, whose sum fits 64 bits.
  const uint64 middle = (lowLow >> 32) + (lowHigh & low_half) + (highLow & low_half);
  return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & low_half)};
}

// -magnitude or magnitude as an int64, clamped: a negative value of 2^63 or more gives MIN.
inline int64 SignedFromMagnitude(uint64 magnitude, bool negative) {
  if (negative)
    return magnitude >= two_to_63_integer ? IntegerLimits<int64>::Min : -static_cast<int64>(magnitude);
  return magnitude > two_to_63_integer - 1 ? IntegerLimits<int64>::Max : static_cast<int64>(magnitude);
}

// A magnitude and a sign as a 64-bit T, clamped: for an unsigned T every negative value is 0.
template <IntegerElement T>
requires(is_64_bit<T>) inline T FromMagnitude(uint64 magnitude, bool negative) {
  if constexpr (std::is_signed_v<T>) {
    return SignedFromMagnitude(magnitude, negative);
  } else {
    return negative ? 0 : magnitude;
  }
}

// The 8- and 16-bit types multiply in the next wider type instead.
template <IntegerElement T>
requires(sizeof(T) >= 4) inline T SaturatingMul(T a, T b) {
  using Limits = IntegerLimits<T>;
  if constexpr (std::is_same_v<T, int32_t>) {
    const int64 product = int64{a} * b;
    if (product < Limits::Min) return Limits::Min;
    return product > Limits::Max ? Limits::Max : static_cast<T>(product);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    const uint64 product = uint64{a} * b;
    return product >> 32 != 0 ? Limits::Max : static_cast<T>(product);
  } else if constexpr (std::is_same_v<T, uint64>) {
    const WideProduct product = MultiplyWide(a, b);
    return product.high != 0 ? Limits::Max : product.low;
  } else {
    const WideProduct product = MultiplyWide(MagnitudeOf(a), MagnitudeOf(b));
    const bool negative = (a < 0) != (b < 0);
    if (product.high != 0) return negative ? Limits::Min : Limits::Max;
    return SignedFromMagnitude(product.low, negative);
  }
}

// w clamped to the range of the narrower T, then its low bits.
template <IntegerElement T>
requires(sizeof(T) <= 2) inline T SaturatingNarrow(Wider<T> w) {
  using Limits = IntegerLimits<T>;
  if (w < Limits::Min) return Limits::Min;
  return w > Limits::Max ? Limits::Max : static_cast<T>(w);
}

}  // namespace ve

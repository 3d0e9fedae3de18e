// Right division of integer elements: the quotient rounded to the nearest integer, halves away from zero (up
// for the unsigned types), saturated to the type.
//
// Same type: one integer division gives the quotient and remainder, and the remainder rounds the quotient,
// 2|r| >= |b| tested as |r| >= |b| - |r| so that nothing overflows. A zero divisor and MIN / -1 are decided
// first, so nothing traps. An 8- to 32-bit integer with a double: the quotient in double and RoundToInt,
// where a zero divisor gives an infinity that saturates by its sign, the sign of the zero included, and 0 / 0
// a NaN that gives 0. A 64-bit integer with a double: the exact quotient of the magnitudes, then the sign.
#pragma once

#include "int_rules/conversions.h"
#include "int_rules/saturating.h"
#include "vecore/int_rules.h"

namespace ve {

struct IntRdivideFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    using Limits = IntegerLimits<T>;
    if (b == 0) return a == 0 ? 0 : a > 0 ? Limits::Max : Limits::Min;
    if constexpr (std::is_signed_v<T>) {
      if (a == Limits::Min && b == -1) return Limits::Max;
    }
    const T q = static_cast<T>(a / b);
    const uint64 r = MagnitudeOf(static_cast<T>(a % b)), divisor = MagnitudeOf(b);
    if (r < divisor - r) return q;
    return static_cast<T>(IsNegative(a) == IsNegative(b) ? q + 1 : q - 1);  // |q| + 1 <= |a| / 2 + 1: it fits
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (std::is_same_v<T, uint64>) {
      return IntRdivideFtorIMPL(a, b);
    } else if constexpr (std::is_same_v<T, int64>) {
      // -0.0 >= 0: a zero divisor of either sign keeps the sign of a.
      const bool negative = (a < 0 && b >= 0) || (a > 0 && b < 0);
      return SignedFromMagnitude(IntRdivideFtorIMPL(MagnitudeOf(a), ClearSign(b)), negative);
    } else {
      return RoundToInt<T>(static_cast<double>(a) / b);
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (std::is_same_v<T, uint64>) {
      return IntRdivideFtorIMPL(a, b);
    } else if constexpr (std::is_same_v<T, int64>) {
      const bool negative = (a < 0 && b >= 0) || (a > 0 && b < 0);
      return SignedFromMagnitude(IntRdivideFtorIMPL(ClearSign(a), MagnitudeOf(b)), negative);
    } else {
      return RoundToInt<T>(a / static_cast<double>(b));
    }
  }
};

}  // namespace ve

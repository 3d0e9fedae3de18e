// Plus, Minus and Times of two integer elements, or of an integer and a double.
//
// Same type: the exact result clamped to [MIN, MAX]. An 8- to 32-bit integer with a double: one operation in
// double on the integer, which converts exactly, and RoundToInt of the result; so a NaN gives 0 and an
// infinity saturates. A 64-bit integer with a double: the exact result, rounded half away from zero and
// clamped, from the exact functions.
#pragma once

#include "int_rules/conversions.h"
#include "int_rules/saturating.h"
#include "scalar/scaling.h"
#include "vecore/int_rules.h"

namespace ve {

// a - b for a double a and an uint64 b, exact, rounded half away from zero and clamped to [0, 2^64 - 1].
// A whole a of 2^64 or more is 2M with M below 2^64, and a - b is 2(M - floor(b / 2)) - (b & 1).
inline uint64 DoubleMinusUint64(double a, uint64 b) {
  constexpr uint64 uint64_max = IntegerLimits<uint64>::Max;
  if (!(a > 0)) return 0;  // NaN, zeros, negatives
  if (IsPosInf(a)) return uint64_max;
  if (a < two_to_64) {
    const uint64 r = RoundHalfUpToUint64(a);  // a - b > 0 rounds as a does
    return b > r ? 0 : r - b;
  }
  int e;
  const double m = FrexpKernel(a, &e);
  if (e > 65) return uint64_max;                              // a >= 2^65
  const uint64 half = TruncateToUint64(ScalbnKernel(m, 64));  // a / 2, in [2^63, 2^64)
  const uint64 difference = half - (b >> 1);
  return difference >> 63 != 0 ? uint64_max : 2 * difference - (b & 1);
}

// i * d for an int64 i: the product of the magnitudes, signed. A zero or NaN operand is never negative.
inline int64 TimesInt64(int64 i, double d) {
  const bool negative = (i < 0 && d > 0) || (i > 0 && d < 0);
  return SignedFromMagnitude(IntTimesFtorIMPL(MagnitudeOf(i), ClearSign(d)), negative);
}

struct IntPlusFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return SaturatingAdd(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (is_64_bit<T>) {
      return IntPlusFtorIMPL(a, b);
    } else {
      return RoundToInt<T>(static_cast<double>(a) + b);
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (is_64_bit<T>) {
      return IntPlusFtorIMPL(b, a);
    } else {
      return RoundToInt<T>(static_cast<double>(b) + a);
    }
  }
};

struct IntMinusFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return SaturatingSub(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (is_64_bit<T>) {
      return IntPlusFtorIMPL(a, FlipSign(b));
    } else {
      return RoundToInt<T>(static_cast<double>(a) - b);
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (std::is_same_v<T, uint64>) {
      return DoubleMinusUint64(a, b);
    } else if constexpr (std::is_same_v<T, int64>) {
      using Limits = IntegerLimits<int64>;
      if (b != Limits::Min) return IntPlusFtorIMPL(-b, a);
      // a - MIN = (a + MAX) + 1, unless a + MAX saturated: at MAX it stays, and at MIN a <= -2^64, where
      // a - MIN <= MIN too.
      const int64 r = IntPlusFtorIMPL(Limits::Max, a);
      return r == Limits::Max || r == Limits::Min || !IsFiniteValue(a) ? r : r + 1;
    } else {
      return RoundToInt<T>(a - static_cast<double>(b));
    }
  }
};

struct IntTimesFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    if constexpr (sizeof(T) <= 2) {
      return SaturatingNarrow<T>(static_cast<Wider<T>>(static_cast<Wider<T>>(a) * static_cast<Wider<T>>(b)));
    } else {
      return SaturatingMul(a, b);
    }
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (std::is_same_v<T, uint64>) {
      return IntTimesFtorIMPL(a, b);
    } else if constexpr (std::is_same_v<T, int64>) {
      return TimesInt64(a, b);
    } else {
      return RoundToInt<T>(static_cast<double>(a) * b);
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (std::is_same_v<T, uint64>) {
      return IntTimesFtorIMPL(b, a);
    } else if constexpr (std::is_same_v<T, int64>) {
      return TimesInt64(b, a);
    } else {
      return RoundToInt<T>(static_cast<double>(b) * a);
    }
  }
};

}  // namespace ve

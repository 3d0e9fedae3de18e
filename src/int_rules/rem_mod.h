// Rem and Mod of integer elements: the remainder with the sign of the dividend (Rem) or of the divisor (Mod),
// saturated to the type.
//
// Same type: nothing traps, as a zero divisor and MIN by -1 are decided before the division. An 8- to 32-bit
// integer with a double: the remainder in double, through the round-off rule of a divisor that is not a whole
// number (a / b a whole number but for round-off gives 0), and RoundToInt. A 64-bit integer with a double:
// the exact remainder of the magnitudes, rounded once, then the sign, and no round-off rule; so
// Mod(int8 11, 2.2) is 0 where Mod(int64 11, 2.2) is 2. A zero divisor gives 0 (Rem) or the dividend
// rounded (Mod); otherwise NaN and infinite operands give 0.
#pragma once

#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"
#include "int_rules/saturating.h"
#include "scalar/remainder.h"
#include "vecore/int_rules.h"

namespace ve {

// |a - floor(a / b) * b| rounded half away from zero, for a finite, nonzero double a and a nonzero 64-bit b;
// the sign is that of b. With R = |a| mod |b| exact: a and b of one sign give R, of opposite signs |b| - R,
// whose rounding half up is |b| less R rounded half down. r is R rounded half up and R has the fraction of
// a, so the two roundings differ by one where a has a fraction of exactly one half; and an R of 0 with a
// whole a leaves no remainder at all.
template <IntegerElement T>
requires(is_64_bit<T>) inline uint64 FlooredRemainderOfDouble(double a, T b) {
  const uint64 r = IntRemModFtorIMPL(ClearSign(a), MagnitudeOf(b));
  if ((a < 0) == IsNegative(b)) return r;
  if (r == 0 && a == FloorKernel(a)) return 0;
  return MagnitudeOf(b) - r + HasHalfFraction(a);  // r >= 1 where the fraction is one half
}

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
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (is_64_bit<T>) {
      if (a == 0 || b == 0 || !IsFiniteValue(b)) return 0;
      return FromMagnitude<T>(IntRemModFtorIMPL(MagnitudeOf(a), ClearSign(b), false), IsNegative(a));
    } else {
      return RoundToInt<T>(TolerantRem(static_cast<double>(a), b));
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (is_64_bit<T>) {
      if (a == 0 || b == 0 || !IsFiniteValue(a)) return 0;
      return FromMagnitude<T>(IntRemModFtorIMPL(ClearSign(a), MagnitudeOf(b)), a < 0);
    } else {
      return RoundToInt<T>(RemKernel(a, static_cast<double>(b)));  // a whole divisor: no round-off rule
    }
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
  template <IntegerElement T>
  T operator()(T a, double b) const {
    if constexpr (is_64_bit<T>) {
      if (b == 0) return a;
      if (a == 0 || !IsFiniteValue(b)) return 0;
      // Of opposite signs the floored remainder is |b| less the remainder of the magnitudes: its complement.
      const bool opposite = IsNegative(a) != (b < 0);
      return FromMagnitude<T>(IntRemModFtorIMPL(MagnitudeOf(a), ClearSign(b), opposite), b < 0);
    } else {
      return RoundToInt<T>(TolerantMod(static_cast<double>(a), b));
    }
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    if constexpr (is_64_bit<T>) {
      if (b == 0) return RoundToInt<T>(a);
      if (a == 0 || !IsFiniteValue(a)) return 0;
      return FromMagnitude<T>(FlooredRemainderOfDouble(a, b), IsNegative(b));
    } else {
      return RoundToInt<T>(ModKernel(a, static_cast<double>(b)));  // a whole divisor: no round-off rule
    }
  }
};

}  // namespace ve

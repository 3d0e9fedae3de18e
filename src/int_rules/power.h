// Integer powers, saturated to the type, and the checks that reject an exponent.
//
// Two 8- to 32-bit integers: square-and-multiply in double. Every product that a result inside the type needs
// is an integer below 2^53, so such results are exact and the others saturate: the exact power clamped. Two
// 64-bit integers: the small and the saturating cases first, then the same steps on the magnitude in 64-bit
// integers from 32 x 32-bit products (32-bit x86 has no wider multiplication), at most six rounds, leaving
// at the first product or square that cannot fit; then the sign. An integer base with a double exponent: the
// power kernel, truncated, for 8 to 32 bits; the exact power with the exponent as an integer for 64 bits. A
// double base with an integer exponent: the power kernel for 8 to 32 bits, square-and-multiply in double for
// 64 bits, then RoundToInt.
//
// Exponents: a negative one of a signed type, and a double one that is negative, NaN or not a whole number,
// throw scalarPowerError before anything else is looked at; +Inf and -0.0 pass. 0^0 is 1.
#pragma once

#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"
#include "int_rules/errors.h"
#include "int_rules/saturating.h"
#include "scalar/power.h"

namespace ve {

template <class T>
requires(IntegerElement<T> || std::is_same_v<T, double>) inline void CheckPowerExponent(T e) {
  if constexpr (std::is_same_v<T, double>) {
    if (!IsIntegralValue(e) || e < 0) ThrowScalarPowerError();  // -Inf is integral, NaN is not
  } else if constexpr (std::is_signed_v<T>) {
    if (e < 0) ThrowScalarPowerError();
  }
}

// x^k in double: for each bit of k from the lowest, a set bit multiplies r by x, then x is squared unless no
// bit is left.
inline double PowerBySquaring(double x, uint64 k) {
  double r = 1;
  for (;;) {
    if (k & 1) r *= x;
    k >>= 1;
    if (k == 0) return r;
    x *= x;
  }
}

// r * x for r < 2^32, from the two 32 x 32-bit products of r with the halves of x: false when it is 2^64 or
// more.
inline bool ProductBelowTwoTo64(uint64 r, uint64 x, uint64* product) {
  const uint64 low = uint64{static_cast<uint32_t>(r)} * static_cast<uint32_t>(x);
  const uint64 high = uint64{static_cast<uint32_t>(r)} * static_cast<uint32_t>(x >> 32);
  if (high >> 32 != 0) return false;
  *product = low + (high << 32);
  return *product >= low;  // no carry out of bit 63
}

// m^k for m >= 2 and 2 <= k < 64, or 2^64 - 1 when it is larger: with no square factor, 2^64 - 1 is no power
// of k >= 2. Square-and-multiply from the lowest bit of k, at most six rounds. Each round leaves as soon as
// the power can no longer fit: a factor still to come is a power of m beyond all taken so far, so it exceeds
// r, and r >= 2^32 makes their product 2^64 or more; a square still needed of x >= 2^32 is 2^64 or more.
inline uint64 SaturatingPowerSteps(uint64 m, uint64 k) {
  constexpr uint64 saturated = IntegerLimits<uint64>::Max;
  uint64 r = 1, x = m;
  for (;;) {
    if (k & 1) {
      if (r >> 32 != 0 || !ProductBelowTwoTo64(r, x, &r)) return saturated;
    }
    k >>= 1;
    if (k == 0) return r;
    if (x >> 32 != 0) return saturated;
    x = uint64{static_cast<uint32_t>(x)} * static_cast<uint32_t>(x);
  }
}

// a^k for a 64-bit a and a whole k >= 0, clamped: 0^0 = 1, negative for a negative a and an odd k. The
// exits before the rounds settle the small and the saturating cases: for int64 |a| >= 2 and k >= 63 is
// beyond the type, and so is MIN to any k >= 2; for uint64 k >= 64.
template <IntegerElement T>
requires(is_64_bit<T>) inline T SixtyFourBitPower(T a, uint64 k) {
  using Limits = IntegerLimits<T>;
  if (k == 0 || a == 1) return 1;
  if (a == 0 || k == 1) return a;
  const bool negative = IsNegative(a) && (k & 1) != 0;
  if constexpr (std::is_signed_v<T>) {
    if (a == -1) return negative ? -1 : 1;
    if (k >= 63 || a == Limits::Min) return negative ? Limits::Min : Limits::Max;
  } else {
    if (k >= 64) return Limits::Max;
  }
  return FromMagnitude<T>(SaturatingPowerSteps(MagnitudeOf(a), k), negative);
}

// The power of two integers for an exponent already checked.
struct IntPowerFtor {
  template <IntegerElement T>
  T operator()(T a, T e) const {
    if constexpr (is_64_bit<T>) {
      return SixtyFourBitPower(a, static_cast<uint64>(e));
    } else {
      return TruncateToInt<T>(PowerBySquaring(a, MagnitudeOf(e)));
    }
  }
};

// The power that checks its exponent first.
struct IntPowerCheckedFtor {
  template <IntegerElement T>
  T operator()(T a, T e) const {
    CheckPowerExponent(e);
    return IntPowerFtor{}(a, e);
  }
  template <IntegerElement T>
  T operator()(T a, double e) const {
    CheckPowerExponent(e);  // so e is +Inf or a whole number >= 0
    if constexpr (is_64_bit<T>) {
      if (e < IntegerLimits<T>::UpperBound) return SixtyFourBitPower(a, TruncateToUint64(e));
      // Every double of 2^63 or more is even. A base of 1 or -1 gives 0 for +Inf, as the power kernel's NaN
      // does for the narrow types.
      if (MagnitudeOf(a) <= 1) return a == 0 || IsPosInf(e) ? 0 : 1;
      return IntegerLimits<T>::Max;
    } else {
      return TruncateToInt<T>(PowerKernel(static_cast<double>(a), e));
    }
  }
  template <IntegerElement T>
  T operator()(double a, T e) const {
    CheckPowerExponent(e);
    if constexpr (is_64_bit<T>) {
      // The steps give 1 for e = 0, and 1 or 0 for a base of 1 or 0, themselves; a NaN gives 0 for every e.
      if (IsNaNValue(a)) return 0;
      return RoundToInt<T>(PowerBySquaring(a, static_cast<uint64>(e)));
    } else {
      return RoundToInt<T>(PowerKernel(a, static_cast<double>(e)));
    }
  }
};

}  // namespace ve

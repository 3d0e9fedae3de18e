// Tests of a double against an integer type. The integer operations with a double operand use them to decide
// whether the double can stand for an integer of the type, and so take the same-type path.
#pragma once

#include <emmintrin.h>

#include "int_rules/conversions.h"
#include "int_rules/limits.h"
#include "scalar/conventions.h"
#include "scalar/rounding.h"

namespace ve {

// LowerBound <= x, and x <= UpperBound (8 to 32 bits) or x < UpperBound (64 bits). False for NaN and the
// infinities.
template <IntegerElement T>
inline bool InsideBounds(double x) {
  if constexpr (is_64_bit<T>) {
    return x >= IntegerLimits<T>::LowerBound && x < IntegerLimits<T>::UpperBound;
  } else {
    return x >= IntegerLimits<T>::LowerBound && x <= IntegerLimits<T>::UpperBound;
  }
}

template <NarrowInteger T>
inline bool InRange(double x) {
  return InsideBounds<T>(x);
}

// A whole x inside the bounds of an 8- to 32-bit T as a T, found with one 32-bit conversion and its test:
// sets c to RoundToInt<T>(x) and returns true. Returns false for every other x, and also for the whole x the
// 32-bit conversion cannot hold (uint32 values of 2^31 and more) and for every x of a 64-bit T; callers then
// classify x in full. -0.0 passes, as 0.
template <IntegerElement T>
inline bool ConvertsAsWhole(double x, T& c) {
  if constexpr (is_64_bit<T>) {
    return false;
  } else {
    const int32_t whole = _mm_cvttsd_si32(_mm_set_sd(x));  // INT32_MIN for NaN and beyond the range
    if (static_cast<double>(whole) != x || !InsideBounds<T>(x)) return false;
    c = static_cast<T>(whole);
    return true;
  }
}

// x is a value of T: finite, whole, inside the bounds, and not -0.0 (which the integer would lose).
template <IntegerElement T>
inline bool IsIntegerOfType(double x) {
  if (!IsFiniteValue(x) || x != FloorInline(x)) return false;
  return InsideBounds<T>(x) && !IsNegZero(x);
}

// IsIntegerOfType<T>(x), with c = RoundToInt<T>(x) where it holds.
template <IntegerElement T>
inline bool AsIntegerOfType(double x, T& c) {
  if (ConvertsAsWhole(x, c)) return !IsNegZero(x);
  if (!IsIntegerOfType<T>(x)) return false;
  c = RoundToInt<T>(x);
  return true;
}

// x is finite, inside the bounds, and its fraction, taken as x - floor(x) in double, is not one half.
template <IntegerElement T>
inline bool FitsWithoutHalfTie(double x) {
  return IsFiniteValue(x) && InsideBounds<T>(x) && x - FloorInline(x) != 0.5;
}

// A double that plus may convert to T before adding. An unsigned T leaves only positive halves inside its
// bounds, and a + k + 0.5 rounds up to a + (k + 1) as the converted operand does; a signed sum may be
// negative and round the other way.
template <IntegerElement T>
inline bool FitsPlusOperand(double x) {
  if constexpr (std::is_signed_v<T>) {
    return FitsWithoutHalfTie<T>(x);
  } else {
    return IsFiniteValue(x) && InsideBounds<T>(x);
  }
}

// x is a whole number or an infinity. Most such x convert to a 32-bit integer and back unchanged; the
// conversion gives the pattern of INT32_MIN for the others, which then meet the rounding kernels.
inline bool IsIntegralValue(double x) {
  if (static_cast<double>(_mm_cvttsd_si32(_mm_set_sd(x))) == x) return true;
  return x == (x < 0 ? CeilKernel(x) : FloorKernel(x));
}

// x has a fraction of exactly one half. x - round(x) is exact, so 0.49999999999999994 does not pass.
inline bool HasHalfFraction(double x) { return ClearSign(x - RoundKernel(x)) == 0.5; }

}  // namespace ve

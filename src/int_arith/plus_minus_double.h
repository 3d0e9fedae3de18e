// Where Plus and Minus with a broadcast double x send a call. The double is classified once per call:
//
//   SameType  x converts to c = RoundToInt<T>(x) and the same-type form runs with c broadcast
//   Fill      NaN and the infinities (and, in unsigned x - b, every negative x) fix every result
//   HandOver  a negative x is negated and goes to the other family: a - x = a + (-x), a + x = a - (-x)
//   Kernel    the element kernel computes every element from x itself
//
// A fast value is finite, inside the bounds of T and has a fraction other than one half; there a + c and
// a - c are the exact a + x and a - x rounded. The fraction is x - floor(x) in double, which takes
// -0.49999999999999994 for a half too: that value then goes to the kernel or is handed over, which is never
// wrong. A hand-over always passes a positive value, so a call hands over at most once.
#pragma once

#include <type_traits>

#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"
#include "int_rules/limits.h"
#include "scalar/conventions.h"

namespace ve {

enum class Route { SameType, Fill, HandOver, Kernel };

template <IntegerElement T>
struct BroadcastRoute {
  Route route;
  T value = 0;  // c on the same-type route, the constant of a fill
};

template <IntegerElement T>
inline BroadcastRoute<T> SameTypeWith(T c) {
  return {Route::SameType, c};
}

template <IntegerElement T>
inline BroadcastRoute<T> FillWith(T value) {
  return {Route::Fill, value};
}

// a + x and x + a. Unsigned: a finite x >= 0 always converts, to MAX above the bounds and to k + 1 for
// k + 1/2, as a + k + 1/2 rounds up; a finite x < 0 is handed to a - (-x).
template <IntegerElement T>
[[gnu::always_inline]] inline BroadcastRoute<T> PlusRoute(double x) {
  using Limits = IntegerLimits<T>;
  if (T c; ConvertsAsWhole(x, c)) return SameTypeWith(c);
  if constexpr (std::is_signed_v<T>) {
    if (FitsWithoutHalfTie<T>(x)) return SameTypeWith(RoundToInt<T>(x));
    if (IsNaNValue(x)) return FillWith<T>(0);
    if (IsNegInf(x)) return FillWith(Limits::Min);
    if (IsPosInf(x)) return FillWith(Limits::Max);
    return {Route::Kernel};  // a half, or beyond the bounds
  } else {
    if (IsFiniteValue(x)) return x < 0 ? BroadcastRoute<T>{Route::HandOver} : SameTypeWith(RoundToInt<T>(x));
    if (IsPosInf(x)) return FillWith(Limits::Max);
    return FillWith<T>(0);  // NaN, -Inf
  }
}

// a - x. Negative values, -Inf included, are handed to a + (-x). Unsigned: every other finite x converts; a
// half k + 1/2 inside the bounds to k, as a - k - 1/2 rounds up to a - k where it is not clamped to 0.
template <IntegerElement T>
[[gnu::always_inline]] inline BroadcastRoute<T> MinusRightRoute(double x) {
  using Limits = IntegerLimits<T>;
  if (T c; ConvertsAsWhole(x, c)) return SameTypeWith(c);
  if (FitsWithoutHalfTie<T>(x)) return SameTypeWith(RoundToInt<T>(x));
  if (x < 0) return {Route::HandOver};
  if constexpr (std::is_signed_v<T>) {
    if (IsNaNValue(x)) return FillWith<T>(0);
    if (IsPosInf(x)) return FillWith(Limits::Min);
    return {Route::Kernel};  // a positive half, or above the bounds
  } else {
    if (IsFiniteValue(x)) {
      // Here x is a half inside the bounds, where c - x is one half and c - 1 is taken, or above them.
      const T c = RoundToInt<T>(x);
      return SameTypeWith(InsideBounds<T>(x) ? static_cast<T>(c - 1) : c);
    }
    return FillWith<T>(0);  // NaN, +Inf
  }
}

// x - b. Unsigned: a negative x gives 0 everywhere, and x inside the bounds converts, a half k + 1/2 to
// k + 1; only a finite x above the bounds takes the kernel.
template <IntegerElement T>
[[gnu::always_inline]] inline BroadcastRoute<T> MinusLeftRoute(double x) {
  using Limits = IntegerLimits<T>;
  if (T c; ConvertsAsWhole(x, c)) return SameTypeWith(c);
  if constexpr (std::is_signed_v<T>) {
    if (IsNaNValue(x)) return FillWith<T>(0);
    if (FitsWithoutHalfTie<T>(x)) return SameTypeWith(RoundToInt<T>(x));
    if (IsNegInf(x)) return FillWith(Limits::Min);
    if (IsPosInf(x)) return FillWith(Limits::Max);
    return {Route::Kernel};  // a half, or beyond the bounds
  } else {
    if (IsFiniteValue(x) && x < 0) return FillWith<T>(0);
    if (IsNaNValue(x)) return FillWith<T>(0);
    if (InsideBounds<T>(x)) return SameTypeWith(RoundToInt<T>(x));
    if (IsNegInf(x)) return FillWith<T>(0);
    if (IsPosInf(x)) return FillWith(Limits::Max);
    return {Route::Kernel};  // above the bounds
  }
}

}  // namespace ve

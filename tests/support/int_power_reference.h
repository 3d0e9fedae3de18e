// The reference of the integer power rules: the exact power of an integer, clamped to its type, by repeated
// multiplication with the compiler's overflow test. It has no squaring and no early exit, so it shares no
// step with the rules it checks, and it is exact in the 32-bit build too. And what an integer base with a
// double exponent gives.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "int_rules/limits.h"

namespace ve::test {

// a^k clamped to [MIN, MAX] of T; 0^0 = 1. At most 64 multiplications: for |a| >= 2 the magnitude passes
// 2^64 - 1 by then, and the later factors only take it further.
template <IntegerElement T>
T ExactPower(T a, uint64 k) {
  const uint64 m = std::cmp_less(a, 0) ? 0 - static_cast<uint64>(a) : static_cast<uint64>(a);
  const bool negative = std::cmp_less(a, 0) && k % 2 == 1;
  uint64 p = m == 0 && k > 0 ? 0 : 1;
  bool beyond = false;
  for (uint64 i = 0; m >= 2 && i < k && !beyond; ++i) beyond = __builtin_mul_overflow(p, m, &p);
  const uint64 most_negative = 0 - static_cast<uint64>(IntegerLimits<T>::Min);  // 0 for an unsigned T
  if (negative) return beyond || p > most_negative ? IntegerLimits<T>::Min : static_cast<T>(0 - p);
  return beyond || p > static_cast<uint64>(IntegerLimits<T>::Max) ? IntegerLimits<T>::Max : static_cast<T>(p);
}

// The same for an exponent of T, which must not be negative.
template <IntegerElement T>
T ExactPowerOf(T a, T e) {
  return ExactPower(a, static_cast<uint64>(e));
}

// What a double exponent that passes the exponent test gives: below 2^64 the exact power of the exponent as
// an integer; beyond (every such double is even) 0, 1 or MAX by the base; for +Inf 0 where the power of 0, 1
// or -1 is 0 or NaN, else MAX.
template <IntegerElement T>
T DoubleExponentReference(T a, double e) {
  const bool unit = a == 1 || (std::is_signed_v<T> && a == static_cast<T>(-1));
  if (e == std::numeric_limits<double>::infinity()) return a == 0 || unit ? T{0} : IntegerLimits<T>::Max;
  if (e >= 0x1p64) return ExactPower(a, uint64{0} - 2);  // an even count past every overflow
  return ExactPower(a, static_cast<uint64>(e));
}

}  // namespace ve::test

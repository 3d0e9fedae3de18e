// Rem and Mod of two vectors of integer lanes, as IntRemFtor and IntModFtor give them for two elements of
// the type: the remainder with the sign of the dividend (Rem) or of the divisor (Mod); a zero divisor gives
// 0 (Rem) or the dividend (Mod), and -1 gives 0.
#pragma once

#include <type_traits>

#include "int_rules/lanes/quotients.h"

namespace ve {

// IntRemFtor(a, b) in every lane, for int8, uint8, int16, uint16 and int32.
// a - trunc(a / b) * b in the floating-point lanes, and the lanes with b == 0 cleared. A divisor of -1 gives
// 0 by itself in 8- and 16-bit lanes; int32 clears those lanes too, as MIN / -1 = 2^31 does not fit the
// 32-bit conversion.
template <DivisionLane T>
inline Packed<T> IntRemLanes(Packed<T> a, Packed<T> b) {
  const Packed<T> zero = Zeros<T>();
  if constexpr (sizeof(T) == 4) {
    return AndNot(Equal(b, zero) | Equal(b, ~zero), InQuotientLanes<DoubleRemLanes>(a, b));
  } else {
    return AndNot(Equal(b, zero), InQuotientLanes<FloatRemLanes>(a, b));
  }
}

// IntModFtor(a, b) in every lane, for int8, uint8, int16, uint16 and int32.
// a - floor(a / b) * b in the floating-point lanes (for the unsigned types the truncated quotient is the
// floor), then a in the lanes with b == 0. int32 also clears the lanes with b == -1, as MIN / -1 = 2^31 does
// not fit the 32-bit conversion; 8- and 16-bit lanes give 0 there by themselves.
template <DivisionLane T>
inline Packed<T> IntModLanes(Packed<T> a, Packed<T> b) {
  const Packed<T> zero = Zeros<T>();
  Packed<T> r;
  if constexpr (sizeof(T) == 4) {
    r = AndNot(Equal(b, ~zero), InQuotientLanes<DoubleModLanes>(a, b));
  } else if constexpr (std::is_signed_v<T>) {
    r = InQuotientLanes<FloatModLanes>(a, b);
  } else {
    r = InQuotientLanes<FloatRemLanes>(a, b);
  }
  return Select(Equal(b, zero), a, r);
}

}  // namespace ve

// Right division of two vectors of integer lanes, as IntRdivideFtor gives it for two elements of the type:
// the quotient rounded half away from zero (half up for the unsigned types), a zero divisor giving MAX, MIN
// or 0 by the sign of the dividend, and MIN / -1 giving MAX.
#pragma once

#include <type_traits>

#include "int_rules/lanes/quotients.h"

namespace ve {

// IntRdivideFtor(a, b) in every lane, for int8, uint8, int16, uint16 and int32.
// The rounded quotient of the floating-point lanes, then the lanes with b == 0 replaced: all ones (MAX) where
// a != 0 for the unsigned types, MAX where a > 0 and MIN where a < 0 for the signed ones. 8 and 16 bits give
// MIN / -1 = MAX through the saturating packs; int32 needs a mask, as its quotient 2^31 does not fit the
// 32-bit conversion.
template <DivisionLane T>
inline Packed<T> IntRdivideLanes(Packed<T> a, Packed<T> b) {
  const Packed<T> zero = Zeros<T>(), byZero = Equal(b, zero);
  if constexpr (std::is_signed_v<T>) {
    const auto max = Packed<T>::Broadcast(IntegerLimits<T>::Max),
               min = Packed<T>::Broadcast(IntegerLimits<T>::Min);
    Packed<T> q;
    if constexpr (sizeof(T) == 4) {
      q = Select(Equal(a, min) & Equal(b, ~zero), max, InQuotientLanes<DoubleRdivideLanes>(a, b));
    } else {
      q = InQuotientLanes<FloatRdivideLanes>(a, b);
    }
    return Select(byZero, (Greater(a, zero) & max) | (Greater(zero, a) & min), q);
  } else {
    return Select(byZero, ~Equal(a, zero), InQuotientLanes<FloatRdivideUnsignedLanes>(a, b));
  }
}

}  // namespace ve

// Integer powers of a vector of 8- or 16-bit lanes, as IntPowerFtor gives them for a base and an exponent
// >= 0 of the type: the exact power clamped to the type, with 0^0 = 1.
//
// Method: a fixed number k of square-and-multiply steps on 16-bit lanes with saturating products, which
// leaves r = x^(e mod 2^k) and x^(2^k); then the lanes with e >= 2^k are settled by the base. k is the least
// number of squarings after which every base of magnitude 2 or more is beyond the type, 2^(2^3) = 256 and
// 2^(2^4) = 65536: there the power saturates with the sign of r, which has the parity of e. A product that
// saturates on the way needs a factor of magnitude 2 or more, and every later factor has magnitude 1 or more,
// so the exact power stays beyond the same limit.
//
// Negative exponents do not reach these lanes: the signed kernels check their exponent first.
#pragma once

#include <concepts>
#include <type_traits>

#include "int_rules/lanes/blocks.h"

namespace ve {

// steps square-and-multiply steps on 16-bit lanes, and the saturation by the exponent they leave; steps <= 0
// runs none. Each step multiplies r by x where the low bit of e is set, shifts e right by one bit (logically)
// and squares x. Then, where e > 0: a base of 0 (x == 0) gives 0; one of magnitude 2 or more (x > 1) gives
// MAX or MIN by the sign of r (unsigned: MAX); 1 and -1 (x == 1) keep r. For unsigned lanes the compares are
// unsigned, by the top-bit flip.
template <WordLane T>
inline Packed<T> PowerStepsLanes(Packed<T> x, Packed<T> e, int steps) {
  const Packed<T> one = Ones<T>(), zero = Zeros<T>();
  Packed<T> r = one;
#pragma GCC unroll 4
  for (int i = 0; i < steps; ++i) {
    r = SaturatingMulLanes(Select(Equal(e & one, zero), one, x), r);
    e = ShiftRightLogical(e, 1);
    x = SaturatingMulLanes(x, x);
  }
  Packed<T> left, beyond, limit;
  if constexpr (std::is_signed_v<T>) {
    left = Greater(e, zero);
    beyond = Greater(x, one);
    limit = Select(Greater(r, zero), Packed<T>::Broadcast(IntegerLimits<T>::Max),
                   Packed<T>::Broadcast(IntegerLimits<T>::Min));
  } else {
    left = UnsignedGreaterLanes(e, zero);
    beyond = UnsignedGreaterLanes(x, one);
    limit = ~zero;
  }
  return Select(left & beyond, limit, AndNot(left & Equal(x, zero), r));
}

// IntPowerFtor(x, e) in every lane, for int8, uint8, int16 and uint16 and e >= 0.
// 16 bits: four steps. 8 bits: SSE2 multiplies 16-bit lanes only, so both halves of x and e are widened (sign
// or zero extension), run three steps, and are narrowed with saturation (PACKSSWB,
// SaturatingPackUnsignedLanes).
template <SmallLane T>
inline Packed<T> IntPowerLanes(Packed<T> x, Packed<T> e) {
  if constexpr (sizeof(T) == 2) {
    return PowerStepsLanes(x, e, 4);
  } else if constexpr (std::is_signed_v<T>) {
    const auto base = WidenSignedLanes(x), exponent = WidenSignedLanes(e);
    return SaturatingNarrow(PowerStepsLanes(base.low, exponent.low, 3),
                            PowerStepsLanes(base.high, exponent.high, 3));
  } else {
    const auto base = WidenUnsignedLanes(x), exponent = WidenUnsignedLanes(e);
    return SaturatingPackUnsignedLanes(PowerStepsLanes(base.low, exponent.low, 3),
                                       PowerStepsLanes(base.high, exponent.high, 3));
  }
}

}  // namespace ve

// Plus, Minus and Times of two vectors of integer lanes, each lane the exact result clamped to [MIN, MAX],
// as IntPlusFtor, IntMinusFtor and IntTimesFtor give it for two elements of the type.
#pragma once

#include <concepts>
#include <type_traits>

#include "int_rules/lanes/blocks.h"

namespace ve {

// SaturatingAdd(a, b) in every lane.
// 8 and 16 bits: PADDSB, PADDUSB, PADDSW, PADDUSW are the rule. int32: SSE2 has no 32-bit saturation, so the
// sum wraps, and signed compares with MIN - b (b <= 0) and MAX - b (b > 0), which cannot wrap where they are
// used, find the lanes below MIN and above MAX. uint32: a > NOT b = MAX - b, unsigned, is the carry out,
// whose mask ORed into the wrapped sum makes it all ones.
template <NarrowLane T>
inline Packed<T> IntPlusLanes(Packed<T> a, Packed<T> b) {
  if constexpr (sizeof(T) <= 2) {
    return SaturatingAdd(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    const auto min = Packed<T>::Broadcast(IntegerLimits<T>::Min),
               max = Packed<T>::Broadcast(IntegerLimits<T>::Max);
    const Packed<T> positive = Greater(b, Zeros<T>());
    const Packed<T> below = AndNot(positive, Greater(WrappingSubtract(min, b), a));
    const Packed<T> above = positive & Greater(a, WrappingSubtract(max, b));
    return Select(below, min, Select(above, max, WrappingAdd(a, b)));
  } else {
    return WrappingAdd(a, b) | UnsignedGreaterLanes(a, ~b);
  }
}

// SaturatingSub(a, b) in every lane.
// 8 and 16 bits: PSUBSB, PSUBUSB, PSUBSW, PSUBUSW. int32: the difference wraps, and signed compares with
// MIN + b (b > 0) and MAX + b (b <= 0), which cannot wrap where they are used, find the lanes below MIN and
// above MAX. uint32: the wrapped difference ANDed with the mask of a > b, unsigned, so that a <= b gives 0.
template <NarrowLane T>
inline Packed<T> IntMinusLanes(Packed<T> a, Packed<T> b) {
  if constexpr (sizeof(T) <= 2) {
    return SaturatingSubtract(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    const auto min = Packed<T>::Broadcast(IntegerLimits<T>::Min),
               max = Packed<T>::Broadcast(IntegerLimits<T>::Max);
    const Packed<T> positive = Greater(b, Zeros<T>());
    const Packed<T> below = positive & Greater(WrappingAdd(min, b), a);
    const Packed<T> above = AndNot(positive, Greater(a, WrappingAdd(max, b)));
    return Select(below, min, Select(above, max, WrappingSubtract(a, b)));
  } else {
    return WrappingSubtract(a, b) & UnsignedGreaterLanes(a, b);
  }
}

// The product clamped to T in every lane; 32-bit lanes have no lane form.
// 8 bits: SSE2 multiplies 16-bit lanes only, so both operands are widened and multiplied keeping the low 16
// bits (PMULLW), exact for 8-bit factors (int8 products lie in [-16256, 16384], uint8 ones up to 65025), and
// the halves narrowed with saturation. 16 bits: SaturatingMulLanes.
template <SmallLane T>
inline Packed<T> IntTimesLanes(Packed<T> a, Packed<T> b) {
  if constexpr (std::same_as<T, int8_t>) {
    const auto x = WidenSignedLanes(a), y = WidenSignedLanes(b);
    return SaturatingNarrow(MultiplyLow(x.low, y.low), MultiplyLow(x.high, y.high));
  } else if constexpr (std::same_as<T, uint8_t>) {
    const auto x = WidenUnsignedLanes(a), y = WidenUnsignedLanes(b);
    return SaturatingPackUnsignedLanes(MultiplyLow(x.low, y.low), MultiplyLow(x.high, y.high));
  } else {
    return SaturatingMulLanes(a, b);
  }
}

}  // namespace ve

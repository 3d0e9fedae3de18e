// Abs, Sign and unary minus of a vector of integer lanes, as IntAbsFtor, IntSignFtor and IntUminusFtor give
// them for one element: the negation of MIN is MAX. Abs and unary minus of an unsigned type are the identity
// and 0, which need no lane form.
#pragma once

#include <concepts>
#include <type_traits>

#include "int_rules/lanes/blocks.h"

namespace ve {

template <class T>
concept SignedNarrowLane = NarrowLane<T> && std::is_signed_v<T>;

// a < 0 ? -a : a, with MIN giving MAX, in every lane.
// With m the sign mask (0 > a), (a XOR m) + (m AND 1) is NOT a + 1 = -a in the negative lanes and a in the
// others; NOT MIN is already MAX. 8 and 16 bits: the addition saturates (PADDSB, PADDSW), which keeps MAX.
// int32: SSE2 has no saturating 32-bit addition, so the lanes equal to MIN get no 1 added.
template <SignedNarrowLane T>
inline Packed<T> IntAbsLanes(Packed<T> a) {
  const Packed<T> negative = Greater(Zeros<T>(), a);
  const Packed<T> flipped = a ^ negative, one = negative & Ones<T>();
  if constexpr (sizeof(T) <= 2) {
    return SaturatingAdd(flipped, one);
  } else {
    return WrappingAdd(flipped, AndNot(Equal(a, Packed<T>::Broadcast(IntegerLimits<T>::Min)), one));
  }
}

// -1, 0 or 1 in every lane; unsigned lanes 0 or 1.
// Signed: (a > 0) AND 1, ORed with the mask of 0 > a, whose all-ones lanes are -1. Unsigned: NOT (a == 0) AND
// 1; a signed compare would take the lanes with the top bit set for negative.
template <NarrowLane T>
inline Packed<T> IntSignLanes(Packed<T> a) {
  if constexpr (std::is_signed_v<T>) {
    return (Greater(a, Zeros<T>()) & Ones<T>()) | Greater(Zeros<T>(), a);
  } else {
    return AndNot(Equal(a, Zeros<T>()), Ones<T>());
  }
}

// -a, with MIN giving MAX, in every lane: NOT a + 1.
// 8 and 16 bits: the addition saturates (PADDSB, PADDSW), and NOT MIN + 1 = MAX + 1 stays MAX. int32: SSE2
// has no saturating 32-bit addition, so the lanes equal to MIN get NOT MIN + 0 = MAX.
template <SignedNarrowLane T>
inline Packed<T> IntUminusLanes(Packed<T> a) {
  if constexpr (sizeof(T) <= 2) {
    return SaturatingAdd(~a, Ones<T>());
  } else {
    return WrappingAdd(~a, AndNot(Equal(a, Packed<T>::Broadcast(IntegerLimits<T>::Min)), Ones<T>()));
  }
}

}  // namespace ve

// Max and Min of two vectors of integer lanes, in the order of the lane type, as IntMaxFtor and IntMinFtor
// give them for two elements of the type. Equal lanes are one bit pattern, so a tie shows no choice.
#pragma once

#include <concepts>
#include <type_traits>

#include "int_rules/lanes/blocks.h"

namespace ve {

// a where a >= b, else b, in every lane.
// uint8 and int16: PMAXUB and PMAXSW. SSE2 has no maximum for the other types: int8 and int32 select a where
// a > b by a signed compare, uint16 and uint32 where a > b by the unsigned compare of the top-bit flip.
template <NarrowLane T>
inline Packed<T> IntMaxLanes(Packed<T> a, Packed<T> b) {
  if constexpr (std::same_as<T, uint8_t> || std::same_as<T, int16_t>) {
    return Max(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    return Select(Greater(a, b), a, b);
  } else {
    return Select(UnsignedGreaterLanes(a, b), a, b);
  }
}

// a where a <= b, else b, in every lane.
// uint8 and int16: PMINUB and PMINSW; the others select a where b > a, signed or by the top-bit flip.
template <NarrowLane T>
inline Packed<T> IntMinLanes(Packed<T> a, Packed<T> b) {
  if constexpr (std::same_as<T, uint8_t> || std::same_as<T, int16_t>) {
    return Min(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    return Select(Greater(b, a), a, b);
  } else {
    return Select(UnsignedLessLanes(a, b), a, b);
  }
}

}  // namespace ve

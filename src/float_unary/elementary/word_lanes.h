// High-word tests on the lanes of a vector, and masks between the lanes of T and the int32 lanes that hold
// one integer per lane of T.
#pragma once

#include "common/packed.h"
#include "float_unary/elementary/lane_constants.h"
#include "scalar/conventions.h"

namespace ve {

// The least value whose high word is word: hx < word is |x| < LeastOfHighWord(word), for NaN too false.
template <class T>
constexpr T LeastOfHighWord(int32_t word) {
  return from_high_word<T>(word);
}

// A mask in the int32 lanes that hold one value per lane of T (0 and 1 for double, 0 to 3 for float) as a
// mask of the lanes of T.
template <class T>
inline Packed<T> LanesOf(Packed<int32_t> mask) {
  if constexpr (is_float<T>) {
    return AsLanes<T>(mask);
  } else {
    return AsLanes<T>(InterleaveLow(mask, mask));
  }
}

// The lanes where Low <= w < End, the words taken as unsigned: w - Low below End - Low, as one addition and
// one signed comparison with the sign bits flipped.
template <uint32_t Low, uint32_t End>
inline Packed<int32_t> WordsWithin(Packed<int32_t> w) {
  static_assert(Low < End);
  constexpr auto flip = static_cast<int32_t>(0x80000000u - Low);
  constexpr auto bound = static_cast<int32_t>((End - Low) ^ 0x80000000u);
  return Greater(Splat<bound>(), WrappingAdd(w, Splat<flip>()));
}

// The high words of the lanes, in int32 lanes 0 and 1 for double, 0 to 3 for float.
template <class T>
inline Packed<int32_t> HighWordLanes(Packed<T> x) {
  if constexpr (is_float<T>) {
    return AsLanes<int32_t>(x);
  } else {
    return HighWords(x);
  }
}

}  // namespace ve

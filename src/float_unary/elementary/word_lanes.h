// High-word tests on the lanes of a vector, and masks between the lanes of T and the int32 lanes that hold
// one integer per lane of T.
#pragma once

#include "common/packed.h"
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

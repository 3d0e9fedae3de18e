// The element rules of Abs, Conj, Uminus and Uplus, written on the bits: what the exports must give.
#pragma once

#include <limits>

#include "common/bits.h"

namespace ve::test {

template <class T>
T SignCleared(T x) {
  return from_bits<T>(to_bits(x) & ~sign_mask<T>);
}

template <class T>
T SignFlipped(T x) {
  return from_bits<T>(to_bits(x) ^ sign_mask<T>);
}

template <class T>
T Copied(T x) {
  return x;
}

// 0 - x: +0 for either zero, the NaN quieted, otherwise the sign inverted.
template <class T>
T SubtractedFromZero(T x) {
  const Bits<T> magnitude = to_bits(x) & ~sign_mask<T>;
  const Bits<T> infinity = to_bits(std::numeric_limits<T>::infinity());
  if (magnitude > infinity) return from_bits<T>(to_bits(x) | (fraction_mask<T> ^ fraction_mask<T> >> 1));
  if (magnitude == 0) return T{0};
  return SignFlipped(x);
}

template <class T>
void Conjugated(T re, T im, T* outRe, T* outIm) {
  *outRe = re;
  *outIm = SubtractedFromZero(im);
}

template <class T>
void BothSignsFlipped(T re, T im, T* outRe, T* outIm) {
  *outRe = SignFlipped(re);
  *outIm = SignFlipped(im);
}

template <class T>
void BothCopied(T re, T im, T* outRe, T* outIm) {
  *outRe = re;
  *outIm = im;
}

}  // namespace ve::test

// The order of complex values in Max and Min: by magnitude, then by the sorted sizes of the parts, then by
// phase angle. The first operand wins between equal values, and a value with a NaN part never wins against
// one without.
#pragma once

#include "scalar/complex_arithmetic.h"

namespace ve {

// Whether Max(a, b) is b.
template <class T>
VE_KERNEL bool ComplexMaxLess(T aRe, T aIm, T bRe, T bIm);

// Whether Min(a, b) is b.
template <class T>
VE_KERNEL bool ComplexMinLess(T aRe, T aIm, T bRe, T bIm);

// Copy the winner bit for bit, and return whether it is b.
template <class T>
inline bool ComplexMaxSelect(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  const bool takeB = ComplexMaxLess(aRe, aIm, bRe, bIm);
  StoreComplex(outRe, outIm, takeB ? bRe : aRe, takeB ? bIm : aIm);
  return takeB;
}

template <class T>
inline bool ComplexMinSelect(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  const bool takeB = ComplexMinLess(aRe, aIm, bRe, bIm);
  StoreComplex(outRe, outIm, takeB ? bRe : aRe, takeB ? bIm : aIm);
  return takeB;
}

}  // namespace ve

// Complex arithmetic. A value travels as its two parts; results go to two distinct locations.
//
// Operands with a zero part take short cuts that keep real and imaginary values free of stray NaNs and
// negative zeros. Any NaN in a result is one that the arithmetic produced or passed on.
#pragma once

#include "common/packed.h"
#include "scalar/conventions.h"
#include "scalar/hypot.h"

namespace ve {

template <class T>
inline void StoreComplex(T* outRe, T* outIm, std::type_identity_t<T> re, std::type_identity_t<T> im) {
  *outRe = re;
  *outIm = im;
}

template <class T>
inline bool ComplexEqual(T aRe, T aIm, T bRe, T bIm) {
  return aRe == bRe && aIm == bIm;
}

template <class T>
inline bool ComplexHasNaN(T re, T im) {
  return __builtin_isunordered(re, im);
}

template <class T>
inline T ComplexPairHypot(T aRe, T aIm, T bRe, T bIm) {
  return HypotKernel(HypotKernel(aRe, aIm), HypotKernel(bRe, bIm));
}

template <class T>
inline void ComplexPlus(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  StoreComplex(outRe, outIm, aRe + bRe, aIm + bIm);
}

template <class T>
inline void ComplexMinus(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  StoreComplex(outRe, outIm, aRe - bRe, aIm - bIm);
}

// The same two rules, lane by lane.
template <class T>
inline void ComplexPlusPacked(Packed<T> aRe, Packed<T> aIm, Packed<T> bRe, Packed<T> bIm, Packed<T>* outRe,
                              Packed<T>* outIm) {
  ComplexPlus(aRe, aIm, bRe, bIm, outRe, outIm);
}

template <class T>
inline void ComplexMinusPacked(Packed<T> aRe, Packed<T> aIm, Packed<T> bRe, Packed<T> bIm, Packed<T>* outRe,
                               Packed<T>* outIm) {
  ComplexMinus(aRe, aIm, bRe, bIm, outRe, outIm);
}

// Recomputes each part of the plain product in *outRe and *outIm that is NaN.
template <class T>
VE_KERNEL void ComplexTimesRecover(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm);

template <class T>
inline void ComplexTimes(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  if (aIm == 0 && bIm == 0) return StoreComplex(outRe, outIm, aRe * bRe, 0);
  StoreComplex(outRe, outIm, aRe * bRe - aIm * bIm, aIm * bRe + aRe * bIm);
  if (ComplexHasNaN(*outRe, *outIm)) [[unlikely]] {
    ComplexTimesRecover(aRe, aIm, bRe, bIm, outRe, outIm);
  }
}

// Method (Smith): divide through by the larger part of b, so that no part is squared. Parts of equal size
// have a case of their own, which also serves two infinite parts.
template <class T>
inline void ComplexDivide(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  if (bIm == 0) {
    if (aIm == 0) return StoreComplex(outRe, outIm, aRe / bRe, 0);
    return StoreComplex(outRe, outIm, aRe == 0 ? 0 : aRe / bRe, aIm / bRe);
  }
  if (bRe == 0) {
    if (aRe == 0) return StoreComplex(outRe, outIm, aIm / bIm, 0);
    return StoreComplex(outRe, outIm, aIm == 0 ? 0 : aIm / bIm, FlipSign(aRe / bIm));
  }
  const T size = ClearSign(bRe);
  if (size > ClearSign(bIm)) {
    const T r = bIm / bRe;
    const T d = r * bIm + bRe;
    StoreComplex(outRe, outIm, (r * aIm + aRe) / d, (aIm - r * aRe) / d);
  } else if (size == ClearSign(bIm)) {
    const T hr = CopySign<T>(0.5, bRe);
    const T hi = CopySign<T>(0.5, bIm);
    StoreComplex(outRe, outIm, (hr * aRe + hi * aIm) / size, (hr * aIm - hi * aRe) / size);
  } else {
    const T r = bRe / bIm;
    const T d = r * bRe + bIm;
    StoreComplex(outRe, outIm, (r * aRe + aIm) / d, (r * aIm - aRe) / d);
  }
}

// 1 / z by the same cases. It differs from dividing (1, 0) in the sign of a part that underflows to zero.
template <class T>
inline void ComplexReciprocal(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, 1 / re, 0);
  if (re == 0) return StoreComplex(outRe, outIm, 0, -1 / im);
  const T size = ClearSign(re);
  if (size > ClearSign(im)) {
    const T r = im / re;
    const T d = r * im + re;
    StoreComplex(outRe, outIm, 1 / d, -(r / d));
  } else if (size == ClearSign(im)) {
    StoreComplex(outRe, outIm, CopySign<T>(0.5, re) / size, -(CopySign<T>(0.5, im) / size));
  } else {
    const T r = re / im;
    const T d = r * re + im;
    StoreComplex(outRe, outIm, r / d, -1 / d);
  }
}

}  // namespace ve

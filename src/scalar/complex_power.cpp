// Method: a finite real exponent is taken apart: repeated squaring for its whole part, a square root or
// exp(f * log a) for its fraction f, and the reciprocal for its sign, so that small whole powers are exact.
// Any other exponent gives exp(b * log a).
#include "scalar/complex_power.h"

#include "scalar/complex_arithmetic.h"
#include "scalar/complex_elementary.h"
#include "scalar/power.h"

namespace ve {
namespace {

template <class T>
inline void PowerByLogarithm(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  T re, im;
  ComplexLogKernel(aRe, aIm, &re, &im);
  // Zero to a power that spins infinitely fast has no limit.
  if (IsNegInf(re) && !IsPosInf(bRe) && IsInfValue(bIm)) {
    return StoreComplex(outRe, outIm, ScalarTraits<T>::NaN, ScalarTraits<T>::NaN);
  }
  ComplexTimes(re, im, bRe, bIm, &re, &im);
  ComplexExpKernel(re, im, outRe, outIm);
}

template <class T>
inline void PowerBySquaring(T aRe, T aIm, T exponent, T* outRe, T* outIm) {
  T whole = FloorKernel(ClearSign(exponent));
  const T fraction = ClearSign(exponent) - whole;

  T re = 1, im = 0;
  for (T squareRe = aRe, squareIm = aIm; whole > 0;) {
    const T half = FloorKernel(whole * T{0.5});
    if (whole != 2 * half) ComplexTimes(squareRe, squareIm, re, im, &re, &im);
    ComplexTimes(squareRe, squareIm, squareRe, squareIm, &squareRe, &squareIm);
    whole = half;
  }
  if (fraction != 0) {
    T rootRe, rootIm;
    if (fraction == T{0.5}) {
      ComplexSqrtKernel(aRe, aIm, &rootRe, &rootIm);
    } else {
      PowerByLogarithm<T>(aRe, aIm, fraction, 0, &rootRe, &rootIm);
    }
    ComplexTimes(re, im, rootRe, rootIm, &re, &im);
  }
  if (exponent < 0) ComplexReciprocal(re, im, &re, &im);
  StoreComplex(outRe, outIm, re, im);
}

}  // namespace

template <class T>
VE_KERNEL void ComplexPowerKernel(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  if (aIm == 0 && bIm == 0 && !PowerLeavesRealDomain(aRe, bRe)) {
    StoreComplex(outRe, outIm, PowerKernel(aRe, bRe), 0);
  } else if (bIm != 0 || !IsFiniteValue(bRe)) {
    PowerByLogarithm(aRe, aIm, bRe, bIm, outRe, outIm);
  } else if (bRe == 0 && ComplexHasNaN(aRe, aIm)) {
    StoreComplex(outRe, outIm, ScalarTraits<T>::NaN, ScalarTraits<T>::NaN);
  } else {
    PowerBySquaring(aRe, aIm, bRe, outRe, outIm);
  }
}

VE_INSTANTIATE_KERNEL(ComplexPowerKernel);

}  // namespace ve

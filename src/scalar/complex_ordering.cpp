// Min is Max with every comparison of keys reversed, so both are written once over `beats`: greater-than for
// Max, less-than for Min.
#include "scalar/complex_ordering.h"

#include <algorithm>
#include <functional>

#include "scalar/circular.h"

namespace ve {
namespace {

// Whether b wins when the rounded magnitudes are equal and not NaN.
template <class T, class Beats>
bool TieBreak(T aRe, T aIm, T bRe, T bIm, bool magnitudeInfinite, Beats beats) {
  if (magnitudeInfinite) {
    // Halving separates magnitudes that merely overflowed.
    const T aHalf = HypotKernel(aRe * T{0.5}, aIm * T{0.5});
    const T bHalf = HypotKernel(bRe * T{0.5}, bIm * T{0.5});
    if (aHalf != bHalf) return beats(bHalf, aHalf);
  }

  const T aBig = std::max(ClearSign(aRe), ClearSign(aIm));
  const T bBig = std::max(ClearSign(bRe), ClearSign(bIm));
  const T aSmall = std::min(ClearSign(aRe), ClearSign(aIm));
  const T bSmall = std::min(ClearSign(bRe), ClearSign(bIm));
  if (aBig != bBig) {
    if (beats(aBig, bBig) && !beats(bSmall, aSmall)) return false;
    if (beats(bBig, aBig) && !beats(aSmall, bSmall)) return true;
    return !beats(aSmall / aBig, bSmall / bBig);
  }
  if (aSmall != bSmall) return beats(bSmall, aSmall);

  const T aPhase = Atan2Kernel(aIm, aRe);
  const T bPhase = Atan2Kernel(bIm, bRe);
  if (aPhase != bPhase) return beats(bPhase, aPhase);

  // The phases rounded to the same value: the signs of the parts tell which is really ahead.
  if (aRe < 0 && bRe < 0) {
    const bool bAhead = (bRe > aRe) != (aIm > 0);
    return beats(bAhead, !bAhead);
  }
  if (ClearSign(aRe) > ClearSign(aIm)) return beats(bIm, aIm);
  return aIm > 0 ? beats(aRe, bRe) : beats(bRe, aRe);
}

template <class T>
bool ComplexMaxTieBreak(T aRe, T aIm, T bRe, T bIm, bool magnitudeInfinite) {
  return TieBreak(aRe, aIm, bRe, bIm, magnitudeInfinite, std::greater{});
}

template <class T>
bool ComplexMinTieBreak(T aRe, T aIm, T bRe, T bIm, bool magnitudeInfinite) {
  return TieBreak(aRe, aIm, bRe, bIm, magnitudeInfinite, std::less{});
}

template <auto BreakTie, class T, class Beats>
inline bool SecondWins(T aRe, T aIm, T bRe, T bIm, Beats beats) {
  if (ComplexEqual(aRe, aIm, bRe, bIm)) return false;
  const T aMagnitude = HypotKernel(aRe, aIm);
  const T bMagnitude = HypotKernel(bRe, bIm);
  if (beats(aMagnitude, bMagnitude) || IsNaNValue(bMagnitude)) return false;
  if (beats(bMagnitude, aMagnitude) || IsNaNValue(aMagnitude)) return true;
  return BreakTie(aRe, aIm, bRe, bIm, IsPosInf(aMagnitude));
}

}  // namespace

template <class T>
VE_KERNEL bool ComplexMaxLess(T aRe, T aIm, T bRe, T bIm) {
  return SecondWins<ComplexMaxTieBreak<T>>(aRe, aIm, bRe, bIm, std::greater{});
}

template <class T>
VE_KERNEL bool ComplexMinLess(T aRe, T aIm, T bRe, T bIm) {
  return SecondWins<ComplexMinTieBreak<T>>(aRe, aIm, bRe, bIm, std::less{});
}

VE_INSTANTIATE_KERNEL(ComplexMaxLess);
VE_INSTANTIATE_KERNEL(ComplexMinLess);

}  // namespace ve

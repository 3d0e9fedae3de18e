// Recovery of a complex product whose plain formula gave Inf - Inf or Inf * 0.
//
// Method: scale each operand so that its larger part is +-1, multiply, and scale back. A part that cancels
// comes out as a signed zero, one that overflows as the right infinity. When an infinite operand meets a zero
// part, a cancelling part is finite in the limit: it is taken from the unscaled terms, Inf * 0 counting as 0.
#include "scalar/complex_arithmetic.h"

namespace ve {
namespace {

template <class T>
struct ScaledOperand {
  ScaledOperand(T unscaledRe, T unscaledIm)
      : scale(SelectMax(ClearSign(unscaledRe), ClearSign(unscaledIm))),
        re(Scaled(unscaledRe)),
        im(Scaled(unscaledIm)) {}

  T Scaled(T x) const {
    if (IsNaNValue(x)) return x;
    return ClearSign(x) == scale ? CopySign<T>(1, x) : x / scale;
  }

  T scale, re, im;
};

// An unscaled term; for a NaN, the zero with the sign of the scaled term.
template <class T>
inline T LimitTerm(T unscaled, T scaled) {
  return IsNaNValue(unscaled) ? CopySign<T>(0, scaled) : unscaled;
}

}  // namespace

template <class T>
VE_KERNEL void ComplexTimesRecover(T aRe, T aIm, T bRe, T bIm, T* outRe, T* outIm) {
  const ScaledOperand<T> a(aRe, aIm);
  const ScaledOperand<T> b(bRe, bIm);
  const bool infinityMeetsZero =
      (IsInfValue(a.scale) && (bRe == 0 || bIm == 0)) || (IsInfValue(b.scale) && (aRe == 0 || aIm == 0));
  const auto recovered = [&](T scaled, T limit) {
    // A NaN is passed on as it is: against a NaN scale, operand order would decide its sign.
    if (IsNaNValue(scaled)) return scaled;
    if (scaled != 0) return (scaled * a.scale) * b.scale;
    return infinityMeetsZero ? limit : scaled;
  };

  if (IsNaNValue(*outRe)) {
    const T t1 = a.re * b.re;
    const T t2 = a.im * b.im;
    *outRe = recovered(t1 - t2, LimitTerm(aRe * bRe, t1) - LimitTerm(aIm * bIm, t2));
  }
  if (IsNaNValue(*outIm)) {
    const T u1 = a.im * b.re;
    const T u2 = a.re * b.im;
    *outIm = recovered(u1 + u2, LimitTerm(aIm * bRe, u1) + LimitTerm(aRe * bIm, u2));
  }
}

VE_INSTANTIATE_KERNEL(ComplexTimesRecover);

}  // namespace ve

// Method: the polar formulas. Each kernel halves or scales its operands where an intermediate value would
// overflow or underflow although the result does not.
#include "scalar/complex_elementary.h"

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/exp.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/scaling.h"

namespace ve {
namespace {

// Parts whose length is subnormal are scaled up by 2^25 (float) or 2^54 (double) first, which is exact: a
// subnormal length has few bits of its own.
template <class T>
constexpr T subnormal_scale = power_of_two<T>(subnormal_shift<T>);
template <class T>
constexpr T ln_of_subnormal_scale = constant<T>(0x418AA123, 0x4042B708872320E2);  // 17.32868, 37.429948

// sqrt((|x| + hypot(x, y)) / 2) at either end of the range. In both cases scale * rootScale^2 = 1/2.
template <class T>
inline T ComplexSqrtScaledHalfSum(T x, T y) {
  constexpr T small_scale = constant<T>(0x4B000000, 0x4320000000000000);  // 2^23, 2^51
  constexpr T large_threshold = ScalarTraits<T>::MaxFinite / (4 * small_scale);
  const bool large = ClearSign(x) > large_threshold || ClearSign(y) > large_threshold;
  const T scale = large ? T{0.125} : small_scale;
  const T rootScale = large ? 2 : ScalarTraits<T>::RootScale;
  const T a = ClearSign(scale * x);
  return SqrtKernel(HypotKernel(a, scale * y) + a) * rootScale;
}

}  // namespace

template <class T>
VE_KERNEL void ComplexExpKernel(T re, T im, T* outRe, T* outIm) {
  constexpr T overflow_guard = by_type<T>(88, 709);
  if (im == 0) return StoreComplex(outRe, outIm, ExpKernel(re), 0);
  if (IsNegInf(re) && !IsNaNValue(im)) return StoreComplex(outRe, outIm, 0, 0);
  T s, c;
  SinCosKernel(im, &s, &c);
  if (re > overflow_guard) {
    const T root = ExpKernel(re * T{0.5});
    return StoreComplex(outRe, outIm, (c * root) * root, (s * root) * root);
  }
  const T magnitude = ExpKernel(re);
  StoreComplex(outRe, outIm, c * magnitude, s * magnitude);
}

template <class T>
VE_KERNEL void ComplexLogKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) {
    return StoreComplex(outRe, outIm, LogKernel(Fabs(re)), re < 0 ? CopySign(ScalarTraits<T>::Pi, im) : 0);
  }
  const T h = HypotKernel(re, im);
  if (h < ScalarTraits<T>::MinNormal) {
    *outRe =
        LogKernel(HypotKernel(re * subnormal_scale<T>, im * subnormal_scale<T>)) - ln_of_subnormal_scale<T>;
  } else {
    *outRe = IsInfValue(h) ? LogKernel(HypotKernel(re * T{0.5}, im * T{0.5})) + ScalarTraits<T>::Ln2
                           : LogKernel(h);
  }
  *outIm = Atan2Kernel(im, re);
}

template <class T>
VE_KERNEL void ComplexSqrtKernel(T re, T im, T* outRe, T* outIm) {
  constexpr T nan = ScalarTraits<T>::NaN;
  if (im == 0 && re >= 0) return StoreComplex(outRe, outIm, SqrtKernel(re), 0);
  // The negative real axis directly: halving |re| below would round where it is near the smallest normal.
  if (im == 0 && re < 0) return StoreComplex(outRe, outIm, CopySign<T>(0, im), SqrtKernel(-re));
  if (ComplexHasNaN(re, im)) return StoreComplex(outRe, outIm, nan, im == 0 ? 0 : nan);

  // t is the size of the larger part of the root. The other follows from 2 * outRe * outIm = im.
  const T h = HypotKernel(re, im);
  const T t = IsInfValue(h) || h < ScalarTraits<T>::MinNormal
                  ? ComplexSqrtScaledHalfSum(re, im)
                  : SqrtKernel(ClearSign(re) * T{0.5} + h * T{0.5});
  const auto otherPart = [im](T part) { return IsInfValue(im) ? part * im : (im / part) * T{0.5}; };
  if (re > 0) return StoreComplex(outRe, outIm, t, otherPart(t));
  const T rootIm = im < 0 ? -t : t;
  StoreComplex(outRe, outIm, re < 0 ? otherPart(rootIm) : t, rootIm);
}

template <class T>
VE_KERNEL void ComplexSignKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, SignKernel(re), 0);
  T h = HypotKernel(re, im);
  if (IsInfValue(h)) {
    re *= T{0.5};
    im *= T{0.5};
    h = HypotKernel(re, im);
  } else if (h < ScalarTraits<T>::MinNormal) {
    re *= subnormal_scale<T>;
    im *= subnormal_scale<T>;
    h = HypotKernel(re, im);
  }
  StoreComplex(outRe, outIm, re / h, im / h);
}

VE_INSTANTIATE_KERNEL(ComplexExpKernel);
VE_INSTANTIATE_KERNEL(ComplexLogKernel);
VE_INSTANTIATE_KERNEL(ComplexSqrtKernel);
VE_INSTANTIATE_KERNEL(ComplexSignKernel);

}  // namespace ve

// Method: reduce x to n * pi/2 + r; n mod 4 chooses the core that takes r and the sign of the result.
//
// Largest float errors over every float: sin 1.2 ulps, cos 2.9 ulps, tan 3.5 ulps.
#include "scalar/circular.h"

#include "scalar/circular_cores.h"
#include "scalar/rem_pio2_steps.h"

namespace ve {
namespace {

// RemPio2, inline for floats: the call and the trip of y through memory are a good part of a float kernel's
// time.
template <class T>
inline int32_t ReducePio2(T x, T y[2]) {
  if constexpr (is_float<T>) {
    return rem_pio2_steps::Reduce(x, y);
  } else {
    return RemPio2(x, y);
  }
}

// sin(n * pi/2 + y[0] + y[1]). The cosine is the sine one quadrant on.
template <class T>
inline T SinInQuadrant(int32_t n, const T y[2]) {
  const T value = n & 1 ? CosCore(y[0], y[1]) : SinCore(y[0], y[1], true);
  return n & 2 ? -value : value;
}

}  // namespace

template <class T>
VE_KERNEL T SinKernel(T x) {
  if (magnitude_word(x) <= quarter_pi_word<T>) return SinCore<T>(x, 0, false);
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2];
  const int32_t n = ReducePio2(x, y);
  return SinInQuadrant(n, y);
}

template <class T>
VE_KERNEL T CosKernel(T x) {
  if (magnitude_word(x) <= quarter_pi_word<T>) return CosCore<T>(x, 0);
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2];
  const int32_t n = ReducePio2(x, y);
  return SinInQuadrant(n + 1, y);
}

template <class T>
VE_KERNEL T TanKernel(T x) {
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2] = {x, 0};
  const int32_t n = magnitude_word(x) <= quarter_pi_word<T> ? 0 : ReducePio2(x, y);
  return TanCore(y[0], y[1], n & 1 ? -1 : 1);
}

template <class T>
VE_KERNEL void SinCosKernel(T x, T* s, T* c) {
  if (magnitude_word(x) <= quarter_pi_word<T>) {
    *s = SinCore<T>(x, 0, false);
    *c = CosCore<T>(x, 0);
  } else if (!IsFiniteValue(x)) {
    *s = *c = ScalarTraits<T>::NaN;
  } else {
    T y[2];
    const int32_t n = ReducePio2(x, y);
    *s = SinInQuadrant(n, y);
    *c = SinInQuadrant(n + 1, y);
  }
}

VE_INSTANTIATE_KERNEL(SinKernel);
VE_INSTANTIATE_KERNEL(CosKernel);
VE_INSTANTIATE_KERNEL(TanKernel);
VE_INSTANTIATE_KERNEL(SinCosKernel);

}  // namespace ve

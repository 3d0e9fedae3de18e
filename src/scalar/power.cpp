// The special cases and the sign of x^y. The magnitude comes from power_steps.h.
#include "scalar/power.h"

#include "scalar/power_steps.h"
#include "scalar/rounding.h"

namespace ve {

template <class T>
VE_KERNEL T PowerKernel(T x, T y) {
  if (y == 2) return x * x;
  if (y == 1) return x;
  if (y == 0 && !IsNaNValue(x)) return 1;
  if (y == -1) return 1 / x;
  if (IsNaNValue(x) || IsNaNValue(y)) return ScalarTraits<T>::NaN;

  const T magnitude = ClearSign(x);
  if (IsInfValue(y)) {
    if (magnitude == 1) return ScalarTraits<T>::NaN;
    return (magnitude > 1) == (y > 0) ? ScalarTraits<T>::Infinity : 0;
  }

  bool negate = false;
  if (!sign_bit(x)) {
    if (y == T{0.5}) return SqrtKernel(x);
  } else if (FloorKernel(y) == y) {
    const T half = y * T{0.5};
    negate = FloorKernel(half) != half;
  } else if (x != 0 && IsFiniteValue(x)) {
    return ScalarTraits<T>::NaN;
  }
  const T result = power_steps::PowerOfMagnitude(magnitude, y);
  return negate ? -result : result;
}

VE_INSTANTIATE_KERNEL(PowerKernel);

}  // namespace ve

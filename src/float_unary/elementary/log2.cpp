// Method: write x = f * 2^e with f in [0.5, 1), a subnormal x scaled up by 2^54 (float 2^25) first. A power
// of two gives e - 1 exactly; any other x gives ln f / ln 2 + e, a division and then an addition.
// Error: 1.56 ulps of the result in double, 1.63 in float; between 1 and 2, where the sum cancels to a small
// value, 0.82 ulps of 1 in double and 0.74 in float, the error of ln f near f = 0.5.
#include "float_unary/elementary/log2.h"

#include "scalar/log.h"
#include "scalar/scaling.h"

namespace ve {

template <class T>
VE_KERNEL T Log2Kernel(T x) {
  if (x == 0) return -ScalarTraits<T>::Infinity;
  if (x < 0) return ScalarTraits<T>::NaN;
  if (magnitude_word(x) >= infinity_word<T>) return x;
  const int e = Normalize(x) + 1;
  const T f = WithExponent(x, -1);
  if (f == T{0.5}) return static_cast<T>(e - 1);
  return LogKernel(f) / ScalarTraits<T>::Ln2 + static_cast<T>(e);
}

VE_INSTANTIATE_KERNEL(Log2Kernel);

}  // namespace ve

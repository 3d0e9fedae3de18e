// Method: asinh x = ln(x + sqrt(x^2 + 1)), acosh x = ln(x + sqrt(x^2 - 1)) and
// atanh x = ln((1 + x) / (1 - x)) / 2, rearranged for log1p where the logarithm's argument is near 1. For a
// large x the first two are ln x + ln2.
//
// Largest float errors over every float: asinh 1.8 ulps, acosh 2.0 ulps, atanh 1.7 ulps.
#include "scalar/hyperbolic.h"
#include "scalar/log.h"

namespace ve {

template <class T>
VE_KERNEL T AsinhKernel(T x) {
  constexpr int range_exponent = by_type<T>(15, 28);
  const int32_t hx = magnitude_word(x);
  if (hx >= infinity_word<T>) return x + x;
  if (hx < high_word(power_of_two<T>(-range_exponent))) return x;
  const T a = ClearSign(x);
  if (hx > high_word(power_of_two<T>(range_exponent)))
    return CopySign(LogKernel(a) + ScalarTraits<T>::Ln2, x);
  const T root = SqrtKernel(x * x + 1);
  if (hx > word_of<T>(2)) return CopySign(LogKernel(2 * a + 1 / (root + a)), x);
  return CopySign(Log1pKernel(a + x * x / (1 + root)), x);
}

template <class T>
VE_KERNEL T AcoshKernel(T x) {
  const int32_t hx = high_word(x);
  if (hx < one_word<T>) return ScalarTraits<T>::NaN;
  if (hx >= infinity_word<T>) return is_float<T> ? x : x + x;
  if (hx >= word_of<T>(0x1p28)) return LogKernel(x) + ScalarTraits<T>::Ln2;
  if (x == 1) return 0;
  if (hx > word_of<T>(2)) return LogKernel(2 * x - 1 / (x + SqrtKernel(x * x - 1)));
  const T t = x - 1;
  return Log1pKernel(t + SqrtKernel(2 * t + t * t));
}

template <class T>
VE_KERNEL T AtanhKernel(T x) {
  const int32_t hx = magnitude_word(x);
  const T a = ClearSign(x);
  if (hx >= one_word<T>) return a == 1 ? CopySign(ScalarTraits<T>::Infinity, x) : ScalarTraits<T>::NaN;
  if (hx < negligible_square_word<T>) return x;
  const T t = hx < word_of<T>(0.5) ? 2 * a + 2 * a * a / (1 - a) : 2 * a / (1 - a);
  return CopySign(T{0.5} * Log1pKernel(t), x);
}

VE_INSTANTIATE_KERNEL(AsinhKernel);
VE_INSTANTIATE_KERNEL(AcoshKernel);
VE_INSTANTIATE_KERNEL(AtanhKernel);

}  // namespace ve

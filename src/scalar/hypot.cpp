// Method: with a >= b, scale both into the range where squares neither overflow nor underflow. Then form
// a^2 + b^2, or 2ab + (a - b)^2 when a <= 2b, with the leading product split so that most of it is exact.
//
// Largest float error over 2^32 sampled pairs: 1.2 ulps.
#include "scalar/hypot.h"

#include <utility>

namespace ve {

template <class T>
VE_KERNEL T HypotKernel(T x, T y) {
  constexpr int32_t negligible_gap = by_type<T>(30, 60) << word_fraction_bits<T>;
  constexpr int safe_exponent = by_type<T>(60, 500);
  constexpr int scale = by_type<T>(90, 600);
  constexpr int subnormal_scale = exponent_bias<T> - 1;

  T a = ClearSign(x);
  T b = ClearSign(y);
  if (!is_float<T> && b == 0) return a;
  if (high_word(b) > high_word(a)) std::swap(a, b);
  if (high_word(a) - high_word(b) > negligible_gap || !IsFiniteValue(a)) return OrderedSum(b, a);

  int k = 0;
  if (high_word(a) > high_word(power_of_two<T>(safe_exponent))) {
    k = scale;
  } else if (high_word(b) < high_word(power_of_two<T>(-safe_exponent))) {
    k = -scale;
  }
  // The heads below come from these words. For a subnormal b they stay unscaled, which makes the heads
  // negligible and leaves the whole of each value to its tail.
  int32_t ha = high_word(a);
  int32_t hb = high_word(b);
  if (hb < min_normal_word<T>) {
    if (b == 0) return a;
    k = -subnormal_scale;
    a *= power_of_two<T>(subnormal_scale);
    b *= power_of_two<T>(subnormal_scale);
  } else if (k != 0) {
    a = add_to_exponent(a, -k);
    b = add_to_exponent(b, -k);
    ha = high_word(a);
    hb = high_word(b);
  }

  const T difference = a - b;
  T sum;
  if (difference > b) {
    const T aHi = HighPart(from_high_word<T>(ha));
    sum = aHi * aHi + (b * b + (a - aHi) * (a + aHi));
  } else {
    const T bHi = HighPart(from_high_word<T>(hb));
    const T twiceAHi = HighPart(from_high_word<T>(ha + min_normal_word<T>));
    sum = twiceAHi * bHi + (difference * difference + (twiceAHi * (b - bHi) + ((a + a) - twiceAHi) * b));
  }
  return k == 0 ? SqrtKernel(sum) : SqrtKernel(sum) * power_of_two<T>(k);
}

VE_INSTANTIATE_KERNEL(HypotKernel);

}  // namespace ve

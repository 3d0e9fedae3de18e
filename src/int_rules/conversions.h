// Conversions of a double to an integer type, wherever an integer result is computed in double.
//
// A double is converted only once it is a whole number inside the range of the target, so no conversion meets
// a value it cannot represent. The 64-bit conversions shift the significand instead of using a conversion
// instruction: 32-bit x86 has none in SSE2.
#pragma once

#include "int_rules/limits.h"
#include "scalar/conventions.h"
#include "scalar/rounding.h"

namespace ve {

// The whole part of x, from its bits: the 53-bit significand shifted by the exponent. x <= 0 and NaN give 0,
// x >= 2^64 gives 2^64 - 1.
inline uint64 TruncateToUint64(double x) {
  if (!(x > 0)) return 0;
  if (x >= two_to_64) return IntegerLimits<uint64>::Max;
  const uint64 bits = to_bits(x);
  const uint64 significand = (bits & fraction_mask<double>) | (fraction_mask<double> + 1);
  const int shift =
      static_cast<int>(bits >> fraction_bits<double>) - exponent_bias<double> - fraction_bits<double>;
  if (shift >= 0) return significand << shift;  // at most 11 places below 2^64
  return shift <= -64 ? 0 : significand >> -shift;
}

// A whole number in [-2^63, 2^63) as an int64.
inline int64 WholeToInt64(double whole) {
  const uint64 magnitude = TruncateToUint64(ClearSign(whole));
  return static_cast<int64>(whole < 0 ? 0 - magnitude : magnitude);
}

// x rounded to the nearest whole number, halves up, as an uint64: NaN and x < 0 give 0, x >= 2^64 gives
// 2^64 - 1. The rounding is exact: 0.49999999999999994 gives 0 and 2^52 + 1 gives itself.
inline uint64 RoundHalfUpToUint64(double x) { return TruncateToUint64(RoundKernel(x)); }

// x clamped to the bounds of an 8- to 32-bit T; NaN gives 0.
template <NarrowInteger T>
inline double ClampToType(double x) {
  if (IsNaNValue(x)) return 0;
  if (x < IntegerLimits<T>::LowerBound) return IntegerLimits<T>::LowerBound;
  if (x > IntegerLimits<T>::UpperBound) return IntegerLimits<T>::UpperBound;
  return x;
}

// x as an 8- to 32-bit T: NaN gives 0, values beyond the bounds give MIN or MAX, every other value is
// truncated toward zero.
template <NarrowInteger T>
inline T TruncateToInt(double x) {
  const double clamped = ClampToType<T>(x);
  if constexpr (std::is_same_v<T, uint32_t>) {
    return static_cast<uint32_t>(clamped);
  } else {
    return static_cast<T>(static_cast<int32_t>(clamped));
  }
}

// x as a T: NaN gives 0, values below MIN give MIN and above MAX give MAX, every other value goes to the
// nearest integer, halves away from zero. The rounding is exact, so 0.49999999999999994 gives 0.
template <IntegerElement T>
inline T RoundToInt(double x) {
  if constexpr (std::is_same_v<T, uint64>) {
    return RoundHalfUpToUint64(x);
  } else if constexpr (std::is_same_v<T, int64>) {
    if (IsNaNValue(x)) return 0;
    if (x >= two_to_63) return IntegerLimits<T>::Max;
    if (x < -two_to_63) return IntegerLimits<T>::Min;
    return WholeToInt64(RoundKernel(x));  // inside the range: there every double of 2^52 or more is whole
  } else {
    return TruncateToInt<T>(RoundKernel(x));  // the bounds are whole: rounding never crosses them
  }
}

}  // namespace ve

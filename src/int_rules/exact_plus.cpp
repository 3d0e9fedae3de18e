// a + d for a 64-bit a and any double d, exact, rounded once half away from zero and saturated.
//
// Method: a d that rounds to a whole number r inside the int64 range is added as r, after one correction:
// when d has a fraction of one half, r is d rounded away from zero, which is right only when the exact sum
// has the sign of d; otherwise r moves one toward zero. A larger d is a whole number, or infinite, and the
// sum is decided on the magnitudes.
//
// Special cases, in order: d rounding inside the range; NaN gives 0; d beyond the range.
#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"
#include "int_rules/saturating.h"
#include "vecore/int_rules.h"

namespace ve {

long long IntPlusFtorIMPL(long long a, double d) {
  using Limits = IntegerLimits<int64>;
  const double r = RoundKernel(d);
  if (r >= -two_to_63 && r < two_to_63) {
    int64 t = WholeToInt64(r);
    if (HasHalfFraction(d)) {        // then |t| <= 2^52
      if (d > 0 && a <= -t) t -= 1;  // a + d = a + t - 1/2 < 0
      if (d < 0 && a >= -t) t += 1;  // a + d = a + t + 1/2 > 0
    }
    return SaturatingAdd(a, t);
  }
  if (IsNaNValue(d)) return 0;
  if (d > 0) {  // d >= 2^63 and whole
    if (d >= two_to_64 || a >= 0) return Limits::Max;
    return SignedFromMagnitude(TruncateToUint64(d) - MagnitudeOf(a), false);
  }
  // d < -2^63 and whole
  if (d <= -two_to_64 || a <= 0) return Limits::Min;
  return SignedFromMagnitude(TruncateToUint64(FlipSign(d)) - static_cast<uint64>(a), true);
}

// Method: d >= 0 converts, rounded, and is added with saturation. For d < 0, a - |d| is positive when it is
// not clamped to 0, and a half then rounds up: |d| enters with its whole part alone.
unsigned long long IntPlusFtorIMPL(unsigned long long a, double d) {
  if (d >= 0) return SaturatingAdd(a, RoundHalfUpToUint64(d));  // 2^64 and beyond saturate in the conversion
  if (IsNaNValue(d)) return 0;
  const double magnitude = FlipSign(d);
  const uint64 m = HasHalfFraction(d) ? TruncateToUint64(magnitude) : RoundHalfUpToUint64(magnitude);
  return m > a ? 0 : a - m;
}

}  // namespace ve

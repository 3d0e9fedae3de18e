// a * d for an uint64 a and any double d, exact, rounded once half up and saturated at 2^64 - 1.
//
// Method: with d = M * 2^E, the 128-bit product P = a * M is exact; P * 2^E is P shifted left (overflow is
// read off the bits that would leave) or right, rounded by the last bit shifted out.
//
// Special cases, in order: NaN, d <= 0 and a = 0 give 0; +Inf gives 2^64 - 1; d >= 2^64 gives 2^64 - 1 and
// d < 2^-65, whose product is below one half, gives 0.
#include "int_rules/exact_steps.h"
#include "int_rules/saturating.h"
#include "vecore/int_rules.h"

namespace ve {

unsigned long long IntTimesFtorIMPL(unsigned long long a, double d) {
  if (!(d > 0) || a == 0) return 0;
  if (IsPosInf(d)) return uint64_max;
  const auto [whole, e] = Split(d);
  if (e > 11) return uint64_max;
  if (e < -117) return 0;
  const WideProduct p = MultiplyWide(a, whole);
  if (e >= 0) {
    if (p.high != 0 || (e > 0 && p.low >> (64 - e) != 0)) return uint64_max;
    return p.low << e;
  }
  const int s = -e;  // 1 to 117 places right, the bit below them rounding
  if (s < 64) {
    if (p.high >> s != 0) return uint64_max;
    const uint64 q = (p.high << (64 - s)) | (p.low >> s);
    return IncrementSaturated(q, (p.low >> (s - 1)) & 1);
  }
  if (s == 64) return IncrementSaturated(p.high, p.low >> 63);
  return ShiftRightHalfUp(p.high, s - 64);
}

}  // namespace ve

// The remainders of an uint64 and a double, d mod b and a mod d, exact, rounded once half up.
//
// Method: with d = M * 2^E, d mod b reduces M modulo b and then brings in the E zero bits, as many per step
// as a 64-bit remainder holds (bit by bit for a divisor of 2^63 or more); a fraction of d below the units
// place only rounds. a mod d is (a * 2^-E mod M) * 2^E: a reduced modulo M, then shifted left modulo M in
// steps, and the result shifted back and rounded by the last bit shifted out.
//
// The remainder of a dividend below its divisor is the dividend itself, and a divisor below one half leaves a
// remainder that rounds to 0: both are decided from the exponent before anything is divided.
#include "int_rules/exact_steps.h"
#include "vecore/int_rules.h"

namespace ve {

unsigned long long IntRemModFtorIMPL(double d, unsigned long long b) {
  if (b == 0 || !(d >= 0) || !IsFiniteValue(d)) return 0;  // outside what callers pass
  auto [whole, e] = Split(d);
  const int k = HighestBit(b);
  if (e <= k - 53) return RoundHalfUpToUint64(d);  // d < 2^k <= b
  if (k == 63) {                                   // here e >= 11: d is whole and r below carries no fraction
    uint64 r = whole << 11;                        // in [2^63, 2^64), so below 2b
    if (r >= b) r -= b;
    for (int rest = e - 11; rest > 0 && r != 0;) {
      const int s = std::min(63 - HighestBit(r), rest);
      r <<= s;
      rest -= s;
      if (r >= b) {
        r -= b;
      } else if (rest > 0) {  // r has its top bit set: 2r - b, modulo 2^64, is below b
        rest -= 1;
        r = r - b + r;
      }
    }
    return r;
  }
  if (e < 0) return (whole >> -e) % b + ((whole >> (-e - 1)) & 1);  // -e <= 52 here
  uint64 r = whole % b;
  while (e > 0) {
    const int s = std::min(63 - k, e);  // r * 2^s still fits
    e -= s;
    r = (r << s) % b;
  }
  return r;
}

unsigned long long IntRemModFtorIMPL(unsigned long long a, double d, bool complement) {
  if (a == 0 || !(d > 0) || !IsFiniteValue(d)) return 0;  // a remainder of 0, or outside what callers pass
  auto [whole, e] = Split(d);
  if (e > 11) {  // d >= 2^64 > a: the remainder is a
    if (!complement) return a;
    if (e > 12) return uint64_max;                            // d - a >= 2^65 - 2^64
    const uint64 excess = (whole - (uint64{1} << 52)) << 12;  // d - 2^64
    return a > excess ? 0 - (a - excess) : uint64_max;        // d - a = 2^64 - (a - excess)
  }
  if (e < -53) return 0;  // d < 1/2
  if (e >= 0) {
    const uint64 divisor = whole << e;
    const uint64 r = a % divisor;
    return complement && r != 0 ? divisor - r : r;
  }
  uint64 r = a % whole;  // then a * 2^-E mod M, by steps
  for (int rest = -e; rest > 0;) {
    const int s = std::min(rest, 11);  // r < 2^53, so r * 2^11 fits
    rest -= s;
    r = (r << s) % whole;
  }
  if (r == 0) return 0;
  if (complement) r = whole - r;
  return ShiftRightHalfUp(r, -e);
}

}  // namespace ve

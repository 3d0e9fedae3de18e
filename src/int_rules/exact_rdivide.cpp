// d / b and a / d for an uint64 and a double, exact, rounded once half up and saturated at 2^64 - 1.
//
// Method: with d = M * 2^E, the quotient is (M / b) * 2^E or (a / M) * 2^-E. Where the power of two shifts
// right, only the integer quotient matters: its bits shifted out round it. Where it shifts left, a long
// division brings the remainder's bits in, as many per step as a 64-bit remainder holds; a divisor of 2^63 or
// more leaves no room for that and is divided bit by bit. The final remainder rounds the quotient.
//
// Special cases come first, in the order written below; the exponent then settles every quotient that is
// below one half or at least 2^64 before anything is divided.
#include "int_rules/exact_steps.h"
#include "vecore/int_rules.h"

namespace ve {
namespace {

// (q + r / b) * 2^rest, for b >= 2^63 and r < b, rounded half up: one quotient bit at a time, the zero bits
// that follow a small remainder skipped in one shift.
uint64 DivideBitByBit(uint64 q, uint64 r, uint64 b, int rest) {
  while (rest > 0) {
    if (r == 0) return q >> (64 - rest) != 0 ? uint64_max : q << rest;
    const int s = std::min(63 - HighestBit(r), rest);
    if (s > 0) {
      if (q >> (64 - s) != 0) return uint64_max;
      q <<= s;
      r <<= s;
      rest -= s;
    }
    if (r >= b) {  // r < 2b, as r < 2^64
      q += 1;
      r -= b;
    } else if (rest > 0) {  // r has its top bit set, so 2r > b: the next quotient bit is 1
      if (q >> 63 != 0) return uint64_max;
      rest -= 1;
      q = 2 * q + 1;
      r = r - b + r;  // 2r - b, modulo 2^64, is below b
    }
  }
  return IncrementSaturated(q, r >> 63 != 0 || 2 * r >= b);
}

}  // namespace

unsigned long long IntRdivideFtorIMPL(double d, unsigned long long b) {
  if (!(d > 0)) return 0;  // zeros, negatives and NaN, also over a zero divisor
  if (b == 0 || IsPosInf(d)) return uint64_max;
  auto [whole, e] = Split(d);
  const int k = HighestBit(b);
  if (e < k - 53) return 0;                        // d < 2^(k - 1) <= b / 2
  if (e > k + 12) return uint64_max;               // d >= 2^(k + 65) > 2^64 * b
  if (k == 63) {                                   // here e >= 10
    if (e == 10) return whole << 11 >= b ? 1 : 0;  // d / b < 1
    const uint64 r = whole << 11;                  // in [2^63, 2^64), so below 2b
    return r >= b ? DivideBitByBit(1, r - b, b, e - 11) : DivideBitByBit(0, r, b, e - 11);
  }
  uint64 q = whole / b, r = whole % b;
  if (e < 0) return ShiftRightHalfUp(q, -e);
  while (e > 0) {
    const int s = std::min(63 - k, e);  // r * 2^s still fits
    if (q >> (64 - s) != 0) return uint64_max;
    q <<= s;
    r <<= s;
    e -= s;
    const uint64 more = r / b;
    r %= b;
    if (more >= uint64_max - q) return uint64_max;
    q += more;
  }
  return q + (2 * r >= b);  // 2r fits as b < 2^63, and q < 2^64 - 1
}

unsigned long long IntRdivideFtorIMPL(unsigned long long a, double d) {
  if (d == 0) return a != 0 ? uint64_max : 0;
  if (a == 0 || !(d > 0) || IsPosInf(d)) return 0;  // NaN and negatives, -Inf included
  auto [whole, e] = Split(d);
  if (e > 12) return 0;             // d >= 2^65
  if (e < -116) return uint64_max;  // d < 2^-64
  uint64 q = a / whole, r = a % whole;
  if (e > 0) return ShiftRightHalfUp(q, e);
  while (e < 0) {
    const int s = std::min(-e, 11);  // r < 2^53, so r * 2^11 fits
    if (q >> (64 - s) != 0) return uint64_max;
    q <<= s;
    r <<= s;
    e += s;
    const uint64 more = r / whole;
    r %= whole;
    if (more >= uint64_max - q) return uint64_max;
    q += more;
  }
  return q + (2 * r >= whole);
}

}  // namespace ve

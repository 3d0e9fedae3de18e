// The remainders of an uint64 and a double, d mod b and a mod d, exact, rounded once half up.
//
// Method: with d = M * 2^E, d mod b reduces M modulo b and then brings in the E zero bits, as many per step
// as a 64-bit remainder holds (bit by bit for a divisor of 2^63 or more); a fraction of d below the units
// place only rounds. A divisor of 2^59 or more leaves 4 bits or fewer per division, so a long run of zero
// bits goes 6 at a time through a table of remainders instead, without dividing.
//
// a mod d is (a * 2^-E mod M) * 2^E: a reduced modulo M, then shifted left modulo M in steps, and the result
// shifted back and rounded by the last bit shifted out.
//
// The remainder of a dividend below its divisor is the dividend itself, and a divisor below one half leaves a
// remainder that rounds to 0: both are decided from the exponent before anything is divided.
#include "int_rules/exact_steps.h"
#include "vecore/int_rules.h"

namespace ve {
namespace {

// x + y modulo b, for x, y <= b (b itself counting as 0), without overflow.
uint64 AddModulo(uint64 x, uint64 y, uint64 b) { return x >= b - y ? x - (b - y) : x + y; }

// r * 2^e modulo b, for r < b and 2^k <= b < 2^(k + 1): table_bits bits per step. r * 2^s is h * 2^(k + 1)
// + l, with h the top s bits of r and l < 2^(k + 1) <= 2b, and h * 2^(k + 1) modulo b comes from a table
// built by additions of 2^(k + 1) - b (which is b for b = 2^k: 0, as AddModulo takes it).
uint64 ShiftModulo(uint64 r, int e, uint64 b) {
  constexpr int table_bits = 6;
  const int k = HighestBit(b);
  uint64 table[1 << table_bits];
  table[0] = 0;
  table[1] = (k == 63 ? 0 : uint64{1} << (k + 1)) - b;  // 2^64 - b for k = 63
  for (int h = 2; h < (1 << table_bits); ++h) table[h] = AddModulo(table[h - 1], table[1], b);
  const uint64 low_bits = k == 63 ? uint64_max : (uint64{1} << (k + 1)) - 1;
  while (e > 0) {
    const int s = std::min(table_bits, e);
    e -= s;
    uint64 l = (r << s) & low_bits;
    if (l >= b) l -= b;
    r = AddModulo(table[r >> (k + 1 - s)], l, b);
  }
  return r;
}

}  // namespace

unsigned long long IntRemModFtorIMPL(double d, unsigned long long b) {
  if (b == 0 || !(d >= 0) || !IsFiniteValue(d)) return 0;  // outside what callers pass
  auto [whole, e] = Split(d);
  const int k = HighestBit(b);
  if (e <= k - 53) return RoundHalfUpToUint64(d);          // d < 2^k <= b
  if (k >= 59 && e > 64) return ShiftModulo(whole, e, b);  // whole < 2^53 < b; the table pays off
  if (k == 63) {             // here e >= 11: d is whole and r below carries no fraction
    uint64 r = whole << 11;  // in [2^63, 2^64), so below 2b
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

// IntRemModFtorIMPL(double, uint64) for divisors of 2^59 and more and long runs of zero bits, where it steps
// through a table of remainders, beside the same remainder brought in by one division per step, as many bits
// per step as a 64-bit remainder holds (bit by bit for a divisor of 2^63 or more).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "int_rules/exact_steps.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"
#include "vecore/int_rules.h"

namespace ve::test {
namespace {

// d mod b rounded half up, by divisions only.
uint64 RemainderByDivisions(double d, uint64 b) {
  auto [whole, e] = Split(d);
  const int k = HighestBit(b);
  if (e <= k - 53) return RoundHalfUpToUint64(d);
  if (k == 63) {  // e >= 11: the remainder doubled, less b where it reaches b
    uint64 r = whole << 11;
    if (r >= b) r -= b;
    for (int rest = e - 11; rest > 0 && r != 0;) {
      const int s = std::min(63 - HighestBit(r), rest);
      r <<= s;
      rest -= s;
      if (r >= b) {
        r -= b;
      } else if (rest > 0) {
        rest -= 1;
        r = r - b + r;
      }
    }
    return r;
  }
  if (e < 0) return (whole >> -e) % b + ((whole >> (-e - 1)) & 1);
  uint64 r = whole % b;
  while (e > 0) {
    const int s = std::min(63 - k, e);
    e -= s;
    r = (r << s) % b;
  }
  return r;
}

TEST(ExactRemainderSteps, TableStepsAgreeWithDivisions) {
  IntegerArguments arguments;
  std::vector<uint64> divisors = {uint64_max, uint64_max - 1};
  for (int k = 56; k <= 63; ++k) {
    const uint64 power = uint64{1} << k;
    divisors.insert(divisors.end(), {power, power + 1, power - 1 + power, power + (power >> 1)});
    for (int i = 0; i < 8; ++i) divisors.push_back(power | (arguments.Bits() >> (64 - k)));
  }
  std::vector<double> doubles = {0x1.fffffffffffffp1023, 0x1p1023, 1e300, 0x1.0000000000001p1000, 0x1p64, 0x1p127};
  for (int e = 0; e <= 971; e += arguments.Between(1, 40)) {
    const double significand = std::ldexp(static_cast<double>(arguments.OfWidth(52) | uint64{1} << 52), -52);
    doubles.push_back(std::ldexp(significand, e));
  }
  for (int e = 60; e <= 72; ++e) doubles.push_back(std::ldexp(1.0 + arguments.OfWidth(52) * 0x1p-52, e + 52));
  FirstMismatches mismatches("IntRemModFtorIMPL");
  for (const uint64 b : divisors) {
    for (const double d : doubles) mismatches.Expect(IntRemModFtorIMPL(d, b), RemainderByDivisions(d, b), d, b);
  }
}

}  // namespace
}  // namespace ve::test

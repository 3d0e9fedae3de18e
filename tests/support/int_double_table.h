// The doubles that the integer operations with a double operand are tested against, for one integer type:
// the values where conversion, rounding and saturation change (zeros, the largest double below one half,
// halves, the type's limits and the halves and neighbours around them, 2^52 + 1, 2^63, 2^64), the
// non-finite values, huge and subnormal magnitudes, and the divisors where a quotient's round-off shows.
#pragma once

#include <limits>
#include <vector>

#include "common/bits.h"
#include "int_rules/limits.h"
#include "support/int_arguments.h"

namespace ve::test {

// Every value appears with both signs.
template <IntegerElement T>
std::vector<double> MixedOperandDoubles() {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const double min = static_cast<double>(IntegerLimits<T>::Min);
  const double upper = IntegerLimits<T>::UpperBound;  // MAX, or 2^63 / 2^64 for the 64-bit types
  std::vector<double> magnitudes = {
      0.0, 0.49999999999999994, 0.5, 0.5000000000000001, 1, 1.5, 2, 2.5, 3, 7,
      0.7, 1.1, 2.2, 1.0000000000000002, 0.9999999999999999,  // quotients that show round-off
      0x1p-30, 0x1p-60, 0x1p-1074, 0x1p-1022, 0x1p-1022 - 0x1p-1074,  // tiny and subnormal
      0x1p52 + 1, 0x1p53, 0x1p53 + 2, 0x1p62, 0x1p63, 0x1p64, 0x1p64 - 2048, 0x1p63 - 1024, 0x1p70,
      1e10, 1e300, 0x1.fffffffffffffp1023, infinity};
  // The limits, their neighbours inside and outside, and the halves next to them.
  for (const double limit : {min, upper, 0.0 - min}) {
    for (const double offset : {-1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5}) magnitudes.push_back(limit + offset);
    for (const int ulps : {-1, 1}) magnitudes.push_back(IntegerArguments::Ulps(limit, ulps));
  }
  std::vector<double> doubles;
  for (const double m : magnitudes) doubles.insert(doubles.end(), {m, FlipSign(m)});
  doubles.push_back(std::numeric_limits<double>::quiet_NaN());
  doubles.push_back(FlipSign(std::numeric_limits<double>::quiet_NaN()));
  return doubles;
}

}  // namespace ve::test

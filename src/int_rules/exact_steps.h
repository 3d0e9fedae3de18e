// The pieces the exact 64-bit integer-with-double functions are built from: a double split into a whole
// significand and a power of two, and rounding of an integer quotient half up.
#pragma once

#include <algorithm>
#include <bit>

#include "int_rules/conversions.h"
#include "scalar/scaling.h"

namespace ve {

constexpr uint64 uint64_max = IntegerLimits<uint64>::Max;

// d = whole * 2^exponent, for d > 0 and finite.
struct SplitDouble {
  uint64 whole;  // in [2^52, 2^53)
  int exponent;
};

// From frexp's m in [0.5, 1) and e: whole = m * 2^53, exact, and exponent = e - 53. Subnormals are normalised
// by frexp; d = 0 gives whole 0 and exponent -53.
inline SplitDouble Split(double d) {
  int e;
  const double m = FrexpKernel(d, &e);
  return {TruncateToUint64(ScalbnKernel(m, 53)), e - 53};
}

// The index of the highest set bit of a nonzero b.
inline int HighestBit(uint64 b) { return std::bit_width(b) - 1; }

// q / 2^s rounded half up, for 1 <= s <= 63: the last bit shifted out decides.
inline uint64 ShiftRightHalfUp(uint64 q, int s) { return (q >> s) + ((q >> (s - 1)) & 1); }

// q + 1 when up, saturated at 2^64 - 1.
inline uint64 IncrementSaturated(uint64 q, bool up) { return q + (up && q != uint64_max); }

}  // namespace ve

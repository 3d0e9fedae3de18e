// Angles in degrees for the accuracy tests of the degree kernels, the same in every build.
#pragma once

#include <cmath>
#include <cstdlib>

#include "support/arguments.h"

namespace ve::test {

// In turn: within 2^20 ulps (float 2^12) or a random offset of a multiple of 45 in [-1080, 1080]; a huge
// angle; an angle of a few turns or less; any finite value, subnormals included.
template <class T>
T DegreeArgument(Arguments<T>& arguments, int i) {
  switch (i % 4) {
    case 0: {
      const T multiple = static_cast<T>(45 * arguments.Between(-24, 24));
      if (i % 8 == 0) {
        const int reach = is_float<T> ? 1 << 12 : 1 << 20;
        const int steps = arguments.Between(-reach, reach);
        const T sizeOfSteps = from_bits<T>(static_cast<Bits<T>>(std::abs(steps)));  // subnormal
        if (multiple == 0) return std::copysign(sizeOfSteps, static_cast<T>(steps));
        return from_bits<T>(to_bits(multiple) + static_cast<Bits<T>>(steps));  // steps ulps from the multiple
      }
      return multiple + arguments.Scaled(is_float<T> ? -30 : -60, 0);
    }
    case 1: return arguments.Scaled(10, exponent_bias<T>);
    case 2: return arguments.Scaled(-3, 10);
    default: return arguments.Finite();
  }
}

// Whether the remainder of x by 360 is a multiple of 45: the table, exact and tested on its own.
template <class T>
bool OnTheTable(T x) {
  const T reduced = std::fmod(x, T{360});
  return reduced == 45 * std::round(reduced / 45);
}

}  // namespace ve::test

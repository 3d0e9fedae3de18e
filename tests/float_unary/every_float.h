// Runs a check over every float bit pattern, a quarter of them per test and a chunk of consecutive patterns at
// a time. A quarter takes a few seconds in the 64-bit build; the 32-bit build (under an emulator) and the
// sanitizer build, whose checks these values do not exercise beyond the layout tests, skip them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "common/bits.h"

namespace ve::test {

#ifdef __SANITIZE_ADDRESS__
constexpr bool sweeps_every_float = false;
#else
constexpr bool sweeps_every_float = sizeof(void*) == 8;
#endif

#define VE_SKIP_UNLESS_EVERY_FLOAT() \
  if (!ve::test::sweeps_every_float) GTEST_SKIP() << "every float only in the 64-bit build without sanitizers"

// The patterns by their top two bits: the sign, and whether |x| is at least 2 (NaNs and infinities included).
struct FloatQuarter {
  const char* name;
  uint32_t first;
};

inline void PrintTo(const FloatQuarter& quarter, std::ostream* out) { *out << quarter.name; }

inline constexpr FloatQuarter float_quarters[] = {{"PositiveBelowTwo", 0x00000000},
                                                  {"PositiveFromTwo", 0x40000000},
                                                  {"NegativeAboveMinusTwo", 0x80000000},
                                                  {"NegativeFromMinusTwo", 0xC0000000}};

// check(x) for chunks x of 64 Ki patterns of the quarter in increasing order, until one fails. check returns a
// testing::AssertionResult.
template <class Check>
void ExpectForEveryFloatIn(const FloatQuarter& quarter, Check check) {
  constexpr uint64_t chunk = 1 << 16;
  constexpr uint64_t quarter_size = uint64_t{1} << 30;
  std::vector<float> x(chunk);
  for (uint64_t first = quarter.first; first < quarter.first + quarter_size; first += chunk) {
    for (uint64_t i = 0; i < chunk; ++i) x[i] = from_bits<float>(static_cast<uint32_t>(first + i));
    ASSERT_TRUE(check(x));
  }
}

// Whether got is want bit for bit, or both are NaNs.
inline bool SameOrBothNaN(float got, float want) {
  return to_bits(got) == to_bits(want) || (got != got && want != want);
}

}  // namespace ve::test

// What the tests of the lane paths share: arguments crowded about the bounds where a kernel changes its path,
// and the check of an array's results against the kernel element by element.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "common/bits.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {

// Arguments for one function: any bits, the finite range weighted as the other tests weigh it, and values
// within up to 2^34 (double) or 2^20 (float) units in the last place of a bound, which crosses several high
// words.
template <class T>
class BoundSource {
 public:
  explicit BoundSource(std::vector<T> bounds) : bounds_(std::move(bounds)) {}

  T Next() {
    constexpr int widths = by_type<T>(21, 35);
    switch (engine_() % 4) {
      case 0: return from_bits<T>(static_cast<Bits<T>>(engine_()));
      case 1: return finite_.Finite();
      default: {
        const T bound = bounds_[engine_() % bounds_.size()];
        const int width = static_cast<int>(engine_() % widths);
        const auto offset = static_cast<Bits<T>>(engine_() & ((uint64_t{1} << width) - 1));
        // Unsigned, so that a step past either end wraps around.
        return from_bits<T>(static_cast<Bits<T>>(engine_() % 2 ? to_bits(bound) + offset : to_bits(bound) - offset));
      }
    }
  }

  std::vector<T> Take(size_t n) {
    std::vector<T> values(n);
    for (T& x : values) x = Next();
    return values;
  }

 private:
  std::vector<T> bounds_;
  std::mt19937_64 engine_{28};
  Arguments<T> finite_{29};
};

// The first mismatches of out against kernel(in), element by element, or success.
template <class T, class Kernel>
testing::AssertionResult MatchesKernel(const std::vector<T>& in, const std::vector<T>& out, size_t first,
                                       Kernel kernel) {
  int shown = 0;
  auto result = testing::AssertionSuccess();
  for (size_t i = 0; i < out.size() && shown < 5; ++i) {
    const T want = kernel(in[first + i]);
    if (to_bits(out[i]) == to_bits(want)) continue;
    if (shown++ == 0) result = testing::AssertionFailure();
    result << "element " << first + i << " of " << Describe(in[first + i]) << ": got " << Describe(out[i])
           << ", want " << Describe(want) << "\n";
  }
  return result;
}

}  // namespace ve::test

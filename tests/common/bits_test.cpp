// The bit helpers know the layouts of float and double only.
#include "common/bits.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ve {
namespace {

template <class T>
concept HasBitLayout = requires {
  typename Bits<T>;
};

static_assert(HasBitLayout<float> && HasBitLayout<double>);
static_assert(!HasBitLayout<signed char> && !HasBitLayout<long long>,
              "an integer would get the double layout");
static_assert(!HasBitLayout<long double>);

static_assert(fraction_mask<float> == 0x007FFFFF && fraction_mask<double> == 0x000FFFFFFFFFFFFF);
static_assert(exponent_of(1.5) == 0 && exponent_of(0x1p-1022) == -1022 && exponent_of(0x1p127f) == 127);
static_assert(with_high_word(from_bits<double>(0x123456789ABCDEF0), 0x3FF00000) ==
              from_bits<double>(0x3FF000009ABCDEF0));
static_assert(with_high_word(2.0f, 0x3F800000) == 1.0f, "a float is all high word");

// At run time the casts of a double take another way on i686, through an SSE register: every pattern keeps
// its bits there too, signalling NaNs included, and each word stays in its place.
TEST(Bits, DoublePatternsKeepTheirBitsAtRunTime) {
  const uint64_t patterns[] = {
      0,                   0x8000000000000000,  1,  // zeros and the least subnormal
      0x7FF0000000000001,  0xFFF400000000ABCD,       // signalling NaNs, payload in the low word
      0x7FF8000000000000,  0xFFFFFFFFFFFFFFFF,       // quiet NaNs
      0x7FF0000000000000,  0x000FFFFFFFFFFFFF,  0x3FF0000000000000, 0x123456789ABCDEF0,
  };
  for (const uint64_t p : patterns) {
    volatile uint64_t stored = p;  // out of reach of constant folding
    const double x = from_bits<double>(stored);
    volatile double kept = x;
    EXPECT_EQ(to_bits(static_cast<double>(kept)), p) << std::hex << p;
    EXPECT_EQ(high_word(static_cast<double>(kept)), static_cast<int32_t>(p >> 32)) << std::hex << p;
    EXPECT_EQ(to_bits(with_high_word(static_cast<double>(kept), 0x40000000)), (p & 0xFFFFFFFF) | 0x4000000000000000)
        << std::hex << p;
  }
}

}  // namespace
}  // namespace ve

// The bit helpers know the layouts of float and double only.
#include "common/bits.h"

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

}  // namespace
}  // namespace ve

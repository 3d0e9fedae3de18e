// Method: with |x| = X * 2^i and |y| = Y * 2^j for integers X and Y, the remainder is (X * 2^(i - j) mod Y)
// * 2^j, which is always representable. The power of two is shifted in as many places at a time as an
// integer word has to spare. The modulus adds y where the signs differ: the only operation that rounds.
#include "scalar/remainder.h"

#include <algorithm>
#include <bit>

namespace ve {
namespace {

template <class T>
constexpr int spare_bits = 8 * sizeof(T) - fraction_bits<T> - 1;

// A finite magnitude as significand * 2^scale, in units of the smallest subnormal.
template <class T>
struct ScaledInteger {
  explicit ScaledInteger(Bits<T> bits)
      : scale(std::max(static_cast<int>(bits >> fraction_bits<T>) - 1, 0)),
        significand(bits - (static_cast<Bits<T>>(scale) << fraction_bits<T>)) {}

  Bits<T> ToBits() const {
    if (significand == 0) return 0;
    const int shift = std::min(std::countl_zero(significand) - spare_bits<T>, scale);
    const Bits<T> exponentField = static_cast<Bits<T>>(scale - shift) << fraction_bits<T>;
    return exponentField + (significand << shift);
  }

  int scale;
  Bits<T> significand;
};

}  // namespace

template <class T>
VE_KERNEL T RemKernel(T x, T y) {
  const Bits<T> xBits = to_bits(x) & ~sign_mask<T>;
  const Bits<T> yBits = to_bits(y) & ~sign_mask<T>;
  if (yBits == 0 || !IsFiniteValue(x) || !IsFiniteValue(y)) return ScalarTraits<T>::NaN;
  if (xBits < yBits) return x;

  ScaledInteger<T> rest(xBits);
  const ScaledInteger<T> divisor(yBits);
  do {
    const int shift = std::min(rest.scale - divisor.scale, spare_bits<T>);
    rest.significand = (rest.significand << shift) % divisor.significand;
    rest.scale -= shift;
  } while (rest.scale > divisor.scale);
  return CopySign(from_bits<T>(rest.ToBits()), x);
}

template <class T>
VE_KERNEL T ModKernel(T x, T y) {
  if (y == 0) return x;
  const T r = RemKernel(x, y);
  if (IsNaNValue(r) || x == 0) return r;
  if (r == 0) return CopySign(r, y);
  return sign_bit(x) == sign_bit(y) ? r : r + y;
}

VE_INSTANTIATE_KERNEL(RemKernel);
VE_INSTANTIATE_KERNEL(ModKernel);

}  // namespace ve

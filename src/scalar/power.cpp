// The special cases and the sign of x^y. The magnitude comes from power_steps.h.
#include "scalar/power.h"

#include "scalar/power_steps.h"

namespace ve {
namespace {

// Whether a finite nonzero y is a whole number, and whether it is an odd one, from its bits.
struct Wholeness {
  bool whole, odd;
};

template <class T>
Wholeness WholenessOf(T y) {
  const int e = exponent_of(y);
  if (e < 0) return {false, false};
  if (e > fraction_bits<T>) return {true, false};
  const Bits<T> significand = (to_bits(y) & fraction_mask<T>) | (fraction_mask<T> + 1);
  const int unitsPlace = fraction_bits<T> - e;
  const Bits<T> belowOne = (Bits<T>{1} << unitsPlace) - 1;
  return {(significand & belowOne) == 0, ((significand >> unitsPlace) & 1) != 0};
}

// Whether none of the cases below applies, by integer tests alone: a positive normal x other than 1, and a
// y other than 0, 2, 1, -1 and 0.5 whose size keeps it away from the bound where x must be near 1. Those five
// values of y have no fraction bits, so a y with any is tested no further.
template <class T>
bool IsOrdinary(T x, T y) {
  // One unsigned comparison: a negative x wraps to a large word.
  const bool normalX = static_cast<uint32_t>(high_word(x)) - uint32_t{min_normal_word<T>} <
                       uint32_t{infinity_word<T> - min_normal_word<T>};
  const bool moderateY = magnitude_word(y) <= power_steps::moderate_y_word<T>;
  if (!(normalX & moderateY & (to_bits(x) != to_bits(T{1})))) return false;
  const Bits<T> yBits = to_bits(y);
  if ((yBits & fraction_mask<T>) != 0) return true;
  return ((yBits << 1) != 0) & (yBits != to_bits(T{2})) & (yBits != to_bits(T{1})) &
         (yBits != to_bits(T{-1})) & (yBits != to_bits(T{0.5}));
}

}  // namespace

template <class T>
VE_KERNEL T PowerKernel(T x, T y) {
  if (IsOrdinary(x, y)) return power_steps::PowerFromLog2(y, power_steps::Log2(x));
  if (y == 2) return x * x;
  if (y == 1) return x;
  if (y == 0 && !IsNaNValue(x)) return 1;
  if (y == -1) return 1 / x;
  if (IsNaNValue(x) || IsNaNValue(y)) return ScalarTraits<T>::NaN;

  const T magnitude = ClearSign(x);
  if (IsInfValue(y)) {
    if (magnitude == 1) return ScalarTraits<T>::NaN;
    return (magnitude > 1) == (y > 0) ? ScalarTraits<T>::Infinity : 0;
  }

  bool negate = false;
  if (!sign_bit(x)) {
    if (y == T{0.5}) return SqrtKernel(x);
  } else if (const Wholeness w = WholenessOf(y); w.whole) {
    negate = w.odd;
  } else if (x != 0 && IsFiniteValue(x)) {
    return ScalarTraits<T>::NaN;
  }
  const T result = power_steps::PowerOfMagnitude(magnitude, y);
  return negate ? -result : result;
}

VE_INSTANTIATE_KERNEL(PowerKernel);

}  // namespace ve

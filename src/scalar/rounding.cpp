// Method: add to the magnitude bits whatever carries into the units place exactly when the value must round
// outward, then clear the bits worth less than 1. Double ceil and floor first try the 32-bit conversion.
#include "scalar/rounding.h"

namespace ve {
namespace {

enum class Magnitude { Down, Up, Nearest };

template <class T>
T RoundMagnitude(T x, Magnitude direction) {
  const int e = exponent_of(x);
  if (e >= fraction_bits<T>) return x;
  if (e < 0) {
    const bool toOne = direction == Magnitude::Nearest ? e == -1 : direction == Magnitude::Up && x != 0;
    return CopySign<T>(toOne ? 1 : 0, x);
  }
  const Bits<T> belowOne = fraction_mask<T> >> e;
  Bits<T> bits = to_bits(x);
  if (direction == Magnitude::Up) bits += belowOne;
  if (direction == Magnitude::Nearest) bits += belowOne / 2 + 1;
  return from_bits<T>(bits & ~belowOne);
}

bool FitsInt32(double x) { return ClearSign(x) <= 2147483647.0; }

}  // namespace

template <class T>
VE_KERNEL T CeilKernel(T x) {
  if constexpr (!is_float<T>) {
    if (FitsInt32(x)) {
      const auto whole = static_cast<int32_t>(x);
      return CopySign<T>(whole + (x > whole), x);
    }
  }
  return RoundMagnitude(x, sign_bit(x) ? Magnitude::Down : Magnitude::Up);
}

template <class T>
VE_KERNEL T FloorKernel(T x) {
  if constexpr (!is_float<T>) {
    if (FitsInt32(x)) {
      const auto whole = static_cast<int32_t>(x);
      return CopySign<T>(whole - (x < whole), x);
    }
  }
  return RoundMagnitude(x, sign_bit(x) ? Magnitude::Up : Magnitude::Down);
}

template <class T>
VE_KERNEL T RoundKernel(T x) {
  return RoundMagnitude(x, Magnitude::Nearest);
}

VE_INSTANTIATE_KERNEL(CeilKernel);
VE_INSTANTIATE_KERNEL(FloorKernel);
VE_INSTANTIATE_KERNEL(RoundKernel);

}  // namespace ve

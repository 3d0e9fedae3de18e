// Method: RoundMagnitude on the bit pattern (rounding.h). Double ceil and floor first try the 32-bit
// conversion, which is faster where it fits.
#include "scalar/rounding.h"

namespace ve {
namespace {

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
  return FloorInline(x);
}

template <class T>
VE_KERNEL T RoundKernel(T x) {
  return RoundMagnitude(x, Magnitude::Nearest);
}

VE_INSTANTIATE_KERNEL(CeilKernel);
VE_INSTANTIATE_KERNEL(FloorKernel);
VE_INSTANTIATE_KERNEL(RoundKernel);

}  // namespace ve

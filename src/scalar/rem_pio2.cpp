// RemPio2 out of line, for the kernels that reduce only some of their arguments.
#include "scalar/rem_pio2_steps.h"

namespace ve {

template <class T>
VE_KERNEL int32_t RemPio2(T x, T y[2]) {
  return rem_pio2_steps::Reduce(x, y);
}

VE_INSTANTIATE_KERNEL(RemPio2);

}  // namespace ve

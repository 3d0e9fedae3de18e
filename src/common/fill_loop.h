// A constant written into every element of an output array, reading nothing.
#pragma once

#include <algorithm>
#include <cstddef>

namespace ve {

// out[k * outStride] = value for k in [0, n), in index order: an output stride of 0 stores n times into
// element 0. A unit stride is one block fill, which the compiler may make a memset.
template <class T>
void FillLoop(T* out, unsigned int outStride, unsigned int n, T value) {
  if (outStride == 1) {
    std::fill_n(out, n, value);
  } else {
    for (size_t k = 0; k < n; ++k) out[k * outStride] = value;
  }
}

}  // namespace ve

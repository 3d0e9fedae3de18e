// The SSE2 loop of same-type float and double operations.
#pragma once

#include <cstddef>

#include "common/element_loops.h"
#include "common/operands.h"
#include "common/packed.h"

namespace ve {

// Computes the whole vectors among n elements if both operands allow it. Returns the number of elements done.
template <class T, class AOperand, class BOperand, class F>
inline size_t ApplyToVectors(T* out, AOperand a, BOperand b, size_t n, F op) {
  if (!a.CanPack() || !b.CanPack()) return 0;
  const size_t done = n - n % Packed<T>::Lanes;
  const auto aVector = a.Vectors();
  const auto bVector = b.Vectors();
#pragma GCC unroll 4
  for (size_t i = 0; i < done; i += Packed<T>::Lanes) op(aVector(i), bVector(i)).Store(out + i);
  return done;
}

// out[i * outStride] = F(a[i * aStride], b[i * bStride]). Whole vectors are computed when every array is
// 16-byte aligned with stride 1, or one operand is broadcast. There is no alignment prologue: any other
// layout, and the remainder, go element by element.
template <class T, class F>
inline void PackedBinaryLoop(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                             unsigned int bStride, unsigned int n) {
  if (n == 0) return;
  const StridedOperand<T> aStrided{a, aStride};
  const StridedOperand<T> bStrided{b, bStride};
  size_t done = 0;
  if (outStride == 1 && IsAligned16(out)) {
    if (aStride == 0) {
      done = ApplyToVectors(out, BroadcastOperand<T>{a}, bStrided, n, F{});
    } else if (bStride == 0) {
      done = ApplyToVectors(out, aStrided, BroadcastOperand<T>{b}, n, F{});
    } else {
      done = ApplyToVectors(out, aStrided, bStrided, n, F{});
    }
  }
  ApplyToElements(out, outStride, done, n, F{}, aStrided, bStrided);
}

}  // namespace ve

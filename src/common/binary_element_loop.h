// The element-by-element loop of two-operand forms, for any element types.
#pragma once

#include <cstddef>
#include <type_traits>

#include "common/element_loops.h"
#include "common/operands.h"
#include "common/packed.h"

namespace ve {

// Mixed float and double arrays go two elements at a time when op has a packed double form. A pair is read
// before either result is written, so an output that overlaps an input is left to the element loop.
// Returns the number of elements done.
template <class T, class A, class B, class F>
inline size_t ApplyToPairs(T* out, const A* a, const B* b, size_t n, F op) {
  using Pair = Packed<double>;
  if constexpr (std::is_same_v<T, float> && std::is_invocable_r_v<Pair, F, Pair, Pair>) {
    if (AreDisjoint(out, a, n) && AreDisjoint(out, b, n)) {
      const size_t done = n - n % 2;
#pragma GCC unroll 4
      for (size_t i = 0; i < done; i += 2)
        op(Pair::LoadPair(a + i), Pair::LoadPair(b + i)).StorePair(out + i);
      return done;
    }
  }
  return 0;
}

// out[i * outStride] = op(a[i * aStride], b[i * bStride]) in index order. The three unit-stride layouts have
// loops of their own. A broadcast element is read anew for every element, as the output may overwrite it.
template <class T, class A, class B, class F>
void BinaryElementLoop(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride, unsigned int bStride,
                       unsigned int n, F op) {
  if (outStride == 1 && aStride == 0 && bStride == 1) {
    ApplyToElements(out, 1, 0, n, op, BroadcastOperand<A>{a}, ContiguousOperand<B>{b});
  } else if (outStride == 1 && aStride == 1 && bStride == 0) {
    ApplyToElements(out, 1, 0, n, op, ContiguousOperand<A>{a}, BroadcastOperand<B>{b});
  } else if (outStride == 1 && aStride == 1 && bStride == 1) {
    const size_t done = ApplyToPairs(out, a, b, n, op);
    ApplyToElements(out, 1, done, n, op, ContiguousOperand<A>{a}, ContiguousOperand<B>{b});
  } else {
    ApplyToElements(out, outStride, 0, n, op, StridedOperand<A>{a, aStride}, StridedOperand<B>{b, bStride});
  }
}

}  // namespace ve

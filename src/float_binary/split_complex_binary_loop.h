// The loops of the two-operand forms whose complex operands are a real array and an imaginary array.
#pragma once

#include <cstddef>
#include <type_traits>

#include "common/operands.h"
#include "common/packed.h"

namespace ve {

// Calls loop(aRe, aIm, bRe, bIm) with the operand kinds of this call: zeros for a null imaginary array, and
// a broadcast for the first operand whose stride is 0.
template <class A, class B, class Loop>
inline void WithSplitOperands(const A* aRe, const A* aIm, const B* bRe, const B* bIm, unsigned int aStride,
                              unsigned int bStride, Loop loop) {
  const auto withImaginaryParts = [&](auto aOperand, auto bOperand) {
    const auto withB = [&](auto aImaginary) {
      if (bIm) {
        loop(aOperand(aRe), aImaginary, bOperand(bRe), bOperand(bIm));
      } else {
        loop(aOperand(aRe), aImaginary, bOperand(bRe), ZeroOperand<B>{});
      }
    };
    if (aIm) {
      withB(aOperand(aIm));
    } else {
      withB(ZeroOperand<A>{});
    }
  };
  const auto broadcast = []<class U>(const U* data) { return BroadcastOperand<U>{data}; };
  const auto aStrided = [=](const A* data) { return StridedOperand<A>{data, aStride}; };
  const auto bStrided = [=](const B* data) { return StridedOperand<B>{data, bStride}; };
  if (aStride == 0) {
    withImaginaryParts(broadcast, bStrided);
  } else if (bStride == 0) {
    withImaginaryParts(aStrided, broadcast);
  } else {
    withImaginaryParts(aStrided, bStrided);
  }
}

// Computes the whole vectors among n elements if every part allows it. Returns the number of elements done.
template <class T, class F, class... Operands>
inline size_t ApplyToComplexVectors(T* outRe, T* outIm, size_t n, F op, Operands... parts) {
  if (!(parts.CanPack() && ...)) return 0;
  const size_t done = n - n % Packed<T>::Lanes;
  const auto loop = [=](auto... vectorAt) {
    for (size_t i = 0; i < done; i += Packed<T>::Lanes) {
      Packed<T> re, im;
      op(&re, &im, vectorAt(i)...);
      re.Store(outRe + i);
      im.Store(outIm + i);
    }
  };
  loop(parts.Vectors()...);
  return done;
}

// Applies op to the four parts of each element in index order; all four are read before a result is stored.
// A same-type operation with a packed complex form runs on whole vectors under the conditions of
// PackedBinaryLoop.
template <class T, class A, class B, class F>
inline void SplitComplexBinaryLoop(T* outRe, T* outIm, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride,
                                   unsigned int aStride, unsigned int bStride, unsigned int n, F op) {
  if (n == 0) return;
  WithSplitOperands(aRe, aIm, bRe, bIm, aStride, bStride, [=](auto... parts) {
    size_t i = 0;
    if constexpr (std::is_same_v<A, B> && F::HasComplexPacked) {
      if (outStride == 1 && IsAligned16(outRe, outIm))
        i = ApplyToComplexVectors(outRe, outIm, n, op, parts...);
    }
    for (; i < n; ++i) op(outRe + i * outStride, outIm + i * outStride, parts[i]...);
  });
}

// The same walk for an operation with a real result.
template <class T, class A, class B, class F>
void ComplexHypotLoop(T* out, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride, unsigned int aStride,
                      unsigned int bStride, unsigned int n, F op) {
  WithSplitOperands(aRe, aIm, bRe, bIm, aStride, bStride, [=](auto... parts) {
    for (size_t i = 0; i < n; ++i) out[i * outStride] = op(parts[i]...);
  });
}

}  // namespace ve

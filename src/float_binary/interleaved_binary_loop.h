// The loop of the two-operand forms on arrays of (real, imaginary) pairs.
#pragma once

#include <cstddef>

namespace ve {

// Which arrays hold pairs: the operands, the output, or both.
enum class InterleavedShape { ComplexToComplex, RealToComplex, ComplexToReal };

// One strided pass in index order. A stride counts pairs in a complex array and values in a real one.
template <InterleavedShape Shape, class T, class A, class B, class F>
inline void InterleavedBinaryLoop(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride,
                                  unsigned int bStride, unsigned int n, F op) {
  constexpr size_t out_width = Shape == InterleavedShape::ComplexToReal ? 1 : 2;
  constexpr size_t in_width = Shape == InterleavedShape::RealToComplex ? 1 : 2;
  for (size_t i = 0; i < n; ++i) {
    T* result = out + i * outStride * out_width;
    const A* x = a + i * aStride * in_width;
    const B* y = b + i * bStride * in_width;
    if constexpr (Shape == InterleavedShape::ComplexToComplex) {
      op(result, result + 1, x[0], x[1], y[0], y[1]);
    } else if constexpr (Shape == InterleavedShape::RealToComplex) {
      op(result, result + 1, *x, *y);
    } else {
      *result = op(x[0], x[1], y[0], y[1]);
    }
  }
}

}  // namespace ve

// The SSE2 loops of the same-type integer operations, one for two operands and one for one.
//
// A rule object gives the scalar operation of elements and a lane form on 16-byte vectors, which agree in
// every lane; the loops only decide which elements go through which. Fewer than one vector of elements run
// the scalar operation at their strides. Otherwise the unit-stride arrays that are read or written whole
// are stepped one element at a time until all of them are 16-byte aligned together, or to the end when they
// never can be; the blocks then load and store them aligned, read a broadcast operand from a buffer filled
// once, gather strided operands into buffers and write strided results one at a time; the rest is scalar.
//
// Only the n elements are touched, never an output element read, and only aligned vectors are accessed.
// Single elements go through memcpy, so arrays need no alignment to their element size. An output that is
// one operand with the same non-zero stride gives the results of separate arrays: each step reads all its
// operands before it writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "common/packed.h"

namespace ve {

namespace simd_kernel {

template <class T>
inline T LoadElement(const T* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

template <class T>
inline void StoreElement(T* p, T x) {
  std::memcpy(p, &x, sizeof x);
}

inline size_t Remainder16(const void* p) { return reinterpret_cast<uintptr_t>(p) % 16; }

// The number of elements to step before all the pointers are 16-byte aligned together: at most L - 1 when
// they leave one remainder that is a multiple of the element size, otherwise all n.
template <class T, class... Pointers>
inline size_t PeelLength(size_t n, const T* first, const Pointers*... others) {
  const size_t r = Remainder16(first);
  if (((Remainder16(others) != r) || ...) || r % sizeof(T) != 0) return n;
  const size_t peel = (16 - r) % 16 / sizeof(T);
  return peel < n ? peel : n;
}

// The lane form of a rule on vectors of T, whether it takes Packed<T> or the bare register.
template <class T, class Lanes, class... Vectors>
inline Packed<T> ApplyLanes(Lanes lanes, Vectors... x) {
  if constexpr (std::is_invocable_v<Lanes, Vectors...>) {
    return lanes(x...);
  } else {
    return {lanes(x.v...)};
  }
}

// How the blocks read an operand: aligned loads from the array, or a buffer of its element 0, or a buffer of
// its next L elements gathered at its stride.
enum class Source { Aligned, Broadcast, Gathered };

template <class T, Source kind>
class BlockOperand {
 public:
  static constexpr size_t L = Packed<T>::Lanes;

  BlockOperand(const T* data, size_t stride) : data_(data), stride_(stride) {}

  // Element 0 of a broadcast operand is read once more, into its buffer, before the first block.
  void Prepare() {
    if constexpr (kind == Source::Broadcast) {
      const T x = LoadElement(data_);
      for (size_t i = 0; i < L; ++i) buffer_[i] = x;
    }
  }

  // The vector of elements first to first + L - 1, through the buffer.
  Packed<T> Block(size_t first) {
    if constexpr (kind == Source::Gathered) {
      for (size_t i = 0; i < L; ++i) buffer_[i] = LoadElement(data_ + (first + i) * stride_);
    }
    return Packed<T>::Load(buffer_);
  }

 private:
  const T* data_;
  size_t stride_;
  alignas(16) T buffer_[L];
};

// A unit-stride operand after the peel.
template <class T>
class BlockOperand<T, Source::Aligned> {
 public:
  BlockOperand(const T* data, size_t) : data_(data) {}
  void Prepare() {}
  Packed<T> Block(size_t first) { return Packed<T>::Load(data_ + first); }

 private:
  const T* data_;
};

// out[k * os] = rule(a[k * as], b[k * bs]) for k in [first, last), each element read before it is written.
template <class T, class Rule>
inline void ScalarSteps(T* out, const T* a, const T* b, size_t os, size_t as, size_t bs, size_t first,
                        size_t last, Rule rule) {
  for (size_t k = first; k < last; ++k) {
    StoreElement(out + k * os, static_cast<T>(rule(LoadElement(a + k * as), LoadElement(b + k * bs))));
  }
}

template <class T, class Rule>
inline void ScalarSteps(T* out, const T* in, size_t os, size_t is, size_t first, size_t last, Rule rule) {
  for (size_t k = first; k < last; ++k)
    StoreElement(out + k * os, static_cast<T>(rule(LoadElement(in + k * is))));
}

// The L results of a block at stride os from element first, lane 0 first.
template <class T>
inline void WriteOneAtATime(T* out, size_t os, size_t first, Packed<T> results) {
  alignas(16) T buffer[Packed<T>::Lanes];
  results.Store(buffer);
  for (size_t i = 0; i < Packed<T>::Lanes; ++i) StoreElement(out + (first + i) * os, buffer[i]);
}

// The peel, the blocks and the tail of one two-operand layout. The output is stored aligned when
// alignedOutput, else written one element at a time.
template <Source sourceA, Source sourceB, bool alignedOutput, class T, class Rule, class Lanes>
void BinaryLayout(T* out, const T* a, const T* b, size_t os, size_t as, size_t bs, size_t n, Rule rule,
                  Lanes lanes) {
  constexpr size_t L = Packed<T>::Lanes;
  size_t peel = 0;
  if constexpr (alignedOutput) {
    if constexpr (sourceA == Source::Aligned && sourceB == Source::Aligned) {
      peel = PeelLength(n, out, a, b);
    } else if constexpr (sourceA == Source::Aligned) {
      peel = PeelLength(n, out, a);
    } else if constexpr (sourceB == Source::Aligned) {
      peel = PeelLength(n, out, b);
    } else {
      peel = PeelLength(n, out);
    }
    ScalarSteps(out, a, b, os, as, bs, 0, peel, rule);
  }
  BlockOperand<T, sourceA> x(a, as);
  BlockOperand<T, sourceB> y(b, bs);
  const size_t blocksEnd = peel + (n - peel) / L * L;
  if (peel < blocksEnd) {
    x.Prepare();
    y.Prepare();
  }
  for (size_t k = peel; k < blocksEnd; k += L) {
    const Packed<T> results = ApplyLanes<T>(lanes, x.Block(k), y.Block(k));
    if constexpr (alignedOutput) {
      results.Store(out + k);
    } else {
      WriteOneAtATime(out, os, k, results);
    }
  }
  ScalarSteps(out, a, b, os, as, bs, blocksEnd, n, rule);
}

// A broadcast buffer for a stride of 0, else a gather.
template <Source sourceA, bool alignedOutput, class T, class Rule, class Lanes>
void BinaryLayoutReadingB(T* out, const T* a, const T* b, size_t os, size_t as, size_t bs, size_t n,
                          Rule rule, Lanes lanes) {
  if (bs == 0) {
    BinaryLayout<sourceA, Source::Broadcast, alignedOutput>(out, a, b, os, as, bs, n, rule, lanes);
  } else {
    BinaryLayout<sourceA, Source::Gathered, alignedOutput>(out, a, b, os, as, bs, n, rule, lanes);
  }
}

template <bool alignedOutput, class T, class Rule, class Lanes>
void BinaryLayoutReadingBoth(T* out, const T* a, const T* b, size_t os, size_t as, size_t bs, size_t n,
                             Rule rule, Lanes lanes) {
  if (as == 0) {
    BinaryLayoutReadingB<Source::Broadcast, alignedOutput>(out, a, b, os, as, bs, n, rule, lanes);
  } else {
    BinaryLayoutReadingB<Source::Gathered, alignedOutput>(out, a, b, os, as, bs, n, rule, lanes);
  }
}

}  // namespace simd_kernel

// out[k * os] = rule(a[k * as], b[k * bs]) for k in [0, n), in index order. The layout is chosen by testing
// as = 1, then bs = 1, then os = 1: with os = 1 the unit-stride operands and the output are loaded and
// stored aligned after the peel, and the other operands broadcast (stride 0) or gathered; with any other os
// every operand is broadcast or gathered and the results are written one at a time, with no peel.
template <class T, class Rule, class Lanes>
void SimdBinaryKernel(T* out, const T* a, const T* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n, Rule rule, Lanes lanes) {
  using namespace simd_kernel;
  if (n == 0) return;
  if (n < Packed<T>::Lanes) {
    ScalarSteps(out, a, b, os, as, bs, 0, n, rule);
  } else if (os != 1) {
    BinaryLayoutReadingBoth<false>(out, a, b, os, as, bs, n, rule, lanes);
  } else if (as == 1 && bs == 1) {
    BinaryLayout<Source::Aligned, Source::Aligned, true>(out, a, b, os, as, bs, n, rule, lanes);
  } else if (as == 1) {
    BinaryLayoutReadingB<Source::Aligned, true>(out, a, b, os, as, bs, n, rule, lanes);
  } else if (bs == 1) {
    if (as == 0) {
      BinaryLayout<Source::Broadcast, Source::Aligned, true>(out, a, b, os, as, bs, n, rule, lanes);
    } else {
      BinaryLayout<Source::Gathered, Source::Aligned, true>(out, a, b, os, as, bs, n, rule, lanes);
    }
  } else {
    BinaryLayoutReadingBoth<true>(out, a, b, os, as, bs, n, rule, lanes);
  }
}

// A rule whose object is its lane form too.
template <class T, class Rule>
void SimdBinaryKernel(T* out, const T* a, const T* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n, Rule rule) {
  SimdBinaryKernel(out, a, b, os, as, bs, n, rule, rule);
}

// out[k * os] = rule(in[k * is]) for k in [0, n), in index order. Unit strides peel to a common alignment
// and load and store aligned; any other strides broadcast (is = 0) or gather the input and write the results
// one at a time, with no peel.
template <class T, class Rule, class Lanes>
void SimdUnaryKernel(T* out, const T* in, unsigned int os, unsigned int is, unsigned int n, Rule rule,
                     Lanes lanes) {
  using namespace simd_kernel;
  constexpr size_t L = Packed<T>::Lanes;
  if (n == 0) return;
  if (n < L) {
    ScalarSteps(out, in, os, is, 0, n, rule);
    return;
  }
  const auto blocks = [&]<Source source>(size_t first) {
    BlockOperand<T, source> x(in, is);
    const size_t blocksEnd = first + (n - first) / L * L;
    if (first < blocksEnd) x.Prepare();
    for (size_t k = first; k < blocksEnd; k += L) {
      const Packed<T> results = ApplyLanes<T>(lanes, x.Block(k));
      if constexpr (source == Source::Aligned) {
        results.Store(out + k);
      } else {
        WriteOneAtATime(out, size_t{os}, k, results);
      }
    }
    ScalarSteps(out, in, os, is, blocksEnd, n, rule);
  };
  if (is == 1 && os == 1) {
    const size_t peel = PeelLength(n, out, in);
    ScalarSteps(out, in, os, is, 0, peel, rule);
    blocks.template operator()<Source::Aligned>(peel);
  } else if (is == 0) {
    blocks.template operator()<Source::Broadcast>(0);
  } else {
    blocks.template operator()<Source::Gathered>(0);
  }
}

template <class T, class Rule>
void SimdUnaryKernel(T* out, const T* in, unsigned int os, unsigned int is, unsigned int n, Rule rule) {
  SimdUnaryKernel(out, in, os, is, n, rule, rule);
}

}  // namespace ve

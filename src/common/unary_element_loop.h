// The element loop of the one-operand forms, real and split-complex: the contiguous loop when both strides
// are 1, else the strided loop. Both give the same results, and every element is read before it is written.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <type_traits>

#include "common/element_loops.h"
#include "common/operands.h"
#include "common/packed.h"

namespace ve {

// An element object with a packed form that gives every lane the bits of its element rule, for a real or a
// complex element. The contiguous loop runs it on whole vectors.
template <class F, class T>
concept RealPackedRule = std::floating_point<T> && requires(F op, Packed<T> v) {
  { op(v) } -> std::same_as<Packed<T>>;
};

template <class F, class T>
concept ComplexPackedRule = std::floating_point<T> && requires(F op, Packed<T> v, Packed<T>* out) {
  op(out, out, v, v);
};

// An element object that also tells of a whole vector which lanes leave the real domain: a mask of the lanes
// where LeavesRealDomain holds.
template <class F, class T>
concept PackedDomainTest = std::floating_point<T> && requires(F op, Packed<T> v) {
  { op.LanesLeavingRealDomain(v) } -> std::same_as<Packed<T>>;
};

// Whether out meets no input over n contiguous elements, unless it is that input itself: then each vector is
// read before the same elements are written, and the results are those of the element loop.
template <class T>
inline bool MeetsInputsOnlyInPlace(const T* out, size_t n, std::initializer_list<const T*> inputs) {
  for (const T* in : inputs) {
    if (in != out && !AreDisjoint(out, in, n)) return false;
  }
  return true;
}

// The whole vectors among n contiguous elements, at any alignment. Returns the number of elements done.
template <class T, class F>
inline size_t ApplyToUnalignedVectors(T* out, const T* in, size_t n, F op) {
  using Vector = Packed<T>;
  const size_t done = n - n % Vector::Lanes;
  size_t i = 0;
  if constexpr (requires(std::array<Vector, F::group_vectors> x) { op.Group(x); }) {
    // Groups of vectors where op has a form for them.
    constexpr size_t group = F::group_vectors;
    for (; i + group * Vector::Lanes <= done; i += group * Vector::Lanes) {
      std::array<Vector, group> x;
      for (size_t j = 0; j < group; ++j) x[j] = Vector::LoadUnaligned(in + i + j * Vector::Lanes);
      const std::array<Vector, group> results = op.Group(x);
      for (size_t j = 0; j < group; ++j) results[j].StoreUnaligned(out + i + j * Vector::Lanes);
    }
  }
#pragma GCC unroll 4
  for (; i < done; i += Vector::Lanes) op(Vector::LoadUnaligned(in + i)).StoreUnaligned(out + i);
  return done;
}

template <class T, class F>
inline size_t ApplyToUnalignedVectors(T* outRe, T* outIm, const T* inRe, const T* inIm, size_t n, F op) {
  using Vector = Packed<T>;
  const size_t done = n - n % Vector::Lanes;
#pragma GCC unroll 4
  for (size_t i = 0; i < done; i += Vector::Lanes) {
    Vector re, im;
    op(&re, &im, Vector::LoadUnaligned(inRe + i), Vector::LoadUnaligned(inIm + i));
    re.StoreUnaligned(outRe + i);
    im.StoreUnaligned(outIm + i);
  }
  return done;
}

// The whole vectors from the start of n contiguous elements up to the first that holds an element outside
// the real domain of op. Returns the number of elements done.
template <class T, class F>
inline size_t ApplyToUnalignedVectorsInDomain(T* out, const T* in, size_t n, F op) {
  using Vector = Packed<T>;
  const size_t whole = n - n % Vector::Lanes;
  size_t i = 0;
  if constexpr (requires(std::array<Vector, F::group_vectors> x) { op.GroupInDomain(x, x); }) {
    // Groups of vectors where op has a form for them, up to the group that leaves the domain.
    constexpr size_t group = F::group_vectors;
    for (; i + group * Vector::Lanes <= whole; i += group * Vector::Lanes) {
      std::array<Vector, group> x, results;
      for (size_t j = 0; j < group; ++j) x[j] = Vector::LoadUnaligned(in + i + j * Vector::Lanes);
      if (!op.GroupInDomain(x, results)) break;
      for (size_t j = 0; j < group; ++j) results[j].StoreUnaligned(out + i + j * Vector::Lanes);
    }
  }
  for (; i < whole; i += Vector::Lanes) {
    const Vector x = Vector::LoadUnaligned(in + i);
    if constexpr (PackedDomainTest<F, T>) {
      if (AnyLane(op.LanesLeavingRealDomain(x))) return i;
    } else {
      for (size_t j = 0; j < Vector::Lanes; ++j) {
        if (op.LeavesRealDomain(in[i + j])) return i;
      }
    }
    op(x).StoreUnaligned(out + i);
  }
  return whole;
}

// The real form of an operation with a domain exit (see DomainExitLoop): an op with a packed form runs on
// whole vectors in the contiguous loop, when the output meets the input only in place, up to the vector that
// holds the first element outside the domain; the element loop goes on from there.
template <class T, class F>
inline unsigned int DomainExitElementLoop(T* out, const T* in, unsigned int outStride, unsigned int inStride,
                                          unsigned int n, F op) {
  size_t done = 0;
  if constexpr (RealPackedRule<F, T>) {
    if (outStride == 1 && inStride == 1 && MeetsInputsOnlyInPlace<T>(out, n, {in})) {
      done = ApplyToUnalignedVectorsInDomain(out, in, n, op);
    }
  }
  return DomainExitLoop(out + done * outStride, outStride, n - static_cast<unsigned int>(done), op,
                        StridedOperand<T>{in + done * inStride, inStride});
}

// out[i * outStride] = op(in[i * inStride]) for i in [0, n). An op with a packed form runs on whole vectors
// in the contiguous loop when the output meets the input only in place.
template <class Out, class In, class F>
inline void UnaryElementLoop(Out* out, In* in, unsigned int outStride, unsigned int inStride, unsigned int n,
                             F op) {
  if (n == 0) return;
  if (outStride == 1 && inStride == 1) {
    size_t done = 0;
    if constexpr (std::same_as<Out, std::remove_const_t<In>> && RealPackedRule<F, Out>) {
      if (MeetsInputsOnlyInPlace<Out>(out, n, {in})) done = ApplyToUnalignedVectors(out, in, n, op);
    }
    ApplyToElements(out, 1, done, n, op, ContiguousOperand<In>{in});
  } else {
    ApplyToElements(out, outStride, 0, n, op, StridedOperand<In>{in, inStride});
  }
}

// op(&outRe[i * outStride], &outIm[i * outStride], inRe[i * inStride], inIm[i * inStride]) for i in [0, n),
// with the same packed step when neither output meets an input but in place.
template <class Out, class In, class F>
inline void UnaryElementLoop(Out* outRe, Out* outIm, In* inRe, In* inIm, unsigned int outStride,
                             unsigned int inStride, unsigned int n, F op) {
  if (n == 0) return;
  if (outStride == 1 && inStride == 1) {
    size_t done = 0;
    if constexpr (std::same_as<Out, std::remove_const_t<In>> && ComplexPackedRule<F, Out>) {
      if (MeetsInputsOnlyInPlace<Out>(outRe, n, {inRe, inIm}) &&
          MeetsInputsOnlyInPlace<Out>(outIm, n, {inRe, inIm})) {
        done = ApplyToUnalignedVectors(outRe, outIm, inRe, inIm, n, op);
      }
    }
    ApplyThroughResults(std::tuple(StridedResult<Out>{outRe, 1}, StridedResult<Out>{outIm, 1}), done, n, op,
                        ContiguousOperand<In>{inRe}, ContiguousOperand<In>{inIm});
  } else {
    ApplyThroughResults(
        std::tuple(StridedResult<Out>{outRe, outStride}, StridedResult<Out>{outIm, outStride}), 0, n, op,
        StridedOperand<In>{inRe, inStride}, StridedOperand<In>{inIm, inStride});
  }
}

}  // namespace ve

// The element-by-element loops that every form shares, for any number of operands. An operand is one of the
// readers of common/operands.h; op is a per-element object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace ve {

// Whether two contiguous arrays of n elements share no memory.
template <class T, class U>
inline bool AreDisjoint(const T* p, const U* q, size_t n) {
  const auto address = [](const void* element) { return reinterpret_cast<uintptr_t>(element); };
  return address(p + n) <= address(q) || address(q + n) <= address(p);
}

// Where a loop writes element i of an output array: data + i * stride.
template <class T>
struct StridedResult {
  T* data;
  size_t stride;

  T* operator[](size_t i) const { return data + i * stride; }
};

// out[i * outStride] = op(operands[i]...) for i in [first, n), each element finished before the next is read.
template <class T, class F, class... Operands>
inline void ApplyToElements(T* out, size_t outStride, size_t first, size_t n, F op, Operands... operands) {
#pragma GCC unroll 4
  for (size_t i = first; i < n; ++i) out[i * outStride] = op(operands[i]...);
}

// op(results[i]..., operands[i]...) for i in [first, n), in index order: op writes the results of element i
// through the pointers, after every operand of that element has been read.
template <class F, class... Results, class... Operands>
inline void ApplyThroughResults(std::tuple<Results...> results, size_t first, size_t n, F op,
                                Operands... operands) {
  std::apply(
      [&](auto... result) {
#pragma GCC unroll 4
        for (size_t i = first; i < n; ++i) op(result[i]..., operands[i]...);
      },
      results);
}

// Stores op(x...) at result unless x leaves the real domain of op. Returns whether it stored.
template <class T, class F, class... Values>
inline bool StoreInRealDomain(T* result, F op, Values... x) {
  if (op.LeavesRealDomain(x...)) return false;
  *result = op(x...);
  return true;
}

// The real form of an operation whose result can leave the real numbers: writes the results in index order
// up to the first element that has no real result, and leaves that one and all later ones unwritten.
// Returns the number of elements left, that one included: 0 when all n were written.
template <class T, class F, class... Operands>
unsigned int DomainExitLoop(T* out, size_t outStride, unsigned int n, F op, Operands... operands) {
  for (unsigned int i = 0; i < n; ++i) {
    if (!StoreInRealDomain(out + i * outStride, op, operands[i]...)) return n - i;
  }
  return 0;
}

}  // namespace ve

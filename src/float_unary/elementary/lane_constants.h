// Constants in every lane, read as one 16-byte memory operand of the arithmetic. GCC builds a vector of one
// repeated constant it can see from an 8- or 4-byte load and a shuffle, two instructions on the
// floating-point ports. The arrays are therefore not const: never written, but their contents are not
// assumed, so each use reads them where it stands.
#pragma once

#include <array>
#include <cstddef>

#include "common/packed.h"

namespace ve {

template <auto Value>
alignas(16) __attribute__((visibility("hidden"))) constinit inline auto repeated_constant = [] {
  std::array<decltype(Value), 16 / sizeof(Value)> lanes{};
  lanes.fill(Value);
  return lanes;
}();

// Value in every lane of a vector.
template <auto Value>
inline Packed<decltype(Value)> Splat() {
  return Packed<decltype(Value)>::Load(repeated_constant<Value>.data());
}

// The constants that Splat reads below are read there again, not taken from before. Where both ways of a
// branch read the same constants, GCC reads them once above it and keeps them in registers, more than x86-64
// has, and spills them.
inline void RereadConstants() { asm volatile("" ::: "memory"); }

// Horner of common/packed.h on constants that Splat reads: c[First] + x * (c[First + Step] + x * (...)).
template <const auto& c, size_t First = 0, size_t Step = 1, class T>
inline Packed<T> HornerOfConstants(Packed<T> x) {
  if constexpr (First + Step >= c.size()) {
    return Splat<c[First]>();
  } else {
    return Splat<c[First]>() + x * HornerOfConstants<c, First + Step, Step>(x);
  }
}

// HornerOfConstants on each of N vectors, one level on every vector before the next, so that their chains of
// operations overlap.
template <const auto& c, size_t First = 0, size_t Step = 1, class T, size_t N>
inline std::array<Packed<T>, N> HornerOfConstants(const std::array<Packed<T>, N>& x) {
  std::array<Packed<T>, N> sum;
  if constexpr (First + Step >= c.size()) {
    for (size_t i = 0; i < N; ++i) sum[i] = Splat<c[First]>();
  } else {
    sum = HornerOfConstants<c, First + Step, Step>(x);
    for (size_t i = 0; i < N; ++i) sum[i] = Splat<c[First]>() + x[i] * sum[i];
  }
  return sum;
}

}  // namespace ve

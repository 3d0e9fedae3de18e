// The arrays of the integer benchmarks, and the plain loop of an element rule that the exports are timed
// beside. The files that use it are built without auto-vectorisation, so that the plain loop stays scalar.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ve::bench {

// Three arrays of n elements that start `offset` elements past a 16-byte boundary.
template <class T>
struct Arrays {
  Arrays(size_t elements, size_t offset) : n(elements), storage(3 * (elements + 16)) {
    T* first = storage.data();
    while (reinterpret_cast<uintptr_t>(first) % 16 != 0) ++first;
    a = first + offset;
    b = a + elements + 16;
    out = b + elements + 16;
  }
  size_t n;
  std::vector<T> storage;
  T *a, *b, *out;
};

template <class T, class Rule>
[[gnu::noipa]] void RuleLoop(Arrays<T>& x) {
  for (size_t i = 0; i < x.n; ++i) x.out[i] = Rule{}(x.a[i], x.b[i]);
}

// The second operand broadcast: its element 0 for every element.
template <class T, class Rule>
[[gnu::noipa]] void BroadcastRuleLoop(Arrays<T>& x) {
  const T b = x.b[0];
  for (size_t i = 0; i < x.n; ++i) x.out[i] = Rule{}(x.a[i], b);
}

template <class T, class Rule>
[[gnu::noipa]] void BroadcastDoubleRuleLoop(Arrays<T>& x, double b) {
  for (size_t i = 0; i < x.n; ++i) x.out[i] = Rule{}(x.a[i], b);
}

template <class T, class Rule>
[[gnu::noipa]] void OneOperandRuleLoop(Arrays<T>& x) {
  for (size_t i = 0; i < x.n; ++i) x.out[i] = Rule{}(x.a[i]);
}

template <class T>
std::string TypeName() {
  return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
}

}  // namespace ve::bench

// Plus of an integer array and a double over 1 Ki and 64 Ki unit-stride elements, 16-byte aligned: with a
// broadcast whole double beside the same-type export with the converted integer broadcast, which it should
// match (one classification and conversion per call, then the same SSE2 form); and with a double array
// beside a plain loop of the element rule, as the kernel is one such loop. Built without
// auto-vectorisation, so that the plain loop stays scalar.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comparison.h"
#include "int_arrays.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_arguments.h"
#include "vecore/int_arith.h"

namespace {

using ve::bench::Arrays;
using ve::bench::TypeName;

// An integer array a, its output, and a double array of values inside the type's range with fractions of
// a quarter, as a host's mixed arithmetic would pass them.
template <class T>
struct WithDoubles {
  WithDoubles(size_t elements) : x(elements, 0), d(elements + 2) {
    ve::test::IntegerArguments arguments;
    while (reinterpret_cast<uintptr_t>(d.data() + first) % 16 != 0) ++first;
    for (size_t i = 0; i < elements; ++i) {
      x.a[i] = arguments.Integer<T>();
      d[first + i] = static_cast<double>(arguments.Integer<T>()) / 2 + 0.25 * arguments.Between(0, 3);
    }
  }
  double* doubles() { return d.data() + first; }

  Arrays<T> x;
  std::vector<double> d;
  size_t first = 0;
};

template <class T>
[[gnu::noipa]] void PlusRuleLoop(T* out, const T* a, const double* d, size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = ve::IntPlusFtor{}(a[i], d[i]);
}

template <class T>
void RegisterType() {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    auto w = std::make_shared<WithDoubles<T>>(n);
    const std::string size = std::to_string(n / 1024) + "Ki";
    const std::string type = TypeName<T>();
    benchmark::RegisterBenchmark(
        ("IntVectorPlus<" + type + ">(integers, broadcast 3.0) vs same type/" + size).c_str(),
        [w](benchmark::State& state) {
          const auto elements = static_cast<unsigned int>(w->x.n);
          Compare(
              state, w->x.n,
              [w, elements] {
                double three = 3.0;
                ve::IntVectorPlus<T>(w->x.out, w->x.a, &three, 1, 1, 0, elements);
              },
              [w, elements] {
                T three = 3;
                ve::IntVectorPlus<T>(w->x.out, w->x.a, &three, 1, 1, 0, elements);
              });
        });
    benchmark::RegisterBenchmark(
        ("IntVectorPlus<" + type + ">(integers, doubles) vs plain loop/" + size).c_str(),
        [w](benchmark::State& state) {
          const auto elements = static_cast<unsigned int>(w->x.n);
          Compare(
              state, w->x.n,
              [w, elements] { ve::IntVectorPlus<T>(w->x.out, w->x.a, w->doubles(), 1, 1, 1, elements); },
              [w] { PlusRuleLoop<T>(w->x.out, w->x.a, w->doubles(), w->x.n); });
        });
  }
}

[[maybe_unused]] const bool registered = [] {
  RegisterType<int8_t>();
  RegisterType<int16_t>();
  RegisterType<int32_t>();
  return true;
}();

}  // namespace

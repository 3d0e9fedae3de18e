// Contiguous Plus and Times beside a plain loop compiled with the same flags.
#include <functional>
#include <vector>

#include "comparison.h"
#include "vecore/float_binary.h"

namespace {

template <class T>
using RealForm = void (*)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

// The noipa attribute keeps this loop a real call, neither inlined nor specialised for its caller,
// so the constant inputs in Register can't be folded into it.
template <class T, class Op>
[[gnu::noipa]] void PlainLoop(T* out, const T* a, const T* b, unsigned int n) {
  for (unsigned int i = 0; i < n; ++i) out[i] = Op{}(a[i], b[i]);
}

template <class T, class Op>
void Register(const char* name, RealForm<T> form) {
  const auto run = [form](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    const size_t offset = state.range(1);
    // The spare elements let all three pointers start `offset` elements in and still have n
    // elements left.
    std::vector<T> outArray(n + offset), aArray(n + offset, 1.5), bArray(n + offset, 2.5);
    T* out = &outArray[offset];
    T* a = &aArray[offset];
    T* b = &bArray[offset];
    Compare(
        state, n, [=] { form(out, a, b, 1, 1, 1, n); }, [=] { PlainLoop<T, Op>(out, a, b, n); });
  };
  // Gives six runs, three sizes by two offsets; run reads n from range(0) and the offset from
  // range(1).
  benchmark::RegisterBenchmark(name, run)
      ->ArgsProduct({{1 << 10, 1 << 16, 1 << 22}, {0, 1}})
      ->ArgNames({"n", "misaligned"});
}

[[maybe_unused]] const bool registered = [] {
  // The RealForm<T> parameter type selects the matching overload of ve::Plus.
  Register<float, std::plus<>>("Plus<float>", ve::Plus);
  Register<double, std::plus<>>("Plus<double>", ve::Plus);
  Register<float, std::multiplies<>>("Times<float>", ve::Times);
  Register<double, std::multiplies<>>("Times<double>", ve::Times);
  return true;
}();

}  // namespace

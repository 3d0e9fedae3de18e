// One-operand forms beside their plain counterparts: Sign on its vector path beside memcpy of the same bytes,
// and the contiguous rounding, Sqrt and IsNaN forms beside a plain loop over the standard library's function,
// compiled with the same flags.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comparison.h"
#include "vecore/float_unary.h"

namespace {

template <class T>
using RealForm = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);

// Values from -500 to 500 with every kind of fraction, and a NaN now and then.
template <class T>
std::vector<T> Inputs(size_t n) {
  std::vector<T> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = static_cast<T>(static_cast<double>(i % 4099) * 0.2441 - 500.25);
  for (size_t i = 0; i < n; i += 97) x[i] = NAN;
  return x;
}

template <class Out, class In, class F>
[[gnu::noipa]] void PlainLoop(Out* out, const In* in, unsigned int n, F f) {
  for (unsigned int i = 0; i < n; ++i) out[i] = f(in[i]);
}

// 16-byte aligned arrays: std::vector gives no such promise for every type.
template <class T>
struct AlignedArray {
  explicit AlignedArray(size_t n)
      : data(static_cast<T*>(std::aligned_alloc(16, (n * sizeof(T) + 15) / 16 * 16))) {}
  ~AlignedArray() { std::free(data); }
  T* data;
};

template <class T>
void RegisterSign(const char* name, bool broadcast) {
  const auto run = [broadcast](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    const std::vector<T> values = Inputs<T>(n);
    AlignedArray<T> in(n), out(n), copy(n);
    std::memcpy(in.data, values.data(), n * sizeof(T));
    Compare(
        state, n, [&] { ve::Sign<T>(out.data, in.data, 1, broadcast ? 0 : 1, n); },
        [&] { std::memcpy(copy.data, in.data, n * sizeof(T)); });
  };
  benchmark::RegisterBenchmark(name, run)->Arg(1 << 10)->Arg(1 << 16)->ArgName("n");
}

// Without NaNs, which may slow the plain loop's functions; only positive values where negative ones stop
// Sqrt.
template <class T, class F>
void RegisterAgainstPlainLoop(const char* name, RealForm<T> form, F plain, bool positive = false) {
  const auto run = [form, plain, positive](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    std::vector<T> in = Inputs<T>(n), out(n);
    for (T& x : in) x = std::isnan(x) ? T{1} : positive ? std::fabs(x) : x;
    Compare(
        state, n, [&] { form(out.data(), in.data(), 1, 1, n); },
        [&] { PlainLoop(out.data(), in.data(), n, plain); });
  };
  benchmark::RegisterBenchmark(name, run)->Arg(1 << 10)->Arg(1 << 16)->ArgName("n");
}

template <class T>
void SqrtForm(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {
  ve::Sqrt<T>(out, in, outStride, inStride, n);
}

template <class T>
void RegisterIsNaN(const char* name) {
  const auto run = [](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    std::vector<T> in = Inputs<T>(n);
    std::unique_ptr<bool[]> out(new bool[n]);
    Compare(
        state, n, [&] { ve::IsNaN<T>(out.get(), in.data(), 1, 1, n); },
        [&] { PlainLoop(out.get(), in.data(), n, [](T x) { return std::isnan(x); }); });
  };
  benchmark::RegisterBenchmark(name, run)->Arg(1 << 10)->Arg(1 << 16)->ArgName("n");
}

template <class T>
void RegisterType(const char* type) {
  const auto named = [type](const char* operation) {
    static std::vector<std::unique_ptr<std::string>> names;
    names.push_back(std::make_unique<std::string>(std::string(operation) + "<" + type + ">"));
    return names.back()->c_str();
  };
  RegisterSign<T>(named("Sign aligned vs memcpy"), false);
  RegisterSign<T>(named("Sign broadcast vs memcpy"), true);
  RegisterAgainstPlainLoop<T>(named("Ceil vs ceil"), ve::Ceil<T>, [](T x) { return std::ceil(x); });
  RegisterAgainstPlainLoop<T>(named("Floor vs floor"), ve::Floor<T>, [](T x) { return std::floor(x); });
  RegisterAgainstPlainLoop<T>(named("Fix vs trunc"), ve::Fix<T>, [](T x) { return std::trunc(x); });
  RegisterAgainstPlainLoop<T>(named("Round vs round"), ve::Round<T>, [](T x) { return std::round(x); });
  RegisterAgainstPlainLoop<T>(
      named("Sqrt vs sqrt (positive inputs)"), SqrtForm<T>, [](T x) { return std::sqrt(x); }, true);
  RegisterIsNaN<T>(named("IsNaN vs std::isnan"));
}

[[maybe_unused]] const bool registered = [] {
  RegisterType<float>("float");
  RegisterType<double>("double");
  return true;
}();

}  // namespace

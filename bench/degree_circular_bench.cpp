// The real CosD, SinD and TanD over 1 Ki contiguous elements, beside a plain loop over the system libm on the
// angle converted to radians, cos(x * pi / 180).
#include <math.h>

#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "comparison.h"
#include "vecore/float_unary.h"

namespace {

constexpr unsigned int count = 1024;

template <class T>
using RealForm = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);

// Libm is a template argument, so each instantiation calls its function directly instead of
// through a run-time pointer.
template <class T, auto Libm>
[[gnu::noipa]] void PlainLoop(T* out, const T* in) {
  // Multiplies before dividing, all in T: an input of 180 becomes 180 * pi / 180, so the
  // conversion is part of the baseline's time.
  for (unsigned int i = 0; i < count; ++i) out[i] = Libm(in[i] * std::numbers::pi_v<T> / 180);
}

template <class T, auto Libm>
void Register(const std::string& name, RealForm<T> form, double low, double high) {
  // Captures by copy, because the benchmark runs after Register has returned.
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    // A default-constructed engine has a fixed seed, so every run of a benchmark draws the same
    // arguments.
    std::mt19937 engine;
    std::uniform_real_distribution<T> distribution(static_cast<T>(low), static_cast<T>(high));
    std::vector<T> in(count), out(count);
    for (T& x : in) x = distribution(engine);
    // Capturing by reference is enough here: Compare makes all its calls before it returns, while
    // in and out are alive.
    Compare(
        state, count, [&] { form(out.data(), in.data(), 1, 1, count); },
        [&] { PlainLoop<T, Libm>(out.data(), in.data()); });
  });
}

// Picks the real form among the overloads of the export.
#define COMPARE(Name, libm, low, high)                                                                     \
  Register<float, libm##f>(#Name                                                                           \
                           "<float>"                                                                       \
                           " " #low ".." #high,                                                            \
                           static_cast<RealForm<float>>(ve::Name<float>), low, high);                      \
  Register<double, static_cast<double (*)(double)>(libm)>(#Name                                            \
                                                          "<double>"                                       \
                                                          " " #low ".." #high,                             \
                                                          static_cast<RealForm<double>>(ve::Name<double>), \
                                                          low, high)

// The initialiser exists for its side effect, registering the benchmarks during static
// initialisation; the bool itself is never read.
[[maybe_unused]] const bool registered = [] {
  COMPARE(CosD, cos, -360, 360);
  COMPARE(SinD, sin, -360, 360);
  COMPARE(TanD, tan, -360, 360);
  // The range is part of the name, which keeps this apart from the first CosD pair; 1e6 degrees is
  // about 2778 full turns.
  COMPARE(CosD, cos, -1e6, 1e6);
  return true;
}();

}  // namespace

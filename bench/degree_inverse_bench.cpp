// The real AcosD and AtanD over 1 Ki contiguous elements, beside a plain loop over the system libm that
// converts as acos(x) * 180 / pi.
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
template <class T>
using CountingRealForm = unsigned int (*)(T*, T*, unsigned int, unsigned int, unsigned int);

template <class T, auto Libm>
[[gnu::noipa]] void PlainLoop(T* out, const T* in) {
  for (unsigned int i = 0; i < count; ++i) out[i] = Libm(in[i]) * 180 / std::numbers::pi_v<T>;
}

// Arguments inside the real domain, so that AcosD computes every element.
template <class T, auto Libm, class Form>
void Register(const std::string& name, Form form, double low, double high) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    std::mt19937 engine;
    std::uniform_real_distribution<T> distribution(static_cast<T>(low), static_cast<T>(high));
    std::vector<T> in(count), out(count);
    for (T& x : in) x = distribution(engine);
    Compare(
        state, count, [&] { form(out.data(), in.data(), 1, 1, count); },
        [&] { PlainLoop<T, Libm>(out.data(), in.data()); });
  });
}

// Picks the real form among the overloads of the export.
#define COMPARE(Name, Result, libm, low, high)                                                       \
  Register<float, libm##f>(#Name "<float>", static_cast<Result<float>>(ve::Name<float>), low, high); \
  Register<double, static_cast<double (*)(double)>(libm)>(                                           \
      #Name "<double>", static_cast<Result<double>>(ve::Name<double>), low, high)

[[maybe_unused]] const bool registered = [] {
  COMPARE(AcosD, CountingRealForm, acos, -1, 1);
  COMPARE(AtanD, RealForm, atan, -10, 10);
  return true;
}();

}  // namespace

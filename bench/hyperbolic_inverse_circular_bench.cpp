// The real hyperbolic and inverse circular forms over 1 Ki contiguous elements, beside a plain loop over the
// system libm.
#include <math.h>

#include <random>
#include <string>
#include <type_traits>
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
  for (unsigned int i = 0; i < count; ++i) out[i] = Libm(in[i]);
}

// Arguments inside the real domain, so that the forms with a domain exit compute every element.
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
  COMPARE(Cosh, RealForm, cosh, -20, 20);
  COMPARE(Sinh, RealForm, sinh, -20, 20);
  COMPARE(Tanh, RealForm, tanh, -5, 5);
  COMPARE(Acosh, CountingRealForm, acosh, 1, 100);
  COMPARE(Asinh, RealForm, asinh, -100, 100);
  COMPARE(Atanh, CountingRealForm, atanh, -1, 1);
  COMPARE(Acos, CountingRealForm, acos, -1, 1);
  COMPARE(Asin, CountingRealForm, asin, -1, 1);
  COMPARE(Atan, RealForm, atan, -10, 10);
  return true;
}();

}  // namespace

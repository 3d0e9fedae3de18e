// The real Sec, Csc and Cot over 1 Ki contiguous elements, beside a plain loop of 1 / cos, 1 / sin and
// 1 / tan over the system libm.
#include <math.h>

#include <random>
#include <string>
#include <vector>

#include "comparison.h"
#include "vecore/float_unary.h"

namespace {

// Times the array forms of three reciprocal functions against dividing 1 by the matching libm
// result, in float and double. Each registered benchmark draws its own arguments when it runs,
// then hands Compare two closures that read the same x and write the same out.
constexpr unsigned int count = 1024;

template <class T>
using RealForm = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);

// Libm is a template argument, so the loop calls it directly, not through a pointer as form is
// called. The int 1 converts to T, which keeps the float division in single precision.
template <class T, auto Libm>
[[gnu::noipa]] void PlainLoop(T* out, const T* x, unsigned int n) {
  for (unsigned int i = 0; i < n; ++i) out[i] = 1 / Libm(x[i]);
}

template <class T, auto Libm>
void Register(const std::string& name, RealForm<T> form) {
  benchmark::RegisterBenchmark(name.c_str(), [form](benchmark::State& state) {
    // Default seeding gives the same arguments on every run.
    std::mt19937 engine;
    std::uniform_real_distribution<T> distribution(-10, 10);  // a few periods: the reductions run
    std::vector<T> x(count), out(count);
    for (T& value : x) value = distribution(engine);
    Compare(
        state, count, [&] { form(out.data(), x.data(), 1, 1, count); },
        [&] { PlainLoop<T, Libm>(out.data(), x.data(), count); });
  });
}

// Overloads for both types under one name; the casts at registration select one as a template
// argument.
double SystemCos(double x) { return cos(x); }
double SystemSin(double x) { return sin(x); }
double SystemTan(double x) { return tan(x); }
float SystemCos(float x) { return cosf(x); }
float SystemSin(float x) { return sinf(x); }
float SystemTan(float x) { return tanf(x); }

[[maybe_unused]] const bool registered = [] {
  Register<float, static_cast<float (*)(float)>(SystemCos)>("Sec<float>", ve::Sec<float>);
  Register<double, static_cast<double (*)(double)>(SystemCos)>("Sec<double>", ve::Sec<double>);
  Register<float, static_cast<float (*)(float)>(SystemSin)>("Csc<float>", ve::Csc<float>);
  Register<double, static_cast<double (*)(double)>(SystemSin)>("Csc<double>", ve::Csc<double>);
  Register<float, static_cast<float (*)(float)>(SystemTan)>("Cot<float>", ve::Cot<float>);
  Register<double, static_cast<double (*)(double)>(SystemTan)>("Cot<double>", ve::Cot<double>);
  return true;
}();

}  // namespace

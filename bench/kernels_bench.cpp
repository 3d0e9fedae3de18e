// The scalar kernels beside the system libm, over arrays of 1 Ki elements.
#include <math.h>

#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "comparison.h"
#include "scalar/circular.h"
#include "scalar/exp.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace {

constexpr size_t count = 1024;

struct Range {
  double low, high;
};

template <class T>
std::vector<T> Uniform(Range range, std::mt19937& engine) {
  std::uniform_real_distribution<T> distribution(range.low, range.high);
  std::vector<T> values(count);
  for (T& x : values) x = distribution(engine);
  return values;
}

// One call per argument. Chained, each call waits for the result of the one before: its difference with
// itself, 0 for the finite results of these ranges, is added to the first argument. The time per call is then
// the length of its chain of dependent operations, six cycles more, where the plain pass lets the processor
// overlap calls.
template <class T, auto Function, bool Chained>
void Pass(T* out, const T* x, const T* y) {
  T previous = 0;
  for (size_t i = 0; i < count; ++i) {
    const T first = Chained ? x[i] + (previous - previous) : x[i];
    T result;
    if constexpr (std::is_invocable_v<decltype(Function), T>) {
      result = Function(first);
    } else {
      result = Function(first, y[i]);
    }
    if constexpr (Chained) {
      previous = result;
    } else {
      out[i] = result;
    }
  }
  if constexpr (Chained) out[0] = previous;
}

template <class T, auto Kernel, auto Libm, bool Chained = false>
void Register(const std::string& name, Range first, Range second = {0, 1}) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    std::mt19937 engine;
    const std::vector<T> x = Uniform<T>(first, engine);
    const std::vector<T> y = Uniform<T>(second, engine);
    std::vector<T> out(count);
    Compare(
        state, count, [&] { Pass<T, Kernel, Chained>(out.data(), x.data(), y.data()); },
        [&] { Pass<T, Libm, Chained>(out.data(), x.data(), y.data()); });
  });
}

#define COMPARE_PASSES(Chained, Name, libm, label, ...)                                             \
  Register<float, &ve::Name##Kernel<float>, libm##f, Chained>(#Name "<float>" label, __VA_ARGS__);  \
  Register<double, &ve::Name##Kernel<double>, static_cast<decltype(Twin(libm##f))>(libm), Chained>( \
      #Name "<double>" label, __VA_ARGS__)
#define COMPARE(Name, libm, label, ...) COMPARE_PASSES(false, Name, libm, label, __VA_ARGS__)
#define COMPARE_CHAINED(Name, libm, label, ...) \
  COMPARE_PASSES(true, Name, libm, label "/chained", __VA_ARGS__)

// The type of the double function beside a float one, to pick it among the overloads.
template <class... Parameters>
auto Twin(float (*)(Parameters...))
    -> double (*)(std::conditional_t<std::is_same_v<Parameters, float>, double, Parameters>...);

[[maybe_unused]] const bool registered = [] {
  COMPARE(Ceil, ceil, "", {-1000, 1000});
  COMPARE(Floor, floor, "", {-1000, 1000});
  COMPARE(Round, round, "", {-1000, 1000});
  COMPARE(Rem, fmod, "", {-1000, 1000}, {0.1, 10});
  COMPARE(Mod, fmod, "", {-1000, 1000}, {0.1, 10});
  COMPARE(Scalbn, scalbn, "", {-1000, 1000}, {-50, 50});
  COMPARE(Exp, exp, "", {-20, 20});
  COMPARE(Expm1, expm1, "", {-5, 5});
  COMPARE(Log, log, "", {0.01, 100});
  COMPARE(Log10, log10, "", {0.01, 100});
  COMPARE(Log1p, log1p, "", {-0.9, 10});
  COMPARE(Power, pow, "", {0.01, 100}, {-10, 10});
  COMPARE(Sin, sin, "/small", {-6, 6});
  COMPARE(Sin, sin, "/large", {1e6, 1e12});
  // Just beyond the Cody-Waite range of floats: the quotient has its fewest leading digits.
  COMPARE(Sin, sin, "/above201", {201.1, 1e4});
  COMPARE(Cos, cos, "/small", {-6, 6});
  COMPARE(Cos, cos, "/large", {1e6, 1e12});
  COMPARE(Tan, tan, "/small", {-6, 6});
  COMPARE(Tan, tan, "/large", {1e6, 1e12});
  COMPARE(Tan, tan, "/above201", {201.1, 1e4});
  // Doubles far beyond any float: the reduction's window of 2/pi lies some 700 bits after the point.
  Register<double, &ve::SinKernel<double>, static_cast<double (*)(double)>(sin)>("Sin<double>/huge",
                                                                                 {1e200, 1e300});
  Register<double, &ve::CosKernel<double>, static_cast<double (*)(double)>(cos)>("Cos<double>/huge",
                                                                                 {1e200, 1e300});
  Register<double, &ve::TanKernel<double>, static_cast<double (*)(double)>(tan)>("Tan<double>/huge",
                                                                                 {1e200, 1e300});
  // The kernels whose calls overlap least, for their latency.
  COMPARE_CHAINED(Exp, exp, "", {-20, 20});
  COMPARE_CHAINED(Power, pow, "", {0.01, 100}, {-10, 10});
  COMPARE_CHAINED(Sin, sin, "/small", {-6, 6});
  COMPARE_CHAINED(Sin, sin, "/large", {1e6, 1e12});
  COMPARE_CHAINED(Sin, sin, "/above201", {201.1, 1e4});
  COMPARE(Atan2, atan2, "/small", {-6, 6}, {-6, 6});
  COMPARE(Atan2, atan2, "/large", {1e6, 1e12}, {1e6, 1e12});
  return true;
}();

}  // namespace

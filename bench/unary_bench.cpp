// One-operand array operations on contiguous arrays: the elementary functions beside a plain loop over the
// system libm, and the sign-bit operations beside memcpy of the same bytes.
#include <math.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "comparison.h"
#include "vecore/float_unary.h"

namespace {

constexpr unsigned int count = 1024;

// Arrays of n elements in one buffer, 64-byte aligned, each starting 1 KiB further into a page than the one
// before: two arrays at nearly the same place within their pages slow some memcpy paths down tenfold.
template <class T>
class Arrays {
 public:
  Arrays(size_t arrays, size_t n)
      : step_((n * sizeof(T) + 4095) / 4096 * 4096 + 1024), buffer_(arrays * step_ + 64) {}

  T* operator[](size_t k) {
    const auto start = (reinterpret_cast<uintptr_t>(buffer_.data()) + 63) / 64 * 64;
    return reinterpret_cast<T*>(start + k * step_);
  }

  // Fills array k with values drawn uniformly from [low, high].
  T* Uniform(size_t k, size_t n, double low, double high) {
    std::mt19937 engine(static_cast<unsigned int>(k));
    std::uniform_real_distribution<T> distribution(static_cast<T>(low), static_cast<T>(high));
    for (size_t i = 0; i < n; ++i) (*this)[k][i] = distribution(engine);
    return (*this)[k];
  }

 private:
  size_t step_;
  std::vector<std::byte> buffer_;
};

template <class T>
using RealForm = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
using DomainExitForm = unsigned int (*)(T*, T*, unsigned int, unsigned int, unsigned int);

// At 1 Ki elements, or with lengths given, at each of them.
template <class T, class Form, class Libm>
void Register(const std::string& name, Form form, Libm libm, double low, double high,
              std::initializer_list<int64_t> lengths = {}) {
  auto* registered = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const auto n = state.range(0) ? static_cast<unsigned int>(state.range(0)) : count;
    Arrays<T> arrays(2, n);
    T* in = arrays.Uniform(0, n, low, high);
    T* out = arrays[1];
    Compare(
        state, n, [&] { form(out, in, 1, 1, n); },
        [&] {
          for (size_t i = 0; i < n; ++i) out[i] = libm(in[i]);
        });
  });
  if (lengths.size() == 0) {
    registered->Arg(0);
  } else {
    registered->ArgName("n");
    for (const int64_t n : lengths) registered->Arg(n);
  }
}

// Form picks the overload of the real form. The array families with lanes also run at 1 Ki and 64 Ki
// elements.
#define COMPARE(Name, Form, libm, low, high, ...)                                                \
  Register<float>(#Name "<float>", static_cast<Form<float>>(ve::Name<float>),                    \
                  static_cast<float (*)(float)>(libm##f), low, high __VA_OPT__(, ) __VA_ARGS__); \
  Register<double>(#Name "<double>", static_cast<Form<double>>(ve::Name<double>),                \
                   static_cast<double (*)(double)>(libm), low, high __VA_OPT__(, ) __VA_ARGS__)

void SinCosBaseline(float x, float* s, float* c) { sincosf(x, s, c); }
void SinCosBaseline(double x, double* s, double* c) { sincos(x, s, c); }

template <class T>
void RegisterSinCos(const std::string& name) {
  benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
    Arrays<T> arrays(3, count);
    T* in = arrays.Uniform(0, count, -6, 6);
    T* sine = arrays[1];
    T* cosine = arrays[2];
    Compare(
        state, count, [&] { ve::SinCos<T>(sine, cosine, in, 1, 1, 1, count); },
        [&] {
          for (size_t i = 0; i < count; ++i) SinCosBaseline(in[i], &sine[i], &cosine[i]);
        });
  });
}

// A real form, or a split form on two arrays, beside one memcpy per array, at n elements.
template <class T>
void RegisterCopySpeed(const std::string& name, RealForm<T> form) {
  const auto run = [=](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    Arrays<T> arrays(2, n);
    T* in = arrays.Uniform(0, n, -10, 10);
    T* out = arrays[1];
    Compare(
        state, n, [&] { form(out, in, 1, 1, n); }, [&] { std::memcpy(out, in, n * sizeof(T)); });
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Arg(1 << 10)->Arg(1 << 16)->ArgName("n");
}

template <class T>
using SplitForm = unsigned int (*)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int);

template <class T>
void RegisterCopySpeed(const std::string& name, SplitForm<T> form) {
  const auto run = [=](benchmark::State& state) {
    const auto n = static_cast<unsigned int>(state.range(0));
    Arrays<T> arrays(4, n);
    T* inRe = arrays.Uniform(0, n, -10, 10);
    T* inIm = arrays.Uniform(1, n, -5, 5);
    T* outRe = arrays[2];
    T* outIm = arrays[3];
    Compare(
        state, n, [&] { form(outRe, outIm, inRe, inIm, 1, 1, n); },
        [&] {
          std::memcpy(outRe, inRe, n * sizeof(T));
          std::memcpy(outIm, inIm, n * sizeof(T));
        });
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Arg(1 << 10)->Arg(1 << 16)->ArgName("n");
}

#define COMPARE_WITH_MEMCPY(Name, Form)                                                 \
  RegisterCopySpeed<float>(#Name "<float>", static_cast<Form<float>>(ve::Name<float>)); \
  RegisterCopySpeed<double>(#Name "<double>", static_cast<Form<double>>(ve::Name<double>))

[[maybe_unused]] const bool registered = [] {
  COMPARE(Exp, RealForm, exp, -20, 20, {1 << 10, 1 << 16});
  COMPARE(Expm1, RealForm, expm1, -5, 5);
  COMPARE(Log, DomainExitForm, log, 0.01, 100, {1 << 10, 1 << 16});
  COMPARE(Log10, DomainExitForm, log10, 0.01, 100);
  COMPARE(Log2, DomainExitForm, log2, 0.01, 100);
  COMPARE(Log1p, DomainExitForm, log1p, -0.9, 10);
  COMPARE(Sin, RealForm, sin, -6, 6, {1 << 10, 1 << 16});
  COMPARE(Cos, RealForm, cos, -6, 6, {1 << 10, 1 << 16});
  COMPARE(Tan, RealForm, tan, -6, 6);
  RegisterSinCos<float>("SinCos<float>");
  RegisterSinCos<double>("SinCos<double>");

  COMPARE_WITH_MEMCPY(Abs, RealForm);
  COMPARE_WITH_MEMCPY(Uminus, RealForm);
  COMPARE_WITH_MEMCPY(Uplus, RealForm);
  COMPARE_WITH_MEMCPY(Conj, RealForm);
  RegisterCopySpeed<float>("Conj<float>/split", static_cast<SplitForm<float>>(ve::Conj<float>));
  RegisterCopySpeed<double>("Conj<double>/split", static_cast<SplitForm<double>>(ve::Conj<double>));
  RegisterCopySpeed<float>("Uminus<float>/split", static_cast<SplitForm<float>>(ve::Uminus<float>));
  RegisterCopySpeed<double>("Uminus<double>/split", static_cast<SplitForm<double>>(ve::Uminus<double>));
  return true;
}();

}  // namespace

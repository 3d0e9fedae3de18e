// The real forms and C functions of several builds of the library, loaded side by side and timed by turns, so
// that all see the same load: ns per element, the least and the median of 15 timings. Needs no benchmark
// library, so it also runs in the i686 build:
//
//   g++ -m32 -msse2 -mfpmath=sse -O2 -std=c++20 bench/array_forms_by_turns.cpp -o turns -ldl
//   ./turns before/libvecore.so after/libvecore.so
//
// Three tables: Exp, Log, Sin and Cos over contiguous arrays of 1 Ki and 64 Ki elements, which run on
// vectors, with arguments uniform in [-20, 20] (exp), [0.01, 100] (log) and [-6, 6] (sin, cos), as in
// vecore_bench; double forms over every second element of 1 Ki, which call the kernel once per element, with
// arguments uniform in [0.1, 0.9]; and the C functions whose speed vecore_bench compares with glibc's, one
// call per element over 1 Ki arguments.
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// A form or C function over arguments uniform in [low, high], and the second argument of two-argument C
// functions in [second_low, second_high], as in vecore_bench.
struct Form {
  const char* name;
  double low, high;
  double second_low = 0, second_high = 0;
};

constexpr Form vector_forms[] = {{"Exp", -20, 20}, {"Log", 0.01, 100}, {"Sin", -6, 6}, {"Cos", -6, 6}};
constexpr Form kernel_forms[] = {
    {"Exp", 0.1, 0.9},  {"Log", 0.1, 0.9},  {"Log10", 0.1, 0.9}, {"Log2", 0.1, 0.9}, {"Log1p", 0.1, 0.9},
    {"Sin", 0.1, 0.9},  {"Cos", 0.1, 0.9},  {"Tan", 0.1, 0.9},   {"Asin", 0.1, 0.9}, {"Atanh", 0.1, 0.9},
    {"Sinh", 0.1, 0.9}, {"Tanh", 0.1, 0.9}, {"Floor", 0.1, 0.9}, {"Pow2", 0.1, 0.9}};
constexpr int timings = 15;

template <class T>
using Export = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
using CountingExport = unsigned int (*)(T*, T*, unsigned int, unsigned int, unsigned int);

constexpr Form c_functions[] = {
    {"Exp", -20, 20},   {"Power", 0.01, 100, -10, 10}, {"Sin", -6, 6},      {"Cos", -6, 6},
    {"Tan", -6, 6},     {"Sin", 201.1, 1e4},           {"Cos", 201.1, 1e4}, {"Tan", 201.1, 1e4},
    {"Sin", 1e6, 1e12},
};

// The export's mangled name: ve::Exp<double>(double*, double*, unsigned, unsigned, unsigned), or with an
// unsigned result (the count of elements a real form did not write) where it has one.
std::string Mangled(const Form& form, char type, bool counted) {
  const std::string name = form.name;
  return "_ZN2ve" + std::to_string(name.size()) + name + "I" + type + "EE" + (counted ? "j" : "v") +
         "PT_S2_jjj";
}

// Each library's export of that name; none where a library lacks it.
std::vector<void*> Exports(const std::vector<void*>& libraries, const std::string& name) {
  std::vector<void*> found;
  for (void* library : libraries) {
    found.push_back(dlsym(library, name.c_str()));
    if (found.back() == nullptr) return {};
  }
  return found;
}

// The rest of a row: ns per element of `repeats` calls of run(f) on n elements, for each library's f by
// turns, the least and the median of the timings.
template <class Run>
void PrintByTurns(const std::vector<void*>& calls, const Run& run, int repeats, unsigned int n) {
  std::vector<std::vector<double>> times(calls.size());
  for (int t = 0; t < timings; ++t) {
    for (size_t l = 0; l < calls.size(); ++l) {
      const auto start = std::chrono::steady_clock::now();
      for (int r = 0; r < repeats; ++r) run(calls[l]);
      const auto stop = std::chrono::steady_clock::now();
      times[l].push_back(std::chrono::duration<double, std::nano>(stop - start).count() / repeats / n);
    }
  }
  for (std::vector<double>& v : times) {
    std::sort(v.begin(), v.end());
    std::printf(" %.2f | %.2f |", v.front(), v[v.size() / 2]);
  }
  std::printf("\n");
}

// One row: the form on n elements at the stride, in each library by turns.
template <class T>
void TimeRow(const std::vector<void*>& libraries, const Form& form, unsigned int n, unsigned int stride) {
  const char type = sizeof(T) == sizeof(double) ? 'd' : 'f';
  std::mt19937 engine(1);
  std::uniform_real_distribution<double> distribution(form.low, form.high);
  std::vector<T> x(n * stride), out(n * stride);
  for (T& v : x) v = static_cast<T>(distribution(engine));
  std::vector<void*> calls = Exports(libraries, Mangled(form, type, false));
  const bool counted = calls.empty();
  if (counted) calls = Exports(libraries, Mangled(form, type, true));
  if (calls.empty()) {
    std::fprintf(stderr, "no %s<%c>\n", form.name, type);
    return;
  }
  const auto call = [&](void* f) {
    if (counted) {
      reinterpret_cast<CountingExport<T>>(f)(out.data(), x.data(), stride, stride, n);
    } else {
      reinterpret_cast<Export<T>>(f)(out.data(), x.data(), stride, stride, n);
    }
  };
  std::printf("| `%s<%s>` | %u |", form.name, type == 'd' ? "double" : "float", n);
  PrintByTurns(calls, call, std::max(1u, (1u << 18) / n), n);
}

// One row: the C function, one call per element over 1 Ki arguments, in each library by turns.
template <class T>
void TimeCallRow(const std::vector<void*>& libraries, const Form& function) {
  constexpr unsigned int n = 1u << 10;
  const bool binary = function.second_high > function.second_low;
  std::mt19937 engine(1);
  std::uniform_real_distribution<double> first(function.low, function.high);
  std::uniform_real_distribution<double> second(function.second_low, function.second_high);
  std::vector<T> x(n), y(n), out(n);
  for (T& v : x) v = static_cast<T>(first(engine));
  if (binary) {
    for (T& v : y) v = static_cast<T>(second(engine));
  }
  const std::string name =
      std::string(sizeof(T) == sizeof(double) ? "veDouble" : "veSingle") + "Scalar" + function.name;
  const std::vector<void*> calls = Exports(libraries, name);
  if (calls.empty()) {
    std::fprintf(stderr, "no %s\n", name.c_str());
    return;
  }
  const auto pass = [&](void* f) {
    if (binary) {
      const auto g = reinterpret_cast<T (*)(T, T)>(f);
      for (unsigned int i = 0; i < n; ++i) out[i] = g(x[i], y[i]);
    } else {
      const auto g = reinterpret_cast<T (*)(T)>(f);
      for (unsigned int i = 0; i < n; ++i) out[i] = g(x[i]);
    }
  };
  for (void* f : calls) pass(f);  // each library's first pass, untimed
  std::printf("| `%s`, %g to %g |", name.c_str(), function.low, function.high);
  PrintByTurns(calls, pass, 64, n);
}

// A table's title and head: the rows' own columns, one or two, then two for each library.
void Header(int argc, char** argv, const char* title, bool withCount = true) {
  std::printf("\n%s\n\n%s", title, withCount ? "| form | n |" : "| C function, arguments |");
  for (int i = 1; i < argc; ++i) std::printf(" %s least | median |", argv[i]);
  std::printf("\n%s", withCount ? "|---|---|" : "|---|");
  for (int i = 1; i < argc; ++i) std::printf("---|---|");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<void*> libraries;
  for (int i = 1; i < argc; ++i) {
    libraries.push_back(dlopen(argv[i], RTLD_NOW | RTLD_LOCAL));
    if (libraries.back() == nullptr) {
      std::fprintf(stderr, "%s\n", dlerror());
      return 1;
    }
  }
  Header(argc, argv, "Contiguous arrays, on vectors:");
  for (const Form& form : vector_forms) {
    for (const unsigned int n : {1u << 10, 1u << 16}) TimeRow<double>(libraries, form, n, 1);
  }
  for (const Form& form : vector_forms) {
    for (const unsigned int n : {1u << 10, 1u << 16}) TimeRow<float>(libraries, form, n, 1);
  }
  Header(argc, argv, "Every second element, one kernel call per element:");
  for (const Form& form : kernel_forms) TimeRow<double>(libraries, form, 1u << 10, 2);
  Header(argc, argv, "The C functions, one call per element:", false);
  for (const Form& function : c_functions) TimeCallRow<float>(libraries, function);
  for (const Form& function : c_functions) TimeCallRow<double>(libraries, function);
}

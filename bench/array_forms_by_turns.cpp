// Exp, Log, Sin and Cos over contiguous arrays of 1 Ki and 64 Ki elements, in several builds of the library
// loaded side by side and timed by turns, so that all see the same load: ns per element, the least and the
// median of 15 timings. Needs no benchmark library, so it also runs in the i686 build:
//
//   g++ -m32 -msse2 -mfpmath=sse -O2 -std=c++20 bench/array_forms_by_turns.cpp -o turns -ldl
//   ./turns before/libvecore.so after/libvecore.so
//
// Arguments are uniform in [-20, 20] (exp), [0.01, 100] (log) and [-6, 6] (sin, cos), as in vecore_bench.
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct Form {
  const char* name;
  double low, high;
  bool counted;  // returns the count of elements it did not write
};

constexpr Form forms[] = {
    {"Exp", -20, 20, false}, {"Log", 0.01, 100, true}, {"Sin", -6, 6, false}, {"Cos", -6, 6, false}};
constexpr int timings = 15;

template <class T>
using Export = void (*)(T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
using CountingExport = unsigned int (*)(T*, T*, unsigned int, unsigned int, unsigned int);

// The export's mangled name: ve::Exp<double>(double*, double*, unsigned, unsigned, unsigned) and so on.
std::string Mangled(const Form& form, char type) {
  return std::string("_ZN2ve3") + form.name + "I" + type + "EE" + (form.counted ? "j" : "v") + "PT_S2_jjj";
}

template <class T>
void TimeForms(const std::vector<void*>& libraries, char type) {
  for (const Form& form : forms) {
    for (const unsigned int n : {1u << 10, 1u << 16}) {
      std::mt19937 engine(1);
      std::uniform_real_distribution<double> distribution(form.low, form.high);
      std::vector<T> x(n), out(n);
      for (T& v : x) v = static_cast<T>(distribution(engine));
      std::vector<void*> calls;
      for (void* library : libraries) calls.push_back(dlsym(library, Mangled(form, type).c_str()));
      const auto call = [&](void* f) {
        if (form.counted) {
          reinterpret_cast<CountingExport<T>>(f)(out.data(), x.data(), 1, 1, n);
        } else {
          reinterpret_cast<Export<T>>(f)(out.data(), x.data(), 1, 1, n);
        }
      };
      const int repeats = std::max(1u, (1u << 18) / n);
      std::vector<std::vector<double>> times(calls.size());
      for (int t = 0; t < timings; ++t) {
        for (size_t l = 0; l < calls.size(); ++l) {
          const auto start = std::chrono::steady_clock::now();
          for (int r = 0; r < repeats; ++r) call(calls[l]);
          const auto stop = std::chrono::steady_clock::now();
          times[l].push_back(std::chrono::duration<double, std::nano>(stop - start).count() / repeats / n);
        }
      }
      std::printf("| `%s<%s>` | %u |", form.name, type == 'd' ? "double" : "float", n);
      for (std::vector<double>& v : times) {
        std::sort(v.begin(), v.end());
        std::printf(" %.2f | %.2f |", v.front(), v[v.size() / 2]);
      }
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<void*> libraries;
  std::printf("| form | n |");
  for (int i = 1; i < argc; ++i) {
    libraries.push_back(dlopen(argv[i], RTLD_NOW | RTLD_LOCAL));
    if (libraries.back() == nullptr) {
      std::fprintf(stderr, "%s\n", dlerror());
      return 1;
    }
    std::printf(" %s least | median |", argv[i]);
  }
  std::printf("\n|---|---|");
  for (size_t i = 0; i < libraries.size(); ++i) std::printf("---|---|");
  std::printf("\n");
  TimeForms<double>(libraries, 'd');
  TimeForms<float>(libraries, 'f');
}

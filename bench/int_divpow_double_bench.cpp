// The int8, int16 and int32 Rdivide and Mod exports with a double divisor over 1 Ki and 64 Ki unit-stride
// elements: a broadcast whole double beside the same-type export with that divisor broadcast (the dispatch
// converts it once and runs that export, so the ratio should be near 1), and a double array beside a plain
// loop of the element rule. Dividends are drawn as the tests draw them; the double divisors are whole
// numbers, halves and fractions of either sign, zeros among them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comparison.h"
#include "int_arrays.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "vecore/int_divpow.h"

namespace {

using ve::bench::Arrays;
using ve::bench::TypeName;

template <class T>
using SameTypeForm = void (*)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
using DoubleDivisorForm = void (*)(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int);

// The integer arrays, and a double divisor array beside them.
template <class T>
struct MixedArrays {
  explicit MixedArrays(size_t n) : x(n, 0), divisors(n) {}
  Arrays<T> x;
  std::vector<double> divisors;
};

template <class T, class Rule>
[[gnu::noipa]] void DoubleDivisorRuleLoop(MixedArrays<T>& m) {
  for (size_t i = 0; i < m.x.n; ++i) m.x.out[i] = Rule{}(m.x.a[i], m.divisors[i]);
}

template <class T, class Rule>
void Register(const char* family, SameTypeForm<T> sameType, DoubleDivisorForm<T> withDouble) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    auto m = std::make_shared<MixedArrays<T>>(n);
    ve::test::IntegerArguments arguments;
    for (size_t i = 0; i < n; ++i) {
      m->x.a[i] = arguments.Integer<T>();
      m->divisors[i] = arguments.Between(-64, 64) / (arguments.Coin() ? 1.0 : 4.0);
    }
    const std::string type = TypeName<T>(), size = std::to_string(n / 1024) + "Ki";
    const std::string broadcast = std::string(family) + "<" + type + ">(T, double) broadcast 7.0/" + size;
    benchmark::RegisterBenchmark(broadcast.c_str(), [m, sameType, withDouble](benchmark::State& state) {
      const auto elements = static_cast<unsigned int>(m->x.n);
      Compare(
          state, m->x.n,
          [m, withDouble, elements] {
            double seven = 7.0;
            withDouble(m->x.out, m->x.a, &seven, 1, 1, 0, elements);
          },
          [m, sameType, elements] {
            T seven = 7;
            sameType(m->x.out, m->x.a, &seven, 1, 1, 0, elements);
          });
    });
    const std::string array = std::string(family) + "<" + type + ">(T, double) array/" + size;
    benchmark::RegisterBenchmark(array.c_str(), [m, withDouble](benchmark::State& state) {
      const auto elements = static_cast<unsigned int>(m->x.n);
      Compare(
          state, m->x.n,
          [m, withDouble, elements] { withDouble(m->x.out, m->x.a, m->divisors.data(), 1, 1, 1, elements); },
          [m] { DoubleDivisorRuleLoop<T, Rule>(*m); });
    });
  }
}

template <class T>
void RegisterType() {
  Register<T, ve::IntRdivideFtor>("IntVectorRdivide", ve::IntVectorRdivide<T>, ve::IntVectorRdivide<T>);
  Register<T, ve::IntModFtor>("IntVectorMod", ve::IntVectorMod<T>, ve::IntVectorMod<T>);
}

[[maybe_unused]] const bool registered = [] {
  RegisterType<int8_t>();
  RegisterType<int16_t>();
  RegisterType<int32_t>();
  return true;
}();

}  // namespace

// The same-type integer Rdivide, Rem and Mod exports over 1 Ki and 64 Ki unit-stride, 16-byte aligned
// elements, beside a plain loop of the element rule, one integer division per element. This file is built
// without auto-vectorisation, so that the plain loop stays scalar. Operands are drawn as the tests draw
// them, weighted to the edges of the type (zero and -1 divisors included).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "comparison.h"
#include "int_arrays.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "vecore/int_divpow.h"

namespace {

using ve::bench::Arrays;
using ve::bench::RuleLoop;
using ve::bench::TypeName;

template <class T, class Rule>
void Register(const char* family,
              void (*form)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    auto x = std::make_shared<Arrays<T>>(n, 0);
    ve::test::IntegerArguments arguments;
    for (size_t i = 0; i < n; ++i) {
      x->a[i] = arguments.Integer<T>();
      x->b[i] = arguments.Integer<T>();
    }
    const std::string name =
        std::string(family) + "<" + TypeName<T>() + ">/" + std::to_string(n / 1024) + "Ki";
    benchmark::RegisterBenchmark(name.c_str(), [x, form](benchmark::State& state) {
      const auto elements = static_cast<unsigned int>(x->n);
      Compare(
          state, x->n, [x, form, elements] { form(x->out, x->a, x->b, 1, 1, 1, elements); },
          [x] { RuleLoop<T, Rule>(*x); });
    });
  }
}

template <class T>
void RegisterType() {
  Register<T, ve::IntRdivideFtor>("IntVectorRdivide", ve::IntVectorRdivide<T>);
  Register<T, ve::IntModFtor>("IntVectorMod", ve::IntVectorMod<T>);
  Register<T, ve::IntRemFtor>("IntVectorRem", ve::IntVectorRem<T>);
}

[[maybe_unused]] const bool registered = [] {
  RegisterType<int8_t>();
  RegisterType<int16_t>();
  RegisterType<int32_t>();
  return true;
}();

}  // namespace

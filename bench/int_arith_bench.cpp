// The same-type integer Plus, Minus, Bitand, Abs, Sign, Max, Min and Times exports over 1 Ki and 64 Ki
// unit-stride elements, with all arrays 16-byte aligned or all one element past it (a peel of L - 1 elements
// first), beside a plain loop of the element rule one element at a time; and Max and Times with a broadcast
// double, whole (the same-type route) and not (the element loop). This file is built without
// auto-vectorisation, so that the plain loop stays scalar. Operands are drawn as the tests draw them,
// weighted to the edges of the type.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "comparison.h"
#include "int_arrays.h"
#include "int_rules/abs_sign.h"
#include "int_rules/bitwise.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_arguments.h"
#include "vecore/int_arith.h"

namespace {

using ve::bench::Arrays;
using ve::bench::BroadcastDoubleRuleLoop;
using ve::bench::OneOperandRuleLoop;
using ve::bench::RuleLoop;
using ve::bench::TypeName;

template <class T, class Rule>
void Register(const char* family,
              void (*form)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    for (size_t offset : {0, 1}) {
      auto x = std::make_shared<Arrays<T>>(n, offset);
      ve::test::IntegerArguments arguments;
      for (size_t i = 0; i < n; ++i) {
        x->a[i] = arguments.Integer<T>();
        x->b[i] = arguments.Integer<T>();
      }
      const std::string name = std::string(family) + "<" + TypeName<T>() + ">/" + std::to_string(n / 1024) +
                               "Ki/" + (offset == 0 ? "aligned" : "misaligned");
      benchmark::RegisterBenchmark(name.c_str(), [x, form](benchmark::State& state) {
        const auto elements = static_cast<unsigned int>(x->n);
        Compare(
            state, x->n, [x, form, elements] { form(x->out, x->a, x->b, 1, 1, 1, elements); },
            [x] { RuleLoop<T, Rule>(*x); });
      });
    }
  }
}

// The one-operand forms read a and write out.
template <class T, class Rule>
void Register(const char* family, void (*form)(T*, T*, unsigned int, unsigned int, unsigned int)) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    for (size_t offset : {0, 1}) {
      auto x = std::make_shared<Arrays<T>>(n, offset);
      ve::test::IntegerArguments arguments;
      for (size_t i = 0; i < n; ++i) x->a[i] = arguments.Integer<T>();
      const std::string name = std::string(family) + "<" + TypeName<T>() + ">/" + std::to_string(n / 1024) +
                               "Ki/" + (offset == 0 ? "aligned" : "misaligned");
      benchmark::RegisterBenchmark(name.c_str(), [x, form](benchmark::State& state) {
        const auto elements = static_cast<unsigned int>(x->n);
        Compare(
            state, x->n, [x, form, elements] { form(x->out, x->a, 1, 1, elements); },
            [x] { OneOperandRuleLoop<T, Rule>(*x); });
      });
    }
  }
}

// The form (T, T, double) with b broadcast: a whole value runs the same-type form, a fraction the element
// loop; beside a plain loop of the rule with that double.
template <class T, class Rule>
void RegisterBroadcastDouble(const char* family, void (*form)(T*, T*, double*, unsigned int, unsigned int,
                                                              unsigned int, unsigned int)) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    for (double d : {3.0, 2.5}) {
      auto x = std::make_shared<Arrays<T>>(n, 0);
      ve::test::IntegerArguments arguments;
      for (size_t i = 0; i < n; ++i) x->a[i] = arguments.Integer<T>();
      const std::string name = std::string(family) + "<" + TypeName<T>() + ", double>/" +
                               std::to_string(n / 1024) + "Ki/broadcast " + (d == 3.0 ? "3.0" : "2.5");
      benchmark::RegisterBenchmark(name.c_str(), [x, form, d](benchmark::State& state) {
        const auto elements = static_cast<unsigned int>(x->n);
        double b = d;
        Compare(
            state, x->n, [x, form, elements, &b] { form(x->out, x->a, &b, 1, 1, 0, elements); },
            [x, d] { BroadcastDoubleRuleLoop<T, Rule>(*x, d); });
      });
    }
  }
}

template <class T>
void RegisterType() {
  Register<T, ve::IntPlusFtor>("IntVectorPlus", ve::IntVectorPlus<T>);
  Register<T, ve::IntMinusFtor>("IntVectorMinus", ve::IntVectorMinus<T>);
  Register<T, ve::IntBitandFtor>("IntVectorBitand", ve::IntVectorBitand<T>);
  Register<T, ve::IntAbsFtor>("IntVectorAbs", ve::IntVectorAbs<T>);
  Register<T, ve::IntSignFtor>("IntVectorSign", ve::IntVectorSign<T>);
  Register<T, ve::IntMaxFtor>("IntVectorMax", ve::IntVectorMax<T>);
  Register<T, ve::IntMinFtor>("IntVectorMin", ve::IntVectorMin<T>);
  RegisterBroadcastDouble<T, ve::IntMaxFtor>("IntVectorMax", ve::IntVectorMax<T>);
  if constexpr (sizeof(T) <= 2) {
    Register<T, ve::IntTimesFtor>("IntVectorTimes", ve::IntVectorTimes<T>);
    RegisterBroadcastDouble<T, ve::IntTimesFtor>("IntVectorTimes", ve::IntVectorTimes<T>);
  }
}

[[maybe_unused]] const bool registered = [] {
  RegisterType<int8_t>();
  RegisterType<int16_t>();
  RegisterType<int32_t>();
  return true;
}();

}  // namespace

// The integer power exports over 1 Ki and 64 Ki unit-stride, 16-byte aligned elements, beside a plain loop
// of the element rule IntPowerFtor: int8 and int16 with a broadcast exponent (3, and 13 with four bits set),
// uint8 and uint16 with exponent arrays. This file is built without auto-vectorisation, so that the plain
// loop stays scalar. Bases and exponent arrays are drawn as the tests draw them, weighted to the edges of
// the type.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "comparison.h"
#include "int_arrays.h"
#include "int_rules/power.h"
#include "support/int_arguments.h"
#include "vecore/int_power.h"

namespace {

using ve::bench::Arrays;
using ve::bench::TypeName;

// exponent < 0: an exponent array; otherwise that exponent broadcast.
template <class T>
void Register(int exponent) {
  for (size_t n : {size_t{1024}, size_t{65536}}) {
    auto x = std::make_shared<Arrays<T>>(n, 0);
    ve::test::IntegerArguments arguments;
    for (size_t i = 0; i < n; ++i) {
      x->a[i] = arguments.Integer<T>();
      x->b[i] = exponent < 0 ? arguments.Integer<T>() : static_cast<T>(exponent);
    }
    const std::string layout = exponent < 0 ? "exponent array" : "exponent " + std::to_string(exponent);
    const std::string name =
        "IntVectorPower<" + TypeName<T>() + ">/" + layout + "/" + std::to_string(n / 1024) + "Ki";
    benchmark::RegisterBenchmark(name.c_str(), [x, exponent](benchmark::State& state) {
      const auto elements = static_cast<unsigned int>(x->n);
      const unsigned int bs = exponent < 0 ? 1 : 0;
      Compare(
          state, x->n, [x, elements, bs] { ve::IntVectorPower<T>(x->out, x->a, x->b, 1, 1, bs, elements); },
          [x, bs] {
            if (bs == 0) {
              ve::bench::BroadcastRuleLoop<T, ve::IntPowerFtor>(*x);
            } else {
              ve::bench::RuleLoop<T, ve::IntPowerFtor>(*x);
            }
          });
    });
  }
}

[[maybe_unused]] const bool registered = [] {
  for (int exponent : {3, 13}) {
    Register<int8_t>(exponent);
    Register<int16_t>(exponent);
  }
  Register<uint8_t>(-1);
  Register<uint16_t>(-1);
  return true;
}();

}  // namespace

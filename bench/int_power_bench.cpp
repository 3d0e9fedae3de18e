// The integer power exports over 1 Ki and 64 Ki unit-stride, 16-byte aligned elements, beside a plain loop
// of the element rule IntPowerFtor: int8 and int16 with a broadcast exponent (3, and 13 with four bits set),
// uint8 and uint16 with exponent arrays; int64 and uint64 at 1 Ki with small and with saturating powers. This
// file is built without auto-vectorisation, so that the plain loop stays scalar. Bases and exponent arrays
// are drawn as the tests draw them, weighted to the edges of the type.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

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

// 64 bits at 1 Ki, exponent arrays: small powers that stay exact (|a| <= 1000, exponents 0 to 6), powers
// that saturate before the rounds (|a| from 2 to 1000, exponents from 63 on) and in them (|a| of 2^32 or
// more, exponents 2 to 10).
enum class Powers { Small, SaturatedAtOnce, SaturatedInTheRounds };

template <class T>
void RegisterWide(Powers powers, const char* name) {
  constexpr size_t n = 1024;
  auto x = std::make_shared<Arrays<T>>(n, 0);
  ve::test::IntegerArguments arguments;
  for (size_t i = 0; i < n; ++i) {
    const bool negative = std::is_signed_v<T> && arguments.Coin();
    ve::uint64 magnitude = 0;
    switch (powers) {
      case Powers::Small:
        magnitude = static_cast<ve::uint64>(arguments.Between(0, 1000));
        x->b[i] = static_cast<T>(arguments.Between(0, 6));
        break;
      case Powers::SaturatedAtOnce:
        magnitude = static_cast<ve::uint64>(arguments.Between(2, 1000));
        x->b[i] = static_cast<T>(arguments.Between(63, 100000));
        break;
      case Powers::SaturatedInTheRounds:
        magnitude = (ve::uint64{1} << 32) + (arguments.Bits() >> 34);
        x->b[i] = static_cast<T>(arguments.Between(2, 10));
        break;
    }
    x->a[i] = static_cast<T>(negative ? 0 - magnitude : magnitude);
  }
  const std::string title = "IntVectorPower<" + TypeName<T>() + ">/" + name + "/1Ki";
  benchmark::RegisterBenchmark(title.c_str(), [x](benchmark::State& state) {
    const auto elements = static_cast<unsigned int>(x->n);
    Compare(
        state, x->n, [x, elements] { ve::IntVectorPower<T>(x->out, x->a, x->b, 1, 1, 1, elements); },
        [x] { ve::bench::RuleLoop<T, ve::IntPowerFtor>(*x); });
  });
}

[[maybe_unused]] const bool registered = [] {
  for (int exponent : {3, 13}) {
    Register<int8_t>(exponent);
    Register<int16_t>(exponent);
  }
  Register<uint8_t>(-1);
  Register<uint16_t>(-1);
  for (auto [powers, name] : {std::pair{Powers::Small, "small powers"},
                              {Powers::SaturatedAtOnce, "exponents from 63"},
                              {Powers::SaturatedInTheRounds, "bases from 2^32"}}) {
    RegisterWide<long long>(powers, name);
    RegisterWide<unsigned long long>(powers, name);
  }
  return true;
}();

}  // namespace

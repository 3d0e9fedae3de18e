// The exact 64-bit integer-with-double functions, over 1 Ki arguments spread as in their tests: mostly
// ordinary values, with the thresholds, halves and special values the tests weight.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "support/int_arguments.h"
#include "vecore/int_rules.h"

namespace {

using ve::uint64;
using ve::test::IntegerArguments;

constexpr size_t count = 1024;

struct Operands {
  uint64 integer;
  double real;
};

// Runs call on every operand pair per iteration and reports the time per call.
void Run(benchmark::State& state, const std::vector<Operands>& operands, uint64 (*call)(const Operands&)) {
  for (auto _ : state) {
    for (const Operands& x : operands) benchmark::DoNotOptimize(call(x));
  }
  // Seconds per call, which the report prints with an SI prefix: "n" for ns.
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Register(const char* name, const std::function<Operands(IntegerArguments&)>& draw,
              uint64 (*call)(const Operands&)) {
  IntegerArguments arguments;
  std::vector<Operands> operands(count);
  for (Operands& x : operands) x = draw(arguments);
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { Run(state, operands, call); });
}

Operands AnyPair(IntegerArguments& arguments) {
  const double d = arguments.Double();
  return {arguments.Coin() ? arguments.Integer<uint64>() : arguments.Near<uint64>(d), d};
}

[[maybe_unused]] const bool registered = [] {
  Register("IntPlusFtorIMPL(int64, double)", AnyPair, [](const Operands& x) {
    return static_cast<uint64>(ve::IntPlusFtorIMPL(static_cast<long long>(x.integer), x.real));
  });
  Register("IntPlusFtorIMPL(uint64, double)", AnyPair,
           [](const Operands& x) -> uint64 { return ve::IntPlusFtorIMPL(x.integer, x.real); });
  Register("IntTimesFtorIMPL(uint64, double)", AnyPair,
           [](const Operands& x) -> uint64 { return ve::IntTimesFtorIMPL(x.integer, x.real); });
  Register("IntRdivideFtorIMPL(double, uint64)", AnyPair,
           [](const Operands& x) -> uint64 { return ve::IntRdivideFtorIMPL(x.real, x.integer); });
  Register("IntRdivideFtorIMPL(uint64, double)", AnyPair,
           [](const Operands& x) -> uint64 { return ve::IntRdivideFtorIMPL(x.integer, x.real); });
  // The remainders take only what their callers pass: a finite d >= 0 and b != 0, or a finite d > 0.
  const auto remainderOfDouble = [](IntegerArguments& arguments) -> Operands {
    const uint64 b = arguments.Integer<uint64>();
    return {b == 0 ? 1 : b, arguments.PositiveFinite()};
  };
  Register("IntRemModFtorIMPL(double, uint64)", remainderOfDouble,
           [](const Operands& x) -> uint64 { return ve::IntRemModFtorIMPL(x.real, x.integer); });
  // The slowest: d near 2^1023 and a divisor that takes one bit per step.
  const auto slowest = [](IntegerArguments& arguments) -> Operands {
    return {(uint64{1} << 62) + arguments.Bits() % 1000, arguments.Scaled(1020, 1023)};
  };
  Register("IntRemModFtorIMPL(double, uint64)/slowest", slowest,
           [](const Operands& x) -> uint64 { return ve::IntRemModFtorIMPL(x.real, x.integer); });
  const auto remainderOfInteger = [](IntegerArguments& arguments) -> Operands {
    const double d = arguments.PositiveFinite();
    return {arguments.Coin() ? arguments.Integer<uint64>() : arguments.Near<uint64>(d), d};
  };
  Register("IntRemModFtorIMPL(uint64, double, false)", remainderOfInteger,
           [](const Operands& x) -> uint64 { return ve::IntRemModFtorIMPL(x.integer, x.real, false); });
  Register("IntRemModFtorIMPL(uint64, double, true)", remainderOfInteger, [](const Operands& x) -> uint64 {
    return ve::IntRemModFtorIMPL(x.integer, x.real, x.integer != 0);
  });
  return true;
}();

}  // namespace

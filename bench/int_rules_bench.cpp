// The exact 64-bit integer-with-double functions, over 1 Ki arguments spread as in their tests: mostly
// ordinary values, with the thresholds, halves and special values the tests weight. Then the division and
// power rules, applied to 1 Ki operand pairs and stored as an element loop does.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "int_rules/power.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "vecore/int_rules.h"

namespace {

using ve::int64;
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

// Rule{}(a[i], b[i]) into out[i] for every i, per iteration; the time per element.
template <class Rule, class Result, class A, class B>
void RegisterRule(const char* name, std::pair<A, B> (*draw)(IntegerArguments&)) {
  IntegerArguments arguments;
  std::vector<A> a(count);
  std::vector<B> b(count);
  for (size_t i = 0; i < count; ++i) std::tie(a[i], b[i]) = draw(arguments);
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
    std::vector<Result> out(count);
    for (auto _ : state) {
      for (size_t i = 0; i < count; ++i) out[i] = Rule{}(a[i], b[i]);
      benchmark::DoNotOptimize(out.data());
      benchmark::ClobberMemory();
    }
    state.counters["per_element"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  });
}

template <class T>
std::pair<T, T> IntegerPair(IntegerArguments& arguments) {
  return {arguments.Integer<T>(), arguments.Integer<T>()};
}

std::pair<int64, double> Int64AndDouble(IntegerArguments& arguments) {
  const double d = arguments.Double();
  return {arguments.Coin() ? arguments.Integer<int64>() : arguments.Near<int64>(d), d};
}

std::pair<double, int64> DoubleAndInt64(IntegerArguments& arguments) {
  const auto [a, d] = Int64AndDouble(arguments);
  return {d, a};
}

// Exponents 0 to 40: most powers of a random base saturate within them.
std::pair<int16_t, int16_t> Int16Power(IntegerArguments& arguments) {
  return {arguments.Integer<int16_t>(), static_cast<int16_t>(arguments.Between(0, 40))};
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

[[maybe_unused]] const bool rules_registered = [] {
  using ve::IntModFtor, ve::IntPowerCheckedFtor, ve::IntPowerFtor, ve::IntRdivideFtor, ve::IntRemFtor;
  RegisterRule<IntRdivideFtor, int32_t>("IntRdivideFtor(int32, int32)", IntegerPair<int32_t>);
  RegisterRule<IntModFtor, int32_t>("IntModFtor(int32, int32)", IntegerPair<int32_t>);
  RegisterRule<IntRdivideFtor, int64>("IntRdivideFtor(int64, double)", Int64AndDouble);
  RegisterRule<IntRdivideFtor, int64>("IntRdivideFtor(double, int64)", DoubleAndInt64);
  RegisterRule<IntRemFtor, int64>("IntRemFtor(int64, double)", Int64AndDouble);
  RegisterRule<IntRemFtor, int64>("IntRemFtor(double, int64)", DoubleAndInt64);
  RegisterRule<IntModFtor, int64>("IntModFtor(int64, double)", Int64AndDouble);
  RegisterRule<IntModFtor, int64>("IntModFtor(double, int64)", DoubleAndInt64);
  RegisterRule<IntPowerFtor, int16_t>("IntPowerFtor(int16, int16)", Int16Power);
  RegisterRule<IntPowerCheckedFtor, int16_t>("IntPowerCheckedFtor(int16, int16)", Int16Power);
  return true;
}();

}  // namespace

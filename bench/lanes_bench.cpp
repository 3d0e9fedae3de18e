// Each integer lane form over 1 Ki 16-byte aligned elements, beside a loop of its element rule one element at
// a time. This file is built without auto-vectorisation, so that the rule's loop stays scalar; the lane
// loops are vector code by hand. Operands are drawn as the tests draw them, weighted to the edges of the
// type; the power exponents lie in [0, 40].
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "common/packed.h"
#include "comparison.h"
#include "int_rules/abs_sign.h"
#include "int_rules/lanes/abs_sign.h"
#include "int_rules/lanes/max_min.h"
#include "int_rules/lanes/plus_minus_times.h"
#include "int_rules/lanes/power.h"
#include "int_rules/lanes/rdivide.h"
#include "int_rules/lanes/rem_mod.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "int_rules/power.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"

namespace {

using ve::Packed;

// Each hand-written lane function is paired with the scalar rule that computes the same operation,
// and each pair is registered as one benchmark per element type. Static initialisation of the
// constant at the end drives this. Operands are drawn once, at registration, into a shared block
// that the benchmark closures keep alive until they run. Compare then receives two loops, which
// read the same inputs and write the same output array.
constexpr size_t count = 1024;

// One block holds both operands and the result. Each array takes 1024 * sizeof(T) bytes, a
// multiple of 16, so aligning the struct aligns b and out as well as a.
template <class T>
struct alignas(16) Arrays {
  T a[count], b[count], out[count];
};

// The lane function is a template argument, so it can be inlined into the loop, while noipa keeps
// the loop itself an opaque call whose stores cannot be dropped as unused. There is no tail loop,
// so Lanes must divide count: with 16 lanes, 1024 elements take 64 steps.
template <class T, auto lanes>
[[gnu::noipa]] void LaneLoop(Arrays<T>& x) {
  for (size_t i = 0; i < count; i += Packed<T>::Lanes)
    lanes(Packed<T>::Load(x.a + i), Packed<T>::Load(x.b + i)).Store(x.out + i);
}

template <class T, class Rule>
[[gnu::noipa]] void RuleLoop(Arrays<T>& x) {
  for (size_t i = 0; i < count; ++i) x.out[i] = Rule{}(x.a[i], x.b[i]);
}

template <class T, auto lanes>
[[gnu::noipa]] void UnaryLaneLoop(Arrays<T>& x) {
  for (size_t i = 0; i < count; i += Packed<T>::Lanes) lanes(Packed<T>::Load(x.a + i)).Store(x.out + i);
}

template <class T, class Rule>
[[gnu::noipa]] void UnaryRuleLoop(Arrays<T>& x) {
  for (size_t i = 0; i < count; ++i) x.out[i] = Rule{}(x.a[i]);
}

template <class T>
std::string TypeName() {
  // The width comes from the size: uint16_t gives "uint" and 8 * 2, hence "uint16".
  return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
}

// Fills b even for one-operand rules, which ignore it. With exponents set, only b changes its
// distribution; a still covers the whole type.
template <class T>
std::shared_ptr<Arrays<T>> Draw(bool exponents) {
  ve::test::IntegerArguments arguments;
  auto x = std::make_shared<Arrays<T>>();
  for (size_t i = 0; i < count; ++i) {
    x->a[i] = arguments.Integer<T>();
    // The cast loses nothing even for int8_t, as 40 is below its maximum of 127.
    x->b[i] = exponents ? static_cast<T>(arguments.Between(0, 40)) : arguments.Integer<T>();
  }
  return x;
}

template <class T, auto lanes, class Rule>
void Register(const char* family) {
  // Captured by value below, the pointer shares ownership, so the operands outlive this function.
  const auto x = Draw<T>(false);
  benchmark::RegisterBenchmark(
      (std::string(family) + "<" + TypeName<T>() + ">").c_str(), [x](benchmark::State& state) {
        Compare(
            state, count, [x] { LaneLoop<T, lanes>(*x); }, [x] { RuleLoop<T, Rule>(*x); });
      });
}

template <class T, auto lanes, class Rule>
void RegisterUnary(const char* family) {
  const auto x = Draw<T>(false);
  benchmark::RegisterBenchmark(
      (std::string(family) + "<" + TypeName<T>() + ">").c_str(), [x](benchmark::State& state) {
        Compare(
            state, count, [x] { UnaryLaneLoop<T, lanes>(*x); }, [x] { UnaryRuleLoop<T, Rule>(*x); });
      });
}

template <class T>
void RegisterPower() {
  const auto x = Draw<T>(true);
  benchmark::RegisterBenchmark(("IntPowerLanes<" + TypeName<T>() + ">").c_str(),
                               [x](benchmark::State& state) {
                                 Compare(
                                     state, count, [x] { LaneLoop<T, ve::IntPowerLanes<T>>(*x); },
                                     [x] { RuleLoop<T, ve::IntPowerFtor>(*x); });
                               });
}

template <class T>
void RegisterEveryType() {
  using namespace ve;
  Register<T, IntPlusLanes<T>, IntPlusFtor>("IntPlusLanes");
  Register<T, IntMinusLanes<T>, IntMinusFtor>("IntMinusLanes");
  Register<T, IntMaxLanes<T>, IntMaxFtor>("IntMaxLanes");
  Register<T, IntMinLanes<T>, IntMinFtor>("IntMinLanes");
  RegisterUnary<T, IntSignLanes<T>, IntSignFtor>("IntSignLanes");
  // These branches must be if constexpr: a discarded one does not instantiate its lane templates
  // for the type. int8_t passes all three conditions and gets twelve benchmarks, uint32_t passes
  // none and gets five.
  if constexpr (sizeof(T) <= 2) {
    Register<T, IntTimesLanes<T>, IntTimesFtor>("IntTimesLanes");
    RegisterPower<T>();
  }
  if constexpr (std::is_signed_v<T>) {
    RegisterUnary<T, IntAbsLanes<T>, IntAbsFtor>("IntAbsLanes");
    RegisterUnary<T, IntUminusLanes<T>, IntUminusFtor>("IntUminusLanes");
  }
  if constexpr (!std::is_same_v<T, uint32_t>) {
    Register<T, IntRdivideLanes<T>, IntRdivideFtor>("IntRdivideLanes");
    Register<T, IntRemLanes<T>, IntRemFtor>("IntRemLanes");
    Register<T, IntModLanes<T>, IntModFtor>("IntModLanes");
  }
}

// Initialising this constant runs the registrations before main; the returned value only gives it
// something to hold.
[[maybe_unused]] const bool registered = [] {
  RegisterEveryType<int8_t>();
  RegisterEveryType<uint8_t>();
  RegisterEveryType<int16_t>();
  RegisterEveryType<uint16_t>();
  RegisterEveryType<int32_t>();
  RegisterEveryType<uint32_t>();
  return true;
}();

}  // namespace

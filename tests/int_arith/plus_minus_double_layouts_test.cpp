// Plus and Minus with a double operand against their element rules, bit for bit, in every layout: strides 0
// to 3 (a double at stride 0 takes the broadcast routes, to the same-type SSE2 form among them), every
// element offset within 16 bytes, lengths around one, two and five vectors, the output over the integer
// operand, and arrays against unreadable pages. The broadcast doubles of the harness convert without a
// double rounding that the kernel would see; plus_minus_double_test.cpp has the values.
#include <optional>
#include <string>

#include "int_rules/plus_minus_times.h"
#include "support/int_layouts.h"
#include "support/int_rows.h"
#include "vecore/int_arith.h"

namespace ve::test {
namespace {

template <class T>
using RightForm = void (*)(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
using LeftForm = void (*)(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

template <class T, class Rule>
void ExpectRightForm(const std::string& name, RightForm<T> form, Rule rule) {
  const std::string typed = name + "<" + IntegerTypeNames::GetName<T>(0) + ">(integers, doubles)";
  ExpectRuleInEveryLayout(
      Export<T, T, double>::template Of<Storage::Real, Storage::Real>(typed, form),
      [rule](Element<T> a, Element<double> b) -> std::optional<Element<T>> {
        return Element<T>{rule(a.re, b.re)};
      },
      0, element_loop_coverage);
}

template <class T, class Rule>
void ExpectLeftForm(const std::string& name, LeftForm<T> form, Rule rule) {
  const std::string typed = name + "<" + IntegerTypeNames::GetName<T>(0) + ">(doubles, integers)";
  ExpectRuleInEveryLayout(
      Export<T, double, T>::template Of<Storage::Real, Storage::Real>(typed, form),
      [rule](Element<double> a, Element<T> b) -> std::optional<Element<T>> {
        return Element<T>{rule(a.re, b.re)};
      },
      0, element_loop_coverage);
}

template <class T>
class PlusMinusDoubleLayouts : public testing::Test {};
TYPED_TEST_SUITE(PlusMinusDoubleLayouts, IntegerTypes, IntegerTypeNames);

TYPED_TEST(PlusMinusDoubleLayouts, Plus) {
  using T = TypeParam;
  ExpectRightForm<T>("IntVectorPlus", IntVectorPlus<T>, IntPlusFtor{});
  ExpectLeftForm<T>("IntVectorPlus", IntVectorPlus<T>, IntPlusFtor{});
}

TYPED_TEST(PlusMinusDoubleLayouts, Minus) {
  using T = TypeParam;
  ExpectRightForm<T>("IntVectorMinus", IntVectorMinus<T>, IntMinusFtor{});
  ExpectLeftForm<T>("IntVectorMinus", IntVectorMinus<T>, IntMinusFtor{});
}

}  // namespace
}  // namespace ve::test

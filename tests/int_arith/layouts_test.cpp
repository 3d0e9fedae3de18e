// The same-type integer exports against their element rules, bit for bit, in every layout: strides 0 to 3,
// every element offset within 16 bytes for each array and for all together, addresses off the element
// size, lengths around one, two and five vectors, in place on either operand, and arrays against
// unreadable pages. The values of the rules themselves are checked in values_test.cpp.
#include <optional>

#include "int_rules/bitwise.h"
#include "int_rules/limits.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_rows.h"
#include "support/layouts.h"
#include "vecore/int_arith.h"

namespace ve::test {
namespace {

template <class T>
class IntegerLayouts : public testing::Test {};
TYPED_TEST_SUITE(IntegerLayouts, IntegerTypes, IntegerTypeNames);

// The SSE2 skeleton reads single elements bytewise; the 64-bit plus and minus loops read whole elements.
template <class T>
constexpr LayoutCoverage skeleton_coverage = {.everyElementOffset = true, .oddAddresses = sizeof(T) > 1};
constexpr LayoutCoverage element_loop_coverage = {.everyElementOffset = true};

template <class T, class Rule>
void ExpectTwoOperandExport(const std::string& name, void (*form)(T*, T*, T*, unsigned int, unsigned int,
                                                                  unsigned int, unsigned int),
                            Rule rule, LayoutCoverage coverage) {
  const std::string typed = name + "<" + IntegerTypeNames::GetName<T>(0) + ">";
  ExpectRuleInEveryLayout(
      Export<T, T, T>::template Of<Storage::Real, Storage::Real>(typed, form),
      [rule](Element<T> a, Element<T> b) -> std::optional<Element<T>> {
        return Element<T>{static_cast<T>(rule(a.re, b.re))};
      },
      0, coverage);
}

TYPED_TEST(IntegerLayouts, Bitand) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorBitand", IntVectorBitand<T>, IntBitandFtor{}, skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Bitor) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorBitor", IntVectorBitor<T>, IntBitorFtor{}, skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Bitxor) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorBitxor", IntVectorBitxor<T>, IntBitxorFtor{}, skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Bitcmp) {
  using T = TypeParam;
  const std::string name = "IntVectorBitcmp<" + IntegerTypeNames::GetName<T>(0) + ">";
  ExpectRuleInEveryLayout(
      Export<T, T>::template Of<Storage::Real, Storage::Real>(name, IntVectorBitcmp<T>),
      [](Element<T> x) -> std::optional<Element<T>> { return Element<T>{IntBitcmpFtor{}(x.re)}; }, 0,
      skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Plus) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorPlus", IntVectorPlus<T>, IntPlusFtor{},
                            is_64_bit<T> ? element_loop_coverage : skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Minus) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorMinus", IntVectorMinus<T>, IntMinusFtor{},
                            is_64_bit<T> ? element_loop_coverage : skeleton_coverage<T>);
}

}  // namespace
}  // namespace ve::test

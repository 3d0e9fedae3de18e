// The same-type integer exports against their element rules, bit for bit, in every layout: strides 0 to 3,
// every element offset within 16 bytes for each array and for all together, addresses off the element
// size, lengths around one, two and five vectors, in place on either operand, and arrays against
// unreadable pages. The values of the rules themselves are checked in values_test.cpp.
#include <optional>

#include "int_rules/bitwise.h"
#include "int_rules/limits.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_rows.h"
#include "support/int_layouts.h"
#include "vecore/int_arith.h"

namespace ve::test {
namespace {

template <class T>
class IntegerLayouts : public testing::Test {};
TYPED_TEST_SUITE(IntegerLayouts, IntegerTypes, IntegerTypeNames);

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

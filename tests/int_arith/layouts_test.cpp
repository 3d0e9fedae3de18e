// The same-type integer exports against their element rules, bit for bit, in every layout: strides 0 to 3,
// every element offset within 16 bytes for each array and for all together, addresses off the element
// size, lengths around one, two and five vectors, in place on either operand, and arrays against
// unreadable pages. The values of the rules themselves are checked in values_test.cpp.
#include <optional>
#include <type_traits>

#include "int_rules/abs_sign.h"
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

// The one-operand form: strides 0 to 3 for in and out, so is = 1 with os = 2 and is = 2 with os = 1 take
// gathered blocks without a peel.
template <class T, class Rule>
void ExpectOneOperandExport(const std::string& name,
                            void (*form)(T*, T*, unsigned int, unsigned int, unsigned int), Rule rule,
                            LayoutCoverage coverage) {
  const std::string typed = name + "<" + IntegerTypeNames::GetName<T>(0) + ">";
  ExpectRuleInEveryLayout(
      Export<T, T>::template Of<Storage::Real, Storage::Real>(typed, form),
      [rule](Element<T> x) -> std::optional<Element<T>> { return Element<T>{static_cast<T>(rule(x.re))}; }, 0,
      coverage);
}

TYPED_TEST(IntegerLayouts, Bitcmp) {
  using T = TypeParam;
  ExpectOneOperandExport<T>("IntVectorBitcmp", IntVectorBitcmp<T>, IntBitcmpFtor{}, skeleton_coverage<T>);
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

// Abs and unary minus of the unsigned types, and the 64-bit forms, are element loops in the export.
template <class T>
constexpr bool signed_narrow = std::is_signed_v<T> && !is_64_bit<T>;

TYPED_TEST(IntegerLayouts, Abs) {
  using T = TypeParam;
  ExpectOneOperandExport<T>("IntVectorAbs", IntVectorAbs<T>, IntAbsFtor{},
                            signed_narrow<T> ? skeleton_coverage<T> : element_loop_coverage);
}

TYPED_TEST(IntegerLayouts, Sign) {
  using T = TypeParam;
  ExpectOneOperandExport<T>("IntVectorSign", IntVectorSign<T>, IntSignFtor{},
                            is_64_bit<T> ? element_loop_coverage : skeleton_coverage<T>);
}

TYPED_TEST(IntegerLayouts, Uminus) {
  using T = TypeParam;
  ExpectOneOperandExport<T>("IntVectorUminus", IntVectorUminus<T>, IntUminusFtor{},
                            signed_narrow<T> ? skeleton_coverage<T> : element_loop_coverage);
}

}  // namespace
}  // namespace ve::test

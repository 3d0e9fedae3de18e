// The same-type Rdivide, Rem and Mod exports against their element rules, bit for bit, in every layout:
// strides 0 to 3, every element offset within 16 bytes, addresses off the element size, lengths around one,
// two and five vectors, in place on either operand, and arrays against unreadable pages.
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_layouts.h"
#include "vecore/int_divpow.h"

namespace ve::test {
namespace {

template <class T>
class DivisionLayouts : public testing::Test {};
TYPED_TEST_SUITE(DivisionLayouts, IntegerTypes, IntegerTypeNames);

// uint32 and the 64-bit types run the element loops.
template <class T>
constexpr LayoutCoverage division_coverage = sizeof(T) == 8 || std::is_same_v<T, uint32_t> ? element_loop_coverage
                                                                                            : skeleton_coverage<T>;

TYPED_TEST(DivisionLayouts, Rdivide) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorRdivide", IntVectorRdivide<T>, IntRdivideFtor{}, division_coverage<T>);
}

TYPED_TEST(DivisionLayouts, Rem) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorRem", IntVectorRem<T>, IntRemFtor{}, division_coverage<T>);
}

TYPED_TEST(DivisionLayouts, Mod) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorMod", IntVectorMod<T>, IntModFtor{}, division_coverage<T>);
}

}  // namespace
}  // namespace ve::test

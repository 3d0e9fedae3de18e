// The 48 Rdivide, Rem and Mod exports with a double operand against their element rules, bit for bit, in
// every layout: strides 0 to 3, every element offset within 16 bytes, lengths around one, two and five
// vectors, in place on the integer operand, and arrays against unreadable pages. A broadcast whole double
// runs the same-type form, which must give the rule's results too.
#include <optional>
#include <string>

#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_layouts.h"
#include "vecore/int_divpow.h"

namespace ve::test {
namespace {

template <class T>
class DivisionDoubleLayouts : public testing::Test {};
TYPED_TEST_SUITE(DivisionDoubleLayouts, IntegerTypes, IntegerTypeNames);

template <class T>
using DoubleDivisorForm = void (*)(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
using DoubleDividendForm = void (*)(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

template <class T, class Rule>
void ExpectBothForms(const std::string& name, DoubleDivisorForm<T> byDouble, DoubleDividendForm<T> ofDouble,
                     Rule rule) {
  const std::string typed = name + "<" + IntegerTypeNames::GetName<T>(0) + ">";
  ExpectRuleInEveryLayout(
      Export<T, T, double>::template Of<Storage::Real, Storage::Real>(typed + "(T, double)", byDouble),
      [rule](Element<T> a, Element<double> b) -> std::optional<Element<T>> {
        return Element<T>{static_cast<T>(rule(a.re, b.re))};
      },
      0, element_loop_coverage);
  ExpectRuleInEveryLayout(
      Export<T, double, T>::template Of<Storage::Real, Storage::Real>(typed + "(double, T)", ofDouble),
      [rule](Element<double> a, Element<T> b) -> std::optional<Element<T>> {
        return Element<T>{static_cast<T>(rule(a.re, b.re))};
      },
      0, element_loop_coverage);
}

TYPED_TEST(DivisionDoubleLayouts, Rdivide) {
  using T = TypeParam;
  ExpectBothForms<T>("IntVectorRdivide", IntVectorRdivide<T>, IntVectorRdivide<T>, IntRdivideFtor{});
}

TYPED_TEST(DivisionDoubleLayouts, Rem) {
  using T = TypeParam;
  ExpectBothForms<T>("IntVectorRem", IntVectorRem<T>, IntVectorRem<T>, IntRemFtor{});
}

TYPED_TEST(DivisionDoubleLayouts, Mod) {
  using T = TypeParam;
  ExpectBothForms<T>("IntVectorMod", IntVectorMod<T>, IntVectorMod<T>, IntModFtor{});
}

}  // namespace
}  // namespace ve::test

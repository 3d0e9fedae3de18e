// The power exports against their element rules, bit for bit, in every layout of the harness: strides 0 to
// 3, every element offset within 16 bytes, lengths around one, two and five vectors, in place, arrays
// against unreadable pages. An exponent the rules reject stops the export like a domain exit: the harness
// wants the elements before it written and it and the later ones untouched.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "int_rules/errors.h"
#include "int_rules/power.h"
#include "support/int_layouts.h"
#include "vecore/int_power.h"

namespace ve::test {
namespace {

template <class B>
bool Rejected(B e) {
  if constexpr (std::is_floating_point_v<B>) {
    return std::isnan(e) || e < 0 || (std::isfinite(e) && e != std::floor(e));
  } else if constexpr (std::is_signed_v<B>) {
    return e < 0;
  } else {
    return false;
  }
}

// The export as the harness calls it: a throw of scalarPowerError returns the number of elements from the
// first rejected exponent on. That exponent is found before the call, as the output may overwrite the
// exponents; a throw where no exponent is rejected returns n + 1, which no rule gives.
template <class T, class A, class B>
auto StoppingAtRejectedExponents(void (*form)(T*, A*, B*, unsigned int, unsigned int, unsigned int,
                                              unsigned int)) {
  return [form](T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                unsigned int n) -> unsigned int {
    unsigned int first = n;
    for (unsigned int i = 0; i < n && first == n; ++i) {
      B e;
      std::memcpy(&e, b + size_t{i} * bs, sizeof e);
      if (Rejected(e)) first = i;
    }
    try {
      form(out, a, b, os, as, bs, n);
    } catch (const scalarPowerError&) {
      return first == n ? n + 1 : n - first;
    }
    return 0;
  };
}

template <class T, class A, class B>
void ExpectPowerInEveryLayout(const std::string& form,
                              void (*power)(T*, A*, B*, unsigned int, unsigned int, unsigned int, unsigned int),
                              LayoutCoverage coverage) {
  const std::string name = "IntVectorPower<" + IntegerTypeNames::GetName<T>(0) + ">" + form;
  ExpectRuleInEveryLayout(
      Export<T, A, B>::template Of<Storage::Real, Storage::Real>(name, StoppingAtRejectedExponents(power)),
      [](Element<A> a, Element<B> b) -> std::optional<Element<T>> {
        if (Rejected(b.re)) return std::nullopt;
        return Element<T>{static_cast<T>(IntPowerCheckedFtor{}(a.re, b.re))};
      },
      0, coverage);
}

template <class T>
class PowerLayouts : public testing::Test {};
TYPED_TEST_SUITE(PowerLayouts, IntegerTypes, IntegerTypeNames);

// The unsigned 8- and 16-bit types run the SSE2 skeleton in every layout, which takes any byte address; the
// signed ones run it for a broadcast exponent only, and the element loop, which wants addresses on the
// element size, for exponent arrays. The 32- and 64-bit types run the element loop.
//
// A broadcast 64-bit base that is a value of the type takes the exact rule, an array the double rule; they
// differ only between 2^53 and the limits. The harness's whole bases are 0, +-1 and 3, and its exponents
// random 64-bit values or the limits of the type, so their powers are 0, +-1 or saturated in both rules.
template <class T>
constexpr LayoutCoverage power_coverage = std::is_unsigned_v<T> && sizeof(T) <= 2 ? skeleton_coverage<T>
                                                                                  : element_loop_coverage;

TYPED_TEST(PowerLayouts, SameType) {
  using T = TypeParam;
  ExpectPowerInEveryLayout<T, T, T>("", IntVectorPower<T>, power_coverage<T>);
}

TYPED_TEST(PowerLayouts, DoubleExponent) {
  using T = TypeParam;
  ExpectPowerInEveryLayout<T, T, double>(", double exponent", IntVectorPower<T>, element_loop_coverage);
}

TYPED_TEST(PowerLayouts, DoubleBase) {
  using T = TypeParam;
  ExpectPowerInEveryLayout<T, double, T>(", double base", IntVectorPower<T>, element_loop_coverage);
}

}  // namespace
}  // namespace ve::test

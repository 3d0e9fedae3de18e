// The layout harness over a same-type integer export of three arrays (out, a, b), against its rule.
#pragma once

#include <optional>
#include <string>

#include "support/int_rows.h"
#include "support/layouts.h"

namespace ve::test {

// The SSE2 skeleton reads single elements bytewise; the element loops (64-bit plus and minus, the uint32 and
// 64-bit divisions) read whole elements.
template <class T>
inline constexpr LayoutCoverage skeleton_coverage = {.everyElementOffset = true, .oddAddresses = sizeof(T) > 1};
inline constexpr LayoutCoverage element_loop_coverage = {.everyElementOffset = true};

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

}  // namespace ve::test

// The rows of the one-operand layout harness: an export of every type, its element rule and where a real
// form stops. Families add rows with INSTANTIATE_TEST_SUITE_P(<Family>, EveryUnaryLayout, ...) in files of
// their own; the test itself is in layouts_test.cpp.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "float_unary/unary_forms.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {

struct Case {
  UnaryFamily family;
  KernelPair rule;  // takes (re, im); a real input has im = +0, and a real kernel reads x = re only
  std::optional<double> exitBelow = std::nullopt;  // the element stops a real form when x is below this
  bool alsoRealInput = false;                      // run the split form with a null inIm too
  bool (*leavesDomain)(double x) = nullptr;        // the element stops a real form when this holds for x
};

inline void PrintTo(const Case& c, std::ostream* out) { *out << std::get<0>(c.family).name; }

template <class T>
std::vector<T> RunRule(const KernelPair& rule, Element<T> x) {
  if constexpr (is_float<T>) {
    return rule.forFloat({x.re, x.im});
  } else {
    return rule.forDouble({x.re, x.im});
  }
}

// A real result in a complex output has the imaginary part +0.
template <class T>
ElementRule<T, T> ElementRuleOf(const Case& c) {
  return [&c](Element<T> x) -> std::optional<Element<T>> {
    if (c.exitBelow && x.re < *c.exitBelow) return std::nullopt;
    if (c.leavesDomain && c.leavesDomain(x.re)) return std::nullopt;
    const std::vector<T> results = RunRule(c.rule, x);
    return Element<T>{results[0], results.size() > 1 ? results[1] : T{0}};
  };
}

using EveryUnaryLayout = testing::TestWithParam<Case>;

}  // namespace ve::test

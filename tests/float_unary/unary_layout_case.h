// The rows of the one-operand layout harness: an export of both types, the rule it must follow element by
// element, and which real inputs stop its loop. The test that runs them is in layouts_test.cpp; a family
// adds its rows with INSTANTIATE_TEST_SUITE_P(<Family>, EveryUnaryLayout, ...) in a file of its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "float_unary/unary_forms.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {

// The inputs that stop a real form: those below a bound, or those a test picks.
struct DomainExit {
  DomainExit(double below) : leaves([below](double x) { return x < below; }) {}
  DomainExit(bool (*test)(double)) : leaves(test) {}

  std::function<bool(double)> leaves;
};

inline bool BeyondOne(double x) { return std::abs(x) > 1; }

struct Case {
  UnaryFamily family;
  KernelPair rule;  // takes (re, im); a real input has im = +0, and a real kernel reads x = re only
  std::optional<DomainExit> exitWhen = std::nullopt;  // the element x = re stops a real form
  bool alsoRealInput = false;                         // run the split form with a null inIm too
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
    if (c.exitWhen && c.exitWhen->leaves(x.re)) return std::nullopt;
    const std::vector<T> results = RunRule(c.rule, x);
    return Element<T>{results[0], results.size() > 1 ? results[1] : T{0}};
  };
}

using EveryUnaryLayout = testing::TestWithParam<Case>;

}  // namespace ve::test

// Every export against its element rule, bit for bit, over strides, alignments, real operands and lengths.
#include <optional>
#include <vector>

#include "float_binary/array_forms.h"
#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_ordering.h"
#include "scalar/complex_power.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// Bit 0: a is real. Bit 1: b is real.
using RealOperands = unsigned int;

// One operation under test: family is a tuple of its exports for the different element types, and
// rule is the scalar kernel that gives the expected values. lastPattern bounds the RealOperands
// masks to be tried; its default 0 has neither operand marked as real, as suits forms without
// separate imaginary arrays.
struct Case {
  Family family;
  KernelPair rule;  // takes (a, b) for real operands, else (aRe, aIm, bRe, bIm)
  RealOperands lastPattern = 0;
};

// googletest finds this by argument-dependent lookup and prints a failing parameter through it.
// The name is cut at its template arguments, and "Split" keeps the complex form apart from the
// real one of the same name. A name without '<' is printed whole, since find then gives npos.
void PrintTo(const Case& c, std::ostream* out) {
  const auto& first = std::get<AllFloat>(c.family);
  *out << first.name.substr(0, first.name.find('<')) << (first.in == Storage::Split ? "Split" : "");
}

// The rule in the computation type of the operands, rounded once to T. A real result in a complex output has
// the imaginary part +0.
template <class T, class A, class B>
ElementRule<T, A, B> ElementRuleOf(const KernelPair& rule, Storage in) {
  // The function returned holds rule by reference, so the KernelPair must outlive it. Here it
  // lives in the test parameter, which outlasts the test body.
  return [&rule, in](Element<A> a, Element<B> b) -> std::optional<Element<T>> {
    // Widening a float to double is exact, so one vector type carries the operands of either type.
    std::vector<double> x = {a.re, b.re};
    // The length of x must fit the kernel's arity: two values for real storage, four otherwise,
    // even where an operand's imaginary part is zero.
    if (in != Storage::Real) x = {a.re, a.im, b.re, b.im};
    const auto element = [](const auto& results) {
      return Element<T>{static_cast<T>(results[0]), results.size() > 1 ? static_cast<T>(results[1]) : T{0}};
    };
    // The float kernel serves only a pair of floats. With a float a and a double b the double
    // kernel runs, and the cast in element is then the single rounding to T.
    return is_float<A> && is_float<B> ? element(rule.forFloat(x)) : element(rule.forDouble(x));
  };
}

using EveryLayout = testing::TestWithParam<Case>;

// Each export in the tuple has its own T, A and B. The generic lambda deduces them from the
// export, so that the rule is rebuilt for exactly those types.
TEST_P(EveryLayout, FollowsTheElementRule) {
  const Case& c = GetParam();
  const auto expect = [&c]<class T, class A, class B>(const Export<T, A, B>& form) {
    ExpectRuleInEveryLayout(form, ElementRuleOf<T, A, B>(c.rule, form.in), c.lastPattern);
  };
  std::apply([&](const auto&... forms) { (expect(forms), ...); }, c.family);
}

// The same callable serves as float and double kernel, so it must accept both: std::plus{} deduces
// its operand type at the call, as do lambdas with auto parameters.
KernelPair Rule(auto rule) { return {"", rule, rule}; }

// The rule of a form with real operands and a complex result. ElementRuleOf passes only two values
// for real storage, so the zero imaginary parts are filled in here; a case such as (-1)^0.5 still
// has its imaginary result.
template <class T>
void ComplexPowerOfReals(T a, T b, T* re, T* im) {
  ComplexPowerKernel<T>(a, 0, b, 0, re, im);
}

// As the last mask, 2 takes in 0 (both complex), 1 (a real) and 2 (b real), but not 3, where both
// are real.
constexpr RealOperands either_real = 2;
// Adds mask 3, so that two real operands also go through the complex rule.
constexpr RealOperands both_real = 3;

INSTANTIATE_TEST_SUITE_P(
    Real, EveryLayout,
    testing::Values(Case{REAL_FORM(Plus), Rule(std::plus{})}, Case{REAL_FORM(Minus), Rule(std::minus{})},
                    Case{REAL_FORM(Times), Rule(std::multiplies{})},
                    Case{REAL_FORM(Rdivide), Rule(std::divides{})}, Case{REAL_FORM(Max), KERNEL(SelectMax)},
                    Case{REAL_FORM(Min), KERNEL(SelectMin)}, Case{REAL_FORM(Power), KERNEL(PowerKernel)},
                    Case{REAL_FORM(Mod), KERNEL(TolerantMod)}, Case{REAL_FORM(Rem), KERNEL(TolerantRem)},
                    Case{REAL_FORM(Atan2), KERNEL(Atan2Kernel)},
                    Case{REAL_FORM(Atan2D), Rule([](auto y, auto x) { return RadToDeg(Atan2Kernel(y, x)); })},
                    Case{REAL_FORM(Hypot), KERNEL(HypotKernel)}));

INSTANTIATE_TEST_SUITE_P(
    Split, EveryLayout,
    testing::Values(Case{SPLIT_FORM(Plus), KERNEL(ComplexPlus), either_real},
                    Case{SPLIT_FORM(Minus), KERNEL(ComplexMinus), either_real},
                    Case{SPLIT_FORM(Times), KERNEL(ComplexTimes), either_real},
                    Case{SPLIT_FORM(Rdivide), KERNEL(ComplexDivide), either_real},
                    Case{SPLIT_FORM(Max), KERNEL(ComplexMaxSelect), either_real},
                    Case{SPLIT_FORM(Min), KERNEL(ComplexMinSelect), either_real},
                    Case{SPLIT_FORM(Power), KERNEL(ComplexPowerKernel), both_real},
                    Case{COMPLEX_OPERANDS_FORM(Hypot), KERNEL(ComplexPairHypot), both_real}));

// Imaginary parts lie in the same array as the real ones, so lastPattern stays 0. The RC rows read
// real arrays: Mod, Rem, Atan2 and Hypot use real kernels with one result, and the complex output
// gets +0 beside it.
INSTANTIATE_TEST_SUITE_P(
    Interleaved, EveryLayout,
    testing::Values(
        Case{THREE_ARRAYS(ComplexInterleavedTimes, Interleaved, Interleaved), KERNEL(ComplexTimes)},
        Case{THREE_ARRAYS(ComplexInterleavedRdivide, Interleaved, Interleaved), KERNEL(ComplexDivide)},
        Case{THREE_ARRAYS(ComplexInterleavedPower, Interleaved, Interleaved), KERNEL(ComplexPowerKernel)},
        Case{THREE_ARRAYS(ComplexInterleavedHypot, Real, Interleaved), KERNEL(ComplexPairHypot)},
        Case{THREE_ARRAYS(ComplexInterleavedPowerRC, Interleaved, Real), KERNEL(ComplexPowerOfReals)},
        Case{THREE_ARRAYS(ComplexInterleavedModRC, Interleaved, Real), KERNEL(TolerantMod)},
        Case{THREE_ARRAYS(ComplexInterleavedRemRC, Interleaved, Real), KERNEL(TolerantRem)},
        Case{THREE_ARRAYS(ComplexInterleavedAtan2RC, Interleaved, Real), KERNEL(Atan2Kernel)},
        Case{THREE_ARRAYS(ComplexInterleavedHypotRC, Interleaved, Real), KERNEL(HypotKernel)}));

}  // namespace
}  // namespace ve::test

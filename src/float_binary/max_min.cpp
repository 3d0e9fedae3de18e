// Max and Min. Every result is one of the two operands.
#include "float_binary/forms.h"
#include "scalar/complex_ordering.h"
#include "scalar/conventions.h"

namespace ve {
namespace {

// The lane rules select by mask because maxps and minps give b on a tie and for any NaN.

struct MaxRule {
  static constexpr bool CopiesOperand = true;
  static auto Real(auto a, auto b) { return SelectMax(a, b); }
  static auto RealPacked(auto a, auto b) { return Select(LessEqual(b, a) | NaNLanes(b), a, b); }
  static void Complex(auto... parts) { ComplexMaxSelect(parts...); }
};

struct MinRule {
  static constexpr bool CopiesOperand = true;
  static auto Real(auto a, auto b) { return SelectMin(a, b); }
  static auto RealPacked(auto a, auto b) { return Select(LessEqual(a, b) | NaNLanes(b), a, b); }
  static void Complex(auto... parts) { ComplexMinSelect(parts...); }
};

template <class T, class A, class B>
using MaxFtor = MixedPrecisionAdapter<MaxRule, T, A, B>;
template <class T, class A, class B>
using MinFtor = MixedPrecisionAdapter<MinRule, T, A, B>;

}  // namespace

VE_DEFINE_REAL_FORM(Max, MaxFtor);
VE_DEFINE_REAL_FORM(Min, MinFtor);

VE_DEFINE_SPLIT_FORM(Max, MaxFtor);
VE_DEFINE_SPLIT_FORM(Min, MinFtor);

}  // namespace ve

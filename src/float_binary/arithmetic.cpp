// Plus, Minus, Times and Rdivide. A real element is one IEEE operation, so the processor decides the special
// values, and the scalar expression serves the vectors too.
#include "float_binary/forms.h"
#include "scalar/complex_arithmetic.h"

namespace ve {
namespace {

// Each rule states one operation for real elements, vectors and complex parts. The aliases below
// bind it to a type combination, and the macros at the end join it to a loop and instantiate the
// exports. RealPacked forwards to Real so that whole vectors and the elements left over evaluate
// the same expression.
struct PlusRule {
  static auto Real(auto a, auto b) { return a + b; }
  static auto RealPacked(auto a, auto b) { return Real(a, b); }
  static void Complex(auto... parts) { ComplexPlus(parts...); }
  static void ComplexPacked(auto... parts) { ComplexPlusPacked(parts...); }
};

struct MinusRule {
  static auto Real(auto a, auto b) { return a - b; }
  static auto RealPacked(auto a, auto b) { return Real(a, b); }
  static void Complex(auto... parts) { ComplexMinus(parts...); }
  static void ComplexPacked(auto... parts) { ComplexMinusPacked(parts...); }
};

// Unlike the two rules above, this one has no ComplexPacked: complex products are given only in
// the element form.
struct TimesRule {
  static auto Real(auto a, auto b) { return a * b; }
  static auto RealPacked(auto a, auto b) { return Real(a, b); }
  static void Complex(auto... parts) { ComplexTimes(parts...); }
};

struct RdivideRule {
  static auto Real(auto a, auto b) { return a / b; }
  static auto RealPacked(auto a, auto b) { return Real(a, b); }
  static void Complex(auto... parts) { ComplexDivide(parts...); }
};

template <class T, class A, class B>
using PlusFtor = MixedPrecisionAdapter<PlusRule, T, A, B>;
template <class T, class A, class B>
using MinusFtor = MixedPrecisionAdapter<MinusRule, T, A, B>;
template <class T, class A, class B>
using TimesFtor = MixedPrecisionAdapter<TimesRule, T, A, B>;
template <class T, class A, class B>
using RdivideFtor = MixedPrecisionAdapter<RdivideRule, T, A, B>;

}  // namespace

VE_DEFINE_REAL_FORM(Plus, PlusFtor);
VE_DEFINE_REAL_FORM(Minus, MinusFtor);
VE_DEFINE_REAL_FORM(Times, TimesFtor);
VE_DEFINE_REAL_FORM(Rdivide, RdivideFtor);

// These overload the real names with separate real and imaginary arrays, and always return 0.
VE_DEFINE_SPLIT_FORM(Plus, PlusFtor);
VE_DEFINE_SPLIT_FORM(Minus, MinusFtor);
VE_DEFINE_SPLIT_FORM(Times, TimesFtor);
VE_DEFINE_SPLIT_FORM(Rdivide, RdivideFtor);

// Strides count pairs here: with aStride 2, element 3 reads a[12] and a[13].
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedTimes, ComplexToComplex, TimesFtor);
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedRdivide, ComplexToComplex, RdivideFtor);

}  // namespace ve

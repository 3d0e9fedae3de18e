// The reciprocal and inverse reciprocal exports in every layout, against their element rules: the real
// rules, where the real forms stop, and the complex kernels.
#include <cmath>

#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/elementary/complex_reciprocal_kernels.h"
#include "float_unary/unary_layout_case.h"
#include "scalar/circular.h"
#include "scalar/hyperbolic.h"

namespace ve::test {
namespace {

// 1 / tan x in both loops, not the cotangent of the tangent's reduction.
template <class T>
T CotOf(T x) {
  // The integer 1 converts to T, so the float case divides in float. The sign of a zero tangent
  // survives: x = -0 gives 1 / -0 = -Inf.
  return 1 / TanKernel(x);
}
template <class T>
T CothOf(T x) {
  return 1 / TanhKernel(x);
}
template <class T>
T CscOf(T x) {
  return 1 / SinKernel(x);
}
template <class T>
T CschOf(T x) {
  // Once sinh overflows to an infinity the quotient is a zero of the same sign, so a large
  // negative x gives -0.
  return 1 / SinhKernel(x);
}
template <class T>
T SecOf(T x) {
  return 1 / CosKernel(x);
}
template <class T>
T SechOf(T x) {
  return 1 / CoshKernel(x);
}

template <class T>
T AcotOf(T x) {
  // The inverse rules take the reciprocal first and then the forward inverse. Here x = 0 becomes
  // atan(+Inf) = pi/2, and x = -0 becomes -pi/2.
  return AtanKernel(1 / x);
}
template <class T>
T AcothOf(T x) {
  // For |x| < 1 the reciprocal leaves atanh's domain: x = 0.5 asks for atanh 2, which has no real
  // value.
  return AtanhKernel(1 / x);
}
template <class T>
T AcscOf(T x) {
  return AsinKernel(1 / x);
}
template <class T>
T AcschOf(T x) {
  return AsinhKernel(1 / x);
}
template <class T>
T AsecOf(T x) {
  return AcosKernel(1 / x);
}
// -0 has the value of +0.
template <class T>
T AsechOf(T x) {
  // Without the test, -0 would reach acosh as -Inf and give NaN, while +0 would give +Inf. A NaN x
  // compares unequal to 0 and goes on to the kernel.
  return x == 0 ? ScalarTraits<T>::Infinity : AcoshKernel(1 / x);
}

// The ends -1 and 1 and a NaN compare false, so they do not count as outside the real domain.
bool MagnitudeBelowOne(double x) { return std::abs(x) < 1; }
// Asech needs 1 / x >= 1: x = 2 gives 0.5 and x = -1 gives -1, both below acosh's domain. -0 < 0
// is false, so -0 counts as inside.
bool OutsideZeroToOne(double x) { return x < 0 || x > 1; }

INSTANTIATE_TEST_SUITE_P(
    Reciprocal, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Cot), KERNEL(CotOf)},
        Case{UNARY_SPLIT_FORM(Cot), KERNEL(ComplexCotKernel)},
        Case{UNARY_REAL_FORM(Coth), KERNEL(CothOf)},
        Case{UNARY_SPLIT_FORM(Coth), KERNEL(ComplexCothKernel)},
        Case{UNARY_REAL_FORM(Csc), KERNEL(CscOf)},
        Case{UNARY_SPLIT_FORM(Csc), KERNEL(ComplexCscKernel)},
        Case{UNARY_REAL_FORM(Csch), KERNEL(CschOf)},
        Case{UNARY_SPLIT_FORM(Csch), KERNEL(ComplexCschKernel)},
        Case{UNARY_REAL_FORM(Sec), KERNEL(SecOf)},
        Case{UNARY_SPLIT_FORM(Sec), KERNEL(ComplexSecKernel)},
        Case{UNARY_REAL_FORM(Sech), KERNEL(SechOf)},
        Case{UNARY_SPLIT_FORM(Sech), KERNEL(ComplexSechKernel)}));

// Acot and Acsch are real for all real x and need no predicate. The other four have three rows
// each: the real form and the NULL_OUT_IM form share the real rule and its predicate, and the
// plain split form is held to the complex kernel with no predicate.
INSTANTIATE_TEST_SUITE_P(
    InverseReciprocal, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Acot), KERNEL(AcotOf)},
        Case{UNARY_SPLIT_FORM(Acot), KERNEL(ComplexAcotKernel)},
        Case{UNARY_REAL_FORM(Acoth), KERNEL(AcothOf), MagnitudeBelowOne, false},
        Case{NULL_OUT_IM_SPLIT_FORM(Acoth), KERNEL(AcothOf), MagnitudeBelowOne, true},
        Case{UNARY_SPLIT_FORM(Acoth), KERNEL(ComplexAcothKernel), std::nullopt, true},
        Case{UNARY_REAL_FORM(Acsc), KERNEL(AcscOf), MagnitudeBelowOne, false},
        Case{NULL_OUT_IM_SPLIT_FORM(Acsc), KERNEL(AcscOf), MagnitudeBelowOne, true},
        Case{UNARY_SPLIT_FORM(Acsc), KERNEL(ComplexAcscKernel), std::nullopt, true},
        Case{UNARY_REAL_FORM(Acsch), KERNEL(AcschOf)},
        Case{UNARY_SPLIT_FORM(Acsch), KERNEL(ComplexAcschKernel)},
        Case{UNARY_REAL_FORM(Asec), KERNEL(AsecOf), MagnitudeBelowOne, false},
        Case{NULL_OUT_IM_SPLIT_FORM(Asec), KERNEL(AsecOf), MagnitudeBelowOne, true},
        Case{UNARY_SPLIT_FORM(Asec), KERNEL(ComplexAsecKernel), std::nullopt, true},
        Case{UNARY_REAL_FORM(Asech), KERNEL(AsechOf), OutsideZeroToOne, false},
        Case{NULL_OUT_IM_SPLIT_FORM(Asech), KERNEL(AsechOf), OutsideZeroToOne, true},
        Case{UNARY_SPLIT_FORM(Asech), KERNEL(ComplexAsechKernel), std::nullopt, true}));

}  // namespace
}  // namespace ve::test

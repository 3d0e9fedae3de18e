// The degree-result inverse circular exports in every layout, against the radian kernels converted part by
// part as (v * 180) / pi, with the domain exits of AcosD, AsinD, AcscD and AsecD on x.
#include <cmath>

#include "float_unary/elementary/complex_degree_inverse_kernels.h"
#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/unary_layout_case.h"
#include "scalar/circular.h"
#include "scalar/complex_inverse.h"

namespace ve::test {
namespace {

// Defines what one element of each inverse circular export must give in degrees, and runs every
// listed export form against its rule in one parameterized suite. The real rules convert the
// result of a radian kernel with RadToDeg, the reciprocal functions passing 1 / x to the kernel of
// the plain one. InDegrees does the same for a complex radian kernel, while the arctangent,
// arccotangent and arcsecant use complex kernels that already answer in degrees.
template <class T>
T AcosDOf(T x) {
  return RadToDeg(AcosKernel(x));
}
template <class T>
T AsinDOf(T x) {
  return RadToDeg(AsinKernel(x));
}
template <class T>
T AtanDOf(T x) {
  return RadToDeg(AtanKernel(x));
}
template <class T>
T AcotDOf(T x) {
  // The division keeps the sign of a zero: +0 gives +Inf and 90, -0 gives -Inf and -90.
  return RadToDeg(AtanKernel(1 / x));
}
template <class T>
T AcscDOf(T x) {
  return RadToDeg(AsinKernel(1 / x));
}
template <class T>
T AsecDOf(T x) {
  // For x = 2 this is acos(0.5), about 60 degrees.
  return RadToDeg(AcosKernel(1 / x));
}

// The radian kernel, then both parts converted.
template <class T, auto Radians>
void InDegrees(T re, T im, T* outRe, T* outIm) {
  // The radian results are stored in the caller's outputs and converted in place, so both pointers
  // must be valid.
  Radians(re, im, outRe, outIm);
  *outRe = RadToDeg(*outRe);
  *outIm = RadToDeg(*outIm);
}
template <class T>
void ComplexAcosDOf(T re, T im, T* outRe, T* outIm) {
  InDegrees<T, ComplexAcosKernel<T>>(re, im, outRe, outIm);
}
template <class T>
void ComplexAsinDOf(T re, T im, T* outRe, T* outIm) {
  InDegrees<T, ComplexAsinKernel<T>>(re, im, outRe, outIm);
}
template <class T>
void ComplexAcscDOf(T re, T im, T* outRe, T* outIm) {
  InDegrees<T, ComplexAcscKernel<T>>(re, im, outRe, outIm);
}

// A NaN compares false and so does not stop a run; neither do 1 and -1.
bool MagnitudeBelowOne(double x) { return std::abs(x) < 1; }

// The domain predicate stands with the real forms and with the split forms that have a null outIm,
// which have no place for an imaginary part. The full split forms pass nullopt, since a complex
// result exists there. AtanD and AcotD name no predicate because they have a value at every real
// x.
INSTANTIATE_TEST_SUITE_P(
    DegreeInverse, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(AcosD), KERNEL(AcosDOf), BeyondOne},
        Case{NULL_OUT_IM_SPLIT_FORM(AcosD), KERNEL(AcosDOf), BeyondOne, true},
        Case{UNARY_SPLIT_FORM(AcosD), KERNEL(ComplexAcosDOf), std::nullopt, true},
        Case{UNARY_REAL_FORM(AsinD), KERNEL(AsinDOf), BeyondOne},
        Case{NULL_OUT_IM_SPLIT_FORM(AsinD), KERNEL(AsinDOf), BeyondOne, true},
        Case{UNARY_SPLIT_FORM(AsinD), KERNEL(ComplexAsinDOf), std::nullopt, true},
        Case{UNARY_REAL_FORM(AtanD), KERNEL(AtanDOf)},
        Case{UNARY_SPLIT_FORM(AtanD), KERNEL(ComplexAtanDKernel)},
        Case{UNARY_REAL_FORM(AcotD), KERNEL(AcotDOf)},
        Case{UNARY_SPLIT_FORM(AcotD), KERNEL(ComplexAcotDKernel)},
        Case{UNARY_REAL_FORM(AcscD), KERNEL(AcscDOf), MagnitudeBelowOne},
        Case{NULL_OUT_IM_SPLIT_FORM(AcscD), KERNEL(AcscDOf), MagnitudeBelowOne, true},
        Case{UNARY_SPLIT_FORM(AcscD), KERNEL(ComplexAcscDOf), std::nullopt, true},
        Case{UNARY_REAL_FORM(AsecD), KERNEL(AsecDOf), MagnitudeBelowOne},
        Case{NULL_OUT_IM_SPLIT_FORM(AsecD), KERNEL(AsecDOf), MagnitudeBelowOne, true},
        Case{UNARY_SPLIT_FORM(AsecD), KERNEL(ComplexAsecDKernel), std::nullopt, true}));

}  // namespace
}  // namespace ve::test

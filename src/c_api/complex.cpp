// The C functions on complex values, one line per exported name, in the order of vecore/scalar.h. They are
// the kernels with their result pointers moved to the front.
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_inverse.h"
#include "scalar/complex_power.h"
#include "vecore/scalar.h"

// Defines the function `name` of one complex value on T from the kernel of that value.
#define VE_COMPLEX_FUNCTION(name, T, Kernel) \
  void name(T* outRe, T* outIm, T re, T im) { ve::Kernel(re, im, outRe, outIm); }

// Both parts must be finite here, while the two tests below need one part only. (1, Inf) is
// therefore infinite, neither finite nor NaN.
bool veDoubleComplexScalarIsFinite(double re, double im) {
  return ve::IsFiniteValue(re) && ve::IsFiniteValue(im);
}
bool veSingleComplexScalarIsFinite(float re, float im) {
  return ve::IsFiniteValue(re) && ve::IsFiniteValue(im);
}
// The classes overlap for complex values: (Inf, NaN) is true here and in the NaN test as well. A
// caller that branches on both has to choose which one it asks first.
bool veDoubleComplexScalarIsInf(double re, double im) { return ve::IsInfValue(re) || ve::IsInfValue(im); }
bool veSingleComplexScalarIsInf(float re, float im) { return ve::IsInfValue(re) || ve::IsInfValue(im); }
bool veDoubleComplexScalarIsNaN(double re, double im) { return ve::ComplexHasNaN(re, im); }
bool veSingleComplexScalarIsNaN(float re, float im) { return ve::ComplexHasNaN(re, im); }

// The modulus goes through the same kernel as the real hypot, with the parts as its two sides: (3,
// 4) gives 5. It takes over the kernel's rule for special values too, so (Inf, NaN) gives NaN
// although the test above calls that value infinite.
double veDoubleComplexScalarAbs(double re, double im) { return ve::HypotKernel(re, im); }
float veSingleComplexScalarAbs(float re, float im) { return ve::HypotKernel(re, im); }
// The result is real and returned by value. With a = (3, 4) and b = (0, 12) the moduli are 5 and
// 12, which gives 13.
double veDoubleComplexScalarHypot(double aRe, double aIm, double bRe, double bIm) {
  return ve::ComplexPairHypot(aRe, aIm, bRe, bIm);
}
float veSingleComplexScalarHypot(float aRe, float aIm, float bRe, float bIm) {
  return ve::ComplexPairHypot(aRe, aIm, bRe, bIm);
}
// T has to match the declaration in vecore/scalar.h, as that declaration gives the definition its
// C linkage. With float under a veDouble name this would define a separate C++ overload and leave
// the exported name undefined. The expansion ends with the closing brace of a function, so the
// lines take no semicolon.
VE_COMPLEX_FUNCTION(veDoubleComplexScalarSign, double, ComplexSignKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarSign, float, ComplexSignKernel)

VE_COMPLEX_FUNCTION(veDoubleComplexScalarExp, double, ComplexExpKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarExp, float, ComplexExpKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarLog, double, ComplexLogKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarLog, float, ComplexLogKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarSqrt, double, ComplexSqrtKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarSqrt, float, ComplexSqrtKernel)
void veDoubleComplexScalarPower(double* outRe, double* outIm, double aRe, double aIm, double bRe,
                                double bIm) {
  // All four operands have one type, so the compiler would accept a swapped part or base and
  // exponent. For a = (0, 1) and b = (2, 0) the result is i squared, (-1, 0) up to rounding.
  ve::ComplexPowerKernel(aRe, aIm, bRe, bIm, outRe, outIm);
}
void veSingleComplexScalarPower(float* outRe, float* outIm, float aRe, float aIm, float bRe, float bIm) {
  ve::ComplexPowerKernel(aRe, aIm, bRe, bIm, outRe, outIm);
}

// The imaginary part makes these grow: the sine of (0, 1) is (0, sinh 1), about (0, 1.175), so
// results are not bounded by 1 as they are for real arguments.
VE_COMPLEX_FUNCTION(veDoubleComplexScalarSin, double, ComplexSinKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarSin, float, ComplexSinKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarCos, double, ComplexCosKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarCos, float, ComplexCosKernel)
void veDoubleComplexScalarSinCos(double* sinRe, double* sinIm, double* cosRe, double* cosIm, double re,
                                 double im) {
  // Four results do not fit the macro, which passes on two. The sine pair comes before the cosine
  // pair, and the pointers share one type, so their order goes unchecked: for (0, 0) the sine is
  // (0, 0) and the cosine (1, 0).
  ve::ComplexSinCosKernel(re, im, sinRe, sinIm, cosRe, cosIm);
}
void veSingleComplexScalarSinCos(float* sinRe, float* sinIm, float* cosRe, float* cosIm, float re, float im) {
  ve::ComplexSinCosKernel(re, im, sinRe, sinIm, cosRe, cosIm);
}
// Real arguments outside the real domain have results here: the arcsine of (2, 0) has a real part
// of about 1.571 and a nonzero imaginary part, where veDoubleScalarAsin(2) gives NaN.
VE_COMPLEX_FUNCTION(veDoubleComplexScalarTan, double, ComplexTanKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarTan, float, ComplexTanKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarAsin, double, ComplexAsinKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarAsin, float, ComplexAsinKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarAcos, double, ComplexAcosKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarAcos, float, ComplexAcosKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarAtan, double, ComplexAtanKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarAtan, float, ComplexAtanKernel)

VE_COMPLEX_FUNCTION(veDoubleComplexScalarSinh, double, ComplexSinhKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarSinh, float, ComplexSinhKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarCosh, double, ComplexCoshKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarCosh, float, ComplexCoshKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarTanh, double, ComplexTanhKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarTanh, float, ComplexTanhKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarAsinh, double, ComplexAsinhKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarAsinh, float, ComplexAsinhKernel)
VE_COMPLEX_FUNCTION(veDoubleComplexScalarAcosh, double, ComplexAcoshKernel)
VE_COMPLEX_FUNCTION(veSingleComplexScalarAcosh, float, ComplexAcoshKernel)

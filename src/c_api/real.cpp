// The C functions on real values, one line per exported name, in the order of vecore/scalar.h.
#include "scalar/circular.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"
#include "vecore/scalar.h"

// For one real value exactly one of the three tests holds; zeros and subnormals count as finite.
// Each pair of functions calls the same kernel name, and the argument type selects the precision.
bool veDoubleScalarIsFinite(double x) { return ve::IsFiniteValue(x); }
bool veSingleScalarIsFinite(float x) { return ve::IsFiniteValue(x); }
bool veDoubleScalarIsInf(double x) { return ve::IsInfValue(x); }
bool veSingleScalarIsInf(float x) { return ve::IsInfValue(x); }
bool veDoubleScalarIsNaN(double x) { return ve::IsNaNValue(x); }
bool veSingleScalarIsNaN(float x) { return ve::IsNaNValue(x); }

// Clearing the sign also turns -0 into +0.
double veDoubleScalarAbs(double x) { return ve::Fabs(x); }
float veSingleScalarAbs(float x) { return ve::Fabs(x); }
double veDoubleScalarSign(double x) { return ve::SignKernel(x); }
float veSingleScalarSign(float x) { return ve::SignKernel(x); }

// The four roundings differ most clearly below zero: -2.7 gives -2 from Ceil and Fix, and -3 from
// Floor and Round.
double veDoubleScalarCeil(double x) { return ve::CeilKernel(x); }
float veSingleScalarCeil(float x) { return ve::CeilKernel(x); }
double veDoubleScalarFloor(double x) { return ve::FloorKernel(x); }
float veSingleScalarFloor(float x) { return ve::FloorKernel(x); }
double veDoubleScalarFix(double x) { return ve::FixKernel(x); }
float veSingleScalarFix(float x) { return ve::FixKernel(x); }
// Halves do not go to the even neighbour: 2.5 gives 3 and -2.5 gives -3, where std::nearbyint in
// its default mode gives 2 and -2.
double veDoubleScalarRound(double x) { return ve::RoundKernel(x); }
float veSingleScalarRound(float x) { return ve::RoundKernel(x); }

// The exponent is stored through the pointer for special values too, so it is set after every
// call. 8 gives 0.5 and the exponent 4; -3 gives -0.75 and 2.
double veDoubleScalarFrexp(double x, int* exponent) { return ve::FrexpKernel(x, exponent); }
float veSingleScalarFrexp(float x, int* exponent) { return ve::FrexpKernel(x, exponent); }

// The operand order shows when the two compare equal: Max(+0, -0) is +0, but Max(-0, +0) is -0.
// Max(NaN, 1) and Max(1, NaN) are both 1; only two NaNs give a NaN.
double veDoubleScalarMax(double a, double b) { return ve::SelectMax(a, b); }
float veSingleScalarMax(float a, float b) { return ve::SelectMax(a, b); }
double veDoubleScalarMin(double a, double b) { return ve::SelectMin(a, b); }
float veSingleScalarMin(float a, float b) { return ve::SelectMin(a, b); }

// In double, 0.3 / 0.1 comes out just below 3, and std::fmod would leave almost 0.1. The tolerant
// kernel takes the quotient as whole and gives +0. With a whole b such as 3 there is no such
// tolerance: Mod(-7, 3) is 2 and Rem(-7, 3) is -1.
double veDoubleScalarMod(double a, double b) { return ve::TolerantMod(a, b); }
float veSingleScalarMod(float a, float b) { return ve::TolerantMod(a, b); }
double veDoubleScalarRem(double a, double b) { return ve::TolerantRem(a, b); }
float veSingleScalarRem(float a, float b) { return ve::TolerantRem(a, b); }

// Sqrt(-4) is NaN; the imaginary root comes only from the complex function.
double veDoubleScalarSqrt(double x) { return ve::SqrtKernel(x); }
float veSingleScalarSqrt(float x) { return ve::SqrtKernel(x); }
// std::pow is no replacement: it gives 1 for a NaN to the power 0 and for -1 to an infinite power,
// where this kernel gives NaN.
double veDoubleScalarPower(double a, double b) { return ve::PowerKernel(a, b); }
float veSingleScalarPower(float a, float b) { return ve::PowerKernel(a, b); }
// std::hypot likewise differs, with Inf for (Inf, NaN).
double veDoubleScalarHypot(double x, double y) { return ve::HypotKernel(x, y); }
float veSingleScalarHypot(float x, float y) { return ve::HypotKernel(x, y); }

// The float form runs out of range much earlier: e to the 100 is about 2.7e43, which a double
// holds and a float does not.
double veDoubleScalarExp(double x) { return ve::ExpKernel(x); }
float veSingleScalarExp(float x) { return ve::ExpKernel(x); }
// Negative arguments give NaN in both logarithms, while the complex Log of (-1, -0) is (0, -pi).
double veDoubleScalarLog(double x) { return ve::LogKernel(x); }
float veSingleScalarLog(float x) { return ve::LogKernel(x); }
double veDoubleScalarLog10(double x) { return ve::Log10Kernel(x); }
float veSingleScalarLog10(float x) { return ve::Log10Kernel(x); }

double veDoubleScalarSin(double x) { return ve::SinKernel(x); }
float veSingleScalarSin(float x) { return ve::SinKernel(x); }
double veDoubleScalarCos(double x) { return ve::CosKernel(x); }
float veSingleScalarCos(float x) { return ve::CosKernel(x); }
// The sine goes to the first pointer and the cosine to the second: x = 0 stores 0 and 1.
void veDoubleScalarSinCos(double x, double* s, double* c) { ve::SinCosKernel(x, s, c); }
void veSingleScalarSinCos(float x, float* s, float* c) { ve::SinCosKernel(x, s, c); }
double veDoubleScalarTan(double x) { return ve::TanKernel(x); }
float veSingleScalarTan(float x) { return ve::TanKernel(x); }
// Asin and Acos take arguments from -1 to 1, so a ratio that rounding pushes just past 1 gives
// NaN.
double veDoubleScalarAsin(double x) { return ve::AsinKernel(x); }
float veSingleScalarAsin(float x) { return ve::AsinKernel(x); }
double veDoubleScalarAcos(double x) { return ve::AcosKernel(x); }
float veSingleScalarAcos(float x) { return ve::AcosKernel(x); }
double veDoubleScalarAtan(double x) { return ve::AtanKernel(x); }
float veSingleScalarAtan(float x) { return ve::AtanKernel(x); }
// y comes first: (1, 0) gives pi / 2, and swapped operands would give 0. std::atan2 gives pi for
// (+0, -0), where this kernel gives +0.
double veDoubleScalarAtan2(double y, double x) { return ve::Atan2Kernel(y, x); }
float veSingleScalarAtan2(float y, float x) { return ve::Atan2Kernel(y, x); }

double veDoubleScalarSinh(double x) { return ve::SinhKernel(x); }
float veSingleScalarSinh(float x) { return ve::SinhKernel(x); }
double veDoubleScalarCosh(double x) { return ve::CoshKernel(x); }
float veSingleScalarCosh(float x) { return ve::CoshKernel(x); }
double veDoubleScalarTanh(double x) { return ve::TanhKernel(x); }
float veSingleScalarTanh(float x) { return ve::TanhKernel(x); }
// Asinh takes every real number, Acosh only those from 1 up: Acosh(0.5) is NaN.
double veDoubleScalarAsinh(double x) { return ve::AsinhKernel(x); }
float veSingleScalarAsinh(float x) { return ve::AsinhKernel(x); }
double veDoubleScalarAcosh(double x) { return ve::AcoshKernel(x); }
float veSingleScalarAcosh(float x) { return ve::AcoshKernel(x); }
// Beyond -1 and 1 there is no real result, so Atanh(2) is NaN.
double veDoubleScalarAtanh(double x) { return ve::AtanhKernel(x); }
float veSingleScalarAtanh(float x) { return ve::AtanhKernel(x); }

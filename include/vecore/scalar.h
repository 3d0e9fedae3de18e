/* Operations on single values, callable from C.
 *
 * Every function is pure and thread-safe. An argument outside a real function's domain gives a NaN; there is
 * no errno. The veSingle functions compute in float. */
#ifndef VECORE_SCALAR_H
#define VECORE_SCALAR_H

#include <stdbool.h>
#include <stdint.h>

#include "vecore/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Real values */

/* Classification. */
VE_EXPORT bool veDoubleScalarIsFinite(double x);
VE_EXPORT bool veSingleScalarIsFinite(float x);
VE_EXPORT bool veDoubleScalarIsInf(double x);
VE_EXPORT bool veSingleScalarIsInf(float x);
VE_EXPORT bool veDoubleScalarIsNaN(double x);
VE_EXPORT bool veSingleScalarIsNaN(float x);

/* Abs clears the sign of a NaN too. Sign is -1, +1, +0 for either zero, or NaN. */
VE_EXPORT double veDoubleScalarAbs(double x);
VE_EXPORT float veSingleScalarAbs(float x);
VE_EXPORT double veDoubleScalarSign(double x);
VE_EXPORT float veSingleScalarSign(float x);

/* Fix rounds toward zero; Round to nearest, halves away from zero. The sign of a zero is kept. */
VE_EXPORT double veDoubleScalarCeil(double x);
VE_EXPORT float veSingleScalarCeil(float x);
VE_EXPORT double veDoubleScalarFloor(double x);
VE_EXPORT float veSingleScalarFloor(float x);
VE_EXPORT double veDoubleScalarFix(double x);
VE_EXPORT float veSingleScalarFix(float x);
VE_EXPORT double veDoubleScalarRound(double x);
VE_EXPORT float veSingleScalarRound(float x);

/* m with x = m * 2^*exponent and 0.5 <= |m| < 1; zeros, infinities and NaNs give x and the exponent 0. */
VE_EXPORT double veDoubleScalarFrexp(double x, int* exponent);
VE_EXPORT float veSingleScalarFrexp(float x, int* exponent);

/* a wins a tie; a NaN loses to a number. */
VE_EXPORT double veDoubleScalarMax(double a, double b);
VE_EXPORT float veSingleScalarMax(float a, float b);
VE_EXPORT double veDoubleScalarMin(double a, double b);
VE_EXPORT float veSingleScalarMin(float a, float b);

/* The remainder with the sign of b (Mod) or of a (Rem); +0 when b is not a whole number and a / b is within
 * round-off of one. Mod(a, 0) is a; Rem(a, 0) and infinite operands give NaN. */
VE_EXPORT double veDoubleScalarMod(double a, double b);
VE_EXPORT float veSingleScalarMod(float a, float b);
VE_EXPORT double veDoubleScalarRem(double a, double b);
VE_EXPORT float veSingleScalarRem(float a, float b);

/* Sqrt(-0) is +0. Power(NaN, 0), Power(+-1, +-Inf) and Hypot(Inf, NaN) are NaN. */
VE_EXPORT double veDoubleScalarSqrt(double x);
VE_EXPORT float veSingleScalarSqrt(float x);
VE_EXPORT double veDoubleScalarPower(double a, double b);
VE_EXPORT float veSingleScalarPower(float a, float b);
VE_EXPORT double veDoubleScalarHypot(double x, double y);
VE_EXPORT float veSingleScalarHypot(float x, float y);

/* Exponential and logarithms. */
VE_EXPORT double veDoubleScalarExp(double x);
VE_EXPORT float veSingleScalarExp(float x);
VE_EXPORT double veDoubleScalarLog(double x);
VE_EXPORT float veSingleScalarLog(float x);
VE_EXPORT double veDoubleScalarLog10(double x);
VE_EXPORT float veSingleScalarLog10(float x);

/* Circular functions in radians, and their inverses. Atan2 of two zeros is +0. */
VE_EXPORT double veDoubleScalarSin(double x);
VE_EXPORT float veSingleScalarSin(float x);
VE_EXPORT double veDoubleScalarCos(double x);
VE_EXPORT float veSingleScalarCos(float x);
VE_EXPORT void veDoubleScalarSinCos(double x, double* s, double* c);
VE_EXPORT void veSingleScalarSinCos(float x, float* s, float* c);
VE_EXPORT double veDoubleScalarTan(double x);
VE_EXPORT float veSingleScalarTan(float x);
VE_EXPORT double veDoubleScalarAsin(double x);
VE_EXPORT float veSingleScalarAsin(float x);
VE_EXPORT double veDoubleScalarAcos(double x);
VE_EXPORT float veSingleScalarAcos(float x);
VE_EXPORT double veDoubleScalarAtan(double x);
VE_EXPORT float veSingleScalarAtan(float x);
VE_EXPORT double veDoubleScalarAtan2(double y, double x);
VE_EXPORT float veSingleScalarAtan2(float y, float x);

/* Hyperbolic functions and their inverses. */
VE_EXPORT double veDoubleScalarSinh(double x);
VE_EXPORT float veSingleScalarSinh(float x);
VE_EXPORT double veDoubleScalarCosh(double x);
VE_EXPORT float veSingleScalarCosh(float x);
VE_EXPORT double veDoubleScalarTanh(double x);
VE_EXPORT float veSingleScalarTanh(float x);
VE_EXPORT double veDoubleScalarAsinh(double x);
VE_EXPORT float veSingleScalarAsinh(float x);
VE_EXPORT double veDoubleScalarAcosh(double x);
VE_EXPORT float veSingleScalarAcosh(float x);
VE_EXPORT double veDoubleScalarAtanh(double x);
VE_EXPORT float veSingleScalarAtanh(float x);

/* ---- Complex values
 *
 * Results go through the leading pointers, which must be distinct. A real argument inside the real function's
 * domain gives the real function's result and the imaginary part +0. */

/* Finite when both parts are; infinite or NaN when either is. */
VE_EXPORT bool veDoubleComplexScalarIsFinite(double re, double im);
VE_EXPORT bool veSingleComplexScalarIsFinite(float re, float im);
VE_EXPORT bool veDoubleComplexScalarIsInf(double re, double im);
VE_EXPORT bool veSingleComplexScalarIsInf(float re, float im);
VE_EXPORT bool veDoubleComplexScalarIsNaN(double re, double im);
VE_EXPORT bool veSingleComplexScalarIsNaN(float re, float im);

/* |z|, hypot(|a|, |b|) and z / |z|. */
VE_EXPORT double veDoubleComplexScalarAbs(double re, double im);
VE_EXPORT float veSingleComplexScalarAbs(float re, float im);
VE_EXPORT double veDoubleComplexScalarHypot(double aRe, double aIm, double bRe, double bIm);
VE_EXPORT float veSingleComplexScalarHypot(float aRe, float aIm, float bRe, float bIm);
VE_EXPORT void veDoubleComplexScalarSign(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarSign(float* outRe, float* outIm, float re, float im);

/* Log(-1, -0) is (0, -pi), but Sqrt(-4, -0) is (-0, 2). */
VE_EXPORT void veDoubleComplexScalarExp(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarExp(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarLog(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarLog(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarSqrt(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarSqrt(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarPower(double* outRe, double* outIm, double aRe, double aIm, double bRe,
                                          double bIm);
VE_EXPORT void veSingleComplexScalarPower(float* outRe, float* outIm, float aRe, float aIm, float bRe,
                                          float bIm);

/* Circular functions and their inverses. */
VE_EXPORT void veDoubleComplexScalarSin(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarSin(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarCos(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarCos(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarSinCos(double* sinRe, double* sinIm, double* cosRe, double* cosIm,
                                           double re, double im);
VE_EXPORT void veSingleComplexScalarSinCos(float* sinRe, float* sinIm, float* cosRe, float* cosIm, float re,
                                           float im);
VE_EXPORT void veDoubleComplexScalarTan(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarTan(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarAsin(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarAsin(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarAcos(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarAcos(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarAtan(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarAtan(float* outRe, float* outIm, float re, float im);

/* Hyperbolic functions and their inverses. */
VE_EXPORT void veDoubleComplexScalarSinh(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarSinh(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarCosh(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarCosh(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarTanh(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarTanh(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarAsinh(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarAsinh(float* outRe, float* outIm, float re, float im);
VE_EXPORT void veDoubleComplexScalarAcosh(double* outRe, double* outIm, double re, double im);
VE_EXPORT void veSingleComplexScalarAcosh(float* outRe, float* outIm, float re, float im);

/* ---- Integers */

/* Saturates: the most negative value gives the largest. */
VE_EXPORT int8_t veIntScalarAbs_sint8(int8_t x);
VE_EXPORT uint8_t veIntScalarAbs_uint8(uint8_t x);
VE_EXPORT int16_t veIntScalarAbs_sint16(int16_t x);
VE_EXPORT uint16_t veIntScalarAbs_uint16(uint16_t x);
VE_EXPORT int32_t veIntScalarAbs_sint32(int32_t x);
VE_EXPORT uint32_t veIntScalarAbs_uint32(uint32_t x);

/* -1, 0 or 1. */
VE_EXPORT int8_t veIntScalarSign_sint8(int8_t x);
VE_EXPORT uint8_t veIntScalarSign_uint8(uint8_t x);
VE_EXPORT int16_t veIntScalarSign_sint16(int16_t x);
VE_EXPORT uint16_t veIntScalarSign_uint16(uint16_t x);
VE_EXPORT int32_t veIntScalarSign_sint32(int32_t x);
VE_EXPORT uint32_t veIntScalarSign_uint32(uint32_t x);

/* The larger and the smaller operand. */
VE_EXPORT int8_t veIntScalarMax_sint8(int8_t a, int8_t b);
VE_EXPORT uint8_t veIntScalarMax_uint8(uint8_t a, uint8_t b);
VE_EXPORT int16_t veIntScalarMax_sint16(int16_t a, int16_t b);
VE_EXPORT uint16_t veIntScalarMax_uint16(uint16_t a, uint16_t b);
VE_EXPORT int32_t veIntScalarMax_sint32(int32_t a, int32_t b);
VE_EXPORT uint32_t veIntScalarMax_uint32(uint32_t a, uint32_t b);
VE_EXPORT int8_t veIntScalarMin_sint8(int8_t a, int8_t b);
VE_EXPORT uint8_t veIntScalarMin_uint8(uint8_t a, uint8_t b);
VE_EXPORT int16_t veIntScalarMin_sint16(int16_t a, int16_t b);
VE_EXPORT uint16_t veIntScalarMin_uint16(uint16_t a, uint16_t b);
VE_EXPORT int32_t veIntScalarMin_sint32(int32_t a, int32_t b);
VE_EXPORT uint32_t veIntScalarMin_uint32(uint32_t a, uint32_t b);

/* The remainder with the sign of b; a when b is 0. */
VE_EXPORT int8_t veIntScalarMod_sint8(int8_t a, int8_t b);
VE_EXPORT uint8_t veIntScalarMod_uint8(uint8_t a, uint8_t b);
VE_EXPORT int16_t veIntScalarMod_sint16(int16_t a, int16_t b);
VE_EXPORT uint16_t veIntScalarMod_uint16(uint16_t a, uint16_t b);
VE_EXPORT int32_t veIntScalarMod_sint32(int32_t a, int32_t b);
VE_EXPORT uint32_t veIntScalarMod_uint32(uint32_t a, uint32_t b);

/* The remainder with the sign of a; 0 when b is 0. */
VE_EXPORT int8_t veIntScalarRem_sint8(int8_t a, int8_t b);
VE_EXPORT uint8_t veIntScalarRem_uint8(uint8_t a, uint8_t b);
VE_EXPORT int16_t veIntScalarRem_sint16(int16_t a, int16_t b);
VE_EXPORT uint16_t veIntScalarRem_uint16(uint16_t a, uint16_t b);
VE_EXPORT int32_t veIntScalarRem_sint32(int32_t a, int32_t b);
VE_EXPORT uint32_t veIntScalarRem_uint32(uint32_t a, uint32_t b);

#ifdef __cplusplus
}
#endif

#endif

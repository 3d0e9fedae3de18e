// Right division, remainder and floored modulo of integer arrays of one type T: signed char, unsigned char,
// short, unsigned short, int, unsigned int, long long and unsigned long long; a call with another T, long and
// unsigned long among them (int64_t is long on x86-64: spell it long long), fails to compile, naming these
// (exported_types.h).
//
// Layout as in int_arith.h: element i of an array is at i * stride, a stride of 0 repeats element 0, n = 0
// touches no memory, and the output may be an operand itself (same pointer, same non-zero stride). a is the
// dividend and b the divisor. No pair is an error and nothing traps: a zero divisor and MIN / -1 have fixed
// results. The 8- to 32-bit forms divide in SSE2 floating-point lanes; they need the SSE floating-point
// exceptions masked (the processor's default), neither read nor change MXCSR, may leave its status flags set,
// and give the same results in every rounding mode.
#ifndef VECORE_INT_DIVPOW_H
#define VECORE_INT_DIVPOW_H

#include "vecore/export.h"
#include "vecore/exported_types.h"

namespace ve {

// a / b rounded to the nearest integer, halves away from zero (unsigned: up). b = 0 gives MAX for a > 0, MIN
// for a < 0 and 0 for a = 0; MIN / -1 gives MAX.
template <class T>
VE_EXPORT void IntVectorRdivide(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                                unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRdivide, T*, T*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

// a - trunc(a / b) * b, 0 or of the sign of a. b = 0 and b = -1 give 0.
template <class T>
VE_EXPORT void IntVectorRem(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRem, T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

// a - floor(a / b) * b, 0 or of the sign of b. b = 0 gives a; b = 1 and b = -1 give 0.
template <class T>
VE_EXPORT void IntVectorMod(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorMod, T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

// ---- With a double operand: the divisor (T*, T*, double*) or the dividend (T*, double*, T*)
//
// The exact quotient, truncated remainder or floored modulo of the integer and the double, rounded half away
// from zero and clamped to [MIN, MAX] of T; NaN gives 0. From 8 to 32 bits it is computed in double: Rem and
// Mod by a finite divisor that is not a whole number give 0 where a / b lies within 2^-52 |a / b| of a whole
// number (Mod of int8 11 by 2.2 is 0), and Rdivide by a zero divisor goes by the sign of the infinity a / b,
// so the sign of the zero counts (int8 5 by -0.0 gives -128, uint8 5 by -0.0 gives 0). 64-bit results are
// exact, with no tolerance (Mod of int64 11 by 2.2 is 2), and a zero double divisor of either sign counts as
// +0 (int64 5 by -0.0 gives MAX, uint64 5 by -0.0 gives 2^64 - 1). A zero divisor gives 0 in Rem and the
// dividend, rounded and clamped, in Mod; otherwise an infinite or NaN operand gives 0 in Rem and Mod, and in
// Rdivide a NaN gives 0 and an infinite divisor 0. A broadcast double that is a whole number of T other than
// -0.0 runs the same-type form, with the same results.

template <class T>
VE_EXPORT void IntVectorRdivide(T* out, T* a, double* b, unsigned int outStride, unsigned int aStride,
                                unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRdivide, T*, T*, double*, unsigned int, unsigned int, unsigned int,
                      unsigned int);
template <class T>
VE_EXPORT void IntVectorRdivide(T* out, double* a, T* b, unsigned int outStride, unsigned int aStride,
                                unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRdivide, T*, double*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

template <class T>
VE_EXPORT void IntVectorRem(T* out, T* a, double* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRem, T*, T*, double*, unsigned int, unsigned int, unsigned int,
                      unsigned int);
template <class T>
VE_EXPORT void IntVectorRem(T* out, double* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorRem, T*, double*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

template <class T>
VE_EXPORT void IntVectorMod(T* out, T* a, double* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorMod, T*, T*, double*, unsigned int, unsigned int, unsigned int,
                      unsigned int);
template <class T>
VE_EXPORT void IntVectorMod(T* out, double* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorMod, T*, double*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

}  // namespace ve

#endif

// Right division, remainder and floored modulo of integer arrays of one type T: signed char, unsigned char,
// short, unsigned short, int, unsigned int, long long and unsigned long long.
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

namespace ve {

// a / b rounded to the nearest integer, halves away from zero (unsigned: up). b = 0 gives MAX for a > 0, MIN
// for a < 0 and 0 for a = 0; MIN / -1 gives MAX.
template <class T>
VE_EXPORT void IntVectorRdivide(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                                unsigned int bStride, unsigned int n);

// a - trunc(a / b) * b, 0 or of the sign of a. b = 0 and b = -1 give 0.
template <class T>
VE_EXPORT void IntVectorRem(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);

// a - floor(a / b) * b, 0 or of the sign of b. b = 0 gives a; b = 1 and b = -1 give 0.
template <class T>
VE_EXPORT void IntVectorMod(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                            unsigned int bStride, unsigned int n);

}  // namespace ve

#endif

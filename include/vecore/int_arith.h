// Element-wise operations on integer arrays of one type T: signed char, unsigned char, short,
// unsigned short, int, unsigned int, long long and unsigned long long, in both builds. A call with another T
// fails to compile, naming these (exported_types.h): long and unsigned long among them, so int64_t, which is
// long on x86-64 (LP64), is spelled long long.
//
// Layout. Element i of an array is at i * stride, for i below n. A stride of 0 repeats element 0; an output
// stride of 0 leaves the result of element n - 1 in element 0; n = 0 touches no memory. The output may be
// an operand itself (same pointer and the same non-zero stride); it should overlap the operands in no other
// way. The forms with an SSE2 path take arrays at any byte address; the element loops (the 64-bit forms
// other than the bitwise ones, unsigned Abs and unary minus, 32-bit Times, and the forms with a double
// operand unless a broadcast double takes the same-type form) want addresses on the element size.
#ifndef VECORE_INT_ARITH_H
#define VECORE_INT_ARITH_H

#include "vecore/export.h"
#include "vecore/exported_types.h"

#define VE_DECLARE_INT_THREE_ARRAYS(Name)                                               \
  template <class T>                                                                    \
  VE_EXPORT void Name(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride, \
                      unsigned int bStride, unsigned int n);                            \
  VE_GUARD_INTEGER_TYPE(void, Name, T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

// The forms of a family with a double array, as its second operand and as its first.
#define VE_DECLARE_INT_WITH_DOUBLE(Name)                                                                     \
  template <class T>                                                                                         \
  VE_EXPORT void Name(T* out, T* a, double* b, unsigned int outStride, unsigned int aStride,                 \
                      unsigned int bStride, unsigned int n);                                                 \
  template <class T>                                                                                         \
  VE_EXPORT void Name(T* out, double* a, T* b, unsigned int outStride, unsigned int aStride,                 \
                      unsigned int bStride, unsigned int n);                                                 \
  VE_GUARD_INTEGER_TYPE(void, Name, T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int) \
  VE_GUARD_INTEGER_TYPE(void, Name, T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_DECLARE_INT_ONE_ARRAY(Name)                                                               \
  template <class T>                                                                                 \
  VE_EXPORT void Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n); \
  VE_GUARD_INTEGER_TYPE(void, Name, T*, T*, unsigned int, unsigned int, unsigned int)

namespace ve {

// ---- Bitwise operations, on the bits of T

VE_DECLARE_INT_THREE_ARRAYS(IntVectorBitand);
VE_DECLARE_INT_THREE_ARRAYS(IntVectorBitor);
VE_DECLARE_INT_THREE_ARRAYS(IntVectorBitxor);

// Every bit of each element inverted, the sign bit included. There is no bit count; it never throws.
VE_DECLARE_INT_ONE_ARRAY(IntVectorBitcmp);

// ---- Saturating arithmetic: the exact result clamped to [MIN, MAX] of T, never wrapping

// a + b and a - b; unsigned a - b with b > a gives 0.
VE_DECLARE_INT_THREE_ARRAYS(IntVectorPlus);
VE_DECLARE_INT_THREE_ARRAYS(IntVectorMinus);

// a + b and a - b with a double array on either side: the sum or difference of each pair, rounded half away
// from zero and clamped; NaN gives 0. 8 to 32 bits add or subtract in double and round that, so a sum that
// is inexact in double may round differently from the exact one; 64 bits round the exact result. A
// broadcast double that is finite, in range and not a half is converted once and the same-type form adds it,
// which rounds the exact result there too.
VE_DECLARE_INT_WITH_DOUBLE(IntVectorPlus);
VE_DECLARE_INT_WITH_DOUBLE(IntVectorMinus);

// |x| and -x, with MIN giving MAX; unsigned: x itself and 0 (the input is not read for 0).
VE_DECLARE_INT_ONE_ARRAY(IntVectorAbs);
VE_DECLARE_INT_ONE_ARRAY(IntVectorUminus);

// -1, 0 or 1; unsigned: 0 or 1.
VE_DECLARE_INT_ONE_ARRAY(IntVectorSign);

// a * b. With a double: the product in double (the exact product for the 64-bit types), rounded to the
// nearest integer, halves away from zero, and clamped; a NaN product gives 0, and 0 times an infinity is 0.
VE_DECLARE_INT_THREE_ARRAYS(IntVectorTimes);
VE_DECLARE_INT_WITH_DOUBLE(IntVectorTimes);

// ---- Max and Min: one of the two operands, in the order of T

// The larger and the smaller element. With a double the two are compared exactly; a double that is chosen
// is rounded to the nearest integer, halves away from zero, and clamped; a NaN is never chosen, and on a
// tie the first operand is.
VE_DECLARE_INT_THREE_ARRAYS(IntVectorMax);
VE_DECLARE_INT_THREE_ARRAYS(IntVectorMin);
VE_DECLARE_INT_WITH_DOUBLE(IntVectorMax);
VE_DECLARE_INT_WITH_DOUBLE(IntVectorMin);

}  // namespace ve

#undef VE_DECLARE_INT_THREE_ARRAYS
#undef VE_DECLARE_INT_WITH_DOUBLE
#undef VE_DECLARE_INT_ONE_ARRAY

#endif

// Integer powers of arrays of one integer type T: signed char, unsigned char, short, unsigned short, int,
// unsigned int, long long and unsigned long long, with both operands of type T or one of them double. A call
// with another T, long and unsigned long among them (int64_t is long on x86-64: spell it long long), fails to
// compile, naming these (exported_types.h).
//
// Layout as in int_arith.h: element i of an array is at i * stride, a stride of 0 repeats element 0, n = 0
// touches no memory and throws nothing, and the output may be an operand of its own type (same pointer, same
// non-zero stride). a holds the bases, b the exponents. Arrays of unsigned char and unsigned short may sit at
// any byte address; the other forms want addresses on the element size.
//
// Results are the power saturated to [MIN, MAX] of T, never wrapping; 0 to the 0 is 1. The 8- to 32-bit
// types and every form with an integer base give the exact power clamped. A double base is raised in double,
// by the power kernel (8 to 32 bits) or by square-and-multiply (64 bits), and rounded to T with halves away
// from zero, NaN giving 0. So for 64 bits a broadcast whole-number base (converted once to T) and the same
// value in a base array can differ above 2^53: 3.0 to the 39 gives 4052555153018976267 from a broadcast base
// and 4052555153018976256 from an array.
//
// Errors: ve::scalarPowerError (exceptions.h) for a negative exponent of a signed type, and for a double
// exponent that is negative (-Inf included), NaN or not a whole number. Elements before the first bad
// exponent are written; it and the later ones are left as they were. A broadcast integer exponent, and a
// broadcast double exponent that is a whole number of T, is tested before any element is read or written.
// A double exponent of +Inf, -0.0 or any size is allowed: from 2^63 on (uint64: 2^64) and for +Inf the base 0
// gives 0, the bases 1 and -1 give 1 (every such double is even) or 0 for +Inf, and every other base MAX.
// With the 8- to 32-bit types 1 and -1 to +Inf give 0 too.
#ifndef VECORE_INT_POWER_H
#define VECORE_INT_POWER_H

#include "vecore/exceptions.h"
#include "vecore/export.h"
#include "vecore/exported_types.h"

namespace ve {

// a^b, both of type T.
template <class T>
VE_EXPORT void IntVectorPower(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride,
                              unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorPower, T*, T*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

// a^b for a double exponent b.
template <class T>
VE_EXPORT void IntVectorPower(T* out, T* a, double* b, unsigned int outStride, unsigned int aStride,
                              unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorPower, T*, T*, double*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

// a^b for a double base a.
template <class T>
VE_EXPORT void IntVectorPower(T* out, double* a, T* b, unsigned int outStride, unsigned int aStride,
                              unsigned int bStride, unsigned int n);
VE_GUARD_INTEGER_TYPE(void, IntVectorPower, T*, double*, T*, unsigned int, unsigned int, unsigned int,
                      unsigned int);

}  // namespace ve

#endif

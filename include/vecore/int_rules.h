// The exact results of a 64-bit integer and a double, on which the int64 and uint64 operations with a double
// operand are built.
//
// A double holds no more than 53 bits, so these compute from the double's significand and exponent in 64- and
// 128-bit integer arithmetic: the true real result of the two operands, rounded once and saturated. Except
// for the signed plus, they take magnitudes and round halves up; a signed caller applies the sign itself.
// None reports an error: special values, zero divisors and overflow give the results listed.
#ifndef VECORE_INT_RULES_H
#define VECORE_INT_RULES_H

#include "vecore/export.h"

namespace ve {

// a + d rounded half away from zero and clamped to the type. NaN gives 0; +-Inf give MAX and MIN (0 for the
// unsigned form).
VE_EXPORT long long IntPlusFtorIMPL(long long a, double d);
VE_EXPORT unsigned long long IntPlusFtorIMPL(unsigned long long a, double d);

// a * d rounded half up, at most 2^64 - 1. NaN, d <= 0 and a = 0 give 0; +Inf gives 2^64 - 1 for a != 0.
VE_EXPORT unsigned long long IntTimesFtorIMPL(unsigned long long a, double d);

// d / b and a / d, rounded half up, at most 2^64 - 1. A zero divisor gives 2^64 - 1 for a positive dividend
// and 0 for a zero one, -0.0 counting as zero; NaN, a negative double and an infinite divisor give 0, and
// +Inf / b gives 2^64 - 1.
VE_EXPORT unsigned long long IntRdivideFtorIMPL(double d, unsigned long long b);
VE_EXPORT unsigned long long IntRdivideFtorIMPL(unsigned long long a, double d);

// The remainder r of d / b, for finite d >= 0 and b != 0, rounded half up: a result in [0, b].
VE_EXPORT unsigned long long IntRemModFtorIMPL(double d, unsigned long long b);

// The remainder r of a / d, for finite d > 0, rounded half up; with complement (and a != 0), d - r rounded
// half up instead, at most 2^64 - 1, and 0 when r is 0.
VE_EXPORT unsigned long long IntRemModFtorIMPL(unsigned long long a, double d, bool complement);

}  // namespace ve

#endif

// Element-wise operations on two float or double arrays.
//
// Types. Every template is exported for four combinations <T, A, B> of result, first and second operand:
// <float, float, float>, <float, float, double>, <float, double, float> and <double, double, double>. With a
// double operand an element is computed wholly in double and rounded once to T.
// A call with another combination fails to compile, naming these four (exported_types.h).
//
// Layout. Element i of an array is at i * stride, for i below n. A stride of 0 repeats element 0; n = 0
// touches no memory. The output may be an operand itself (same pointer, type and stride); it should overlap
// the operands in no other way. Operands are never written.
#ifndef VECORE_FLOAT_BINARY_H
#define VECORE_FLOAT_BINARY_H

#include "vecore/export.h"
#include "vecore/exported_types.h"

#define VE_DECLARE_THREE_ARRAYS(Name)                                                   \
  template <class T, class A, class B>                                                  \
  VE_EXPORT void Name(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride, \
                      unsigned int bStride, unsigned int n);                            \
  VE_GUARD_FLOAT_COMBINATION(void, Name, T*, A*, B*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_DECLARE_SPLIT(Name)                                                                            \
  template <class T, class A, class B>                                                                    \
  VE_EXPORT unsigned int Name(T* outRe, T* outIm, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride, \
                              unsigned int aStride, unsigned int bStride, unsigned int n);                \
  VE_GUARD_FLOAT_COMBINATION(unsigned int, Name, T*, T*, A*, A*, B*, B*, unsigned int, unsigned int,      \
                             unsigned int, unsigned int)

namespace ve {

// ---- Real forms

// One IEEE 754 operation per element.
VE_DECLARE_THREE_ARRAYS(Plus);
VE_DECLARE_THREE_ARRAYS(Minus);
VE_DECLARE_THREE_ARRAYS(Times);
VE_DECLARE_THREE_ARRAYS(Rdivide);

// a wins a tie, +0 against -0 included. A NaN loses to a number; two NaNs give a.
VE_DECLARE_THREE_ARRAYS(Max);
VE_DECLARE_THREE_ARRAYS(Min);

// a^b; NaN where no real power exists, and also for NaN^0, 1^NaN and (+-1)^(+-Inf).
VE_DECLARE_THREE_ARRAYS(Power);

// The remainder with the sign of b (Mod) or of a (Rem). It is +0 when b is not a whole number and a / b is
// within round-off of one: Mod(0.3, 0.1) is +0. Mod(a, 0) is a; Rem(a, 0) and infinite operands give NaN.
VE_DECLARE_THREE_ARRAYS(Mod);
VE_DECLARE_THREE_ARRAYS(Rem);

// The angle of the point (b, a) in radians or degrees; +0 for two zeros of any sign.
VE_DECLARE_THREE_ARRAYS(Atan2);
VE_DECLARE_THREE_ARRAYS(Atan2D);

// sqrt(a^2 + b^2) without undue overflow or underflow; NaN for a NaN operand, even beside an infinity.
VE_DECLARE_THREE_ARRAYS(Hypot);

// ---- Split-complex forms
//
// The real and the imaginary array of an operand share its stride. A null aIm or bIm makes that operand real:
// its imaginary parts are +0 and the complex rule still applies.

// These need outIm and at least one of aIm and bIm, and return 0. Max and Min copy one operand whole,
// ordering by magnitude first and by phase angle among equal parts.
VE_DECLARE_SPLIT(Plus);
VE_DECLARE_SPLIT(Minus);
VE_DECLARE_SPLIT(Times);
VE_DECLARE_SPLIT(Rdivide);
VE_DECLARE_SPLIT(Max);
VE_DECLARE_SPLIT(Min);

// With outIm: complex powers, and the result is 0; aIm and bIm may both be null.
// With outIm and aIm null: real powers of aRe and bRe, up to the first element that has none. The result is
// the number of elements left unwritten, that one included, so the caller can finish them in complex.
VE_DECLARE_SPLIT(Power);

// hypot(|a|, |b|) into a real array; aIm and bIm may both be null.
template <class T, class A, class B>
VE_EXPORT void Hypot(T* out, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride, unsigned int aStride,
                     unsigned int bStride, unsigned int n);
VE_GUARD_FLOAT_COMBINATION(void, Hypot, T*, A*, A*, B*, B*, unsigned int, unsigned int, unsigned int,
                           unsigned int);

// ---- Interleaved forms
//
// A complex array holds (real, imaginary) pairs, and its stride counts pairs.

// Complex operands, complex output.
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedTimes);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedRdivide);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedPower);

// Complex operands, real output.
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedHypot);

// Real operands, complex output. The imaginary part is +0 unless a power has no real value.
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedPowerRC);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedModRC);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedRemRC);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedAtan2RC);
VE_DECLARE_THREE_ARRAYS(ComplexInterleavedHypotRC);

}  // namespace ve

#undef VE_DECLARE_THREE_ARRAYS
#undef VE_DECLARE_SPLIT

#endif

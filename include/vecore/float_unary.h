// Element-wise operations on one float or double array.
//
// Types. Every template is exported for T = float and T = double; input and output have the same type and
// every element is computed in it.
//
// Layout. Element i of an array is at i * stride, for i below n. A stride of 0 repeats element 0 (an output
// of stride 0 ends up holding the last element written); n = 0 touches no memory. The output may be the
// input itself (same pointer and stride); it should overlap the input in no other way. Inputs are never
// written. Each element's inputs are read before its outputs are written.
//
// Forms, each in the order outputs, inputs, one stride per array, n:
// - real: (T* out, T* in, outStride, inStride, n).
// - split complex: (T* outRe, T* outIm, T* inRe, T* inIm, outStride, inStride, n); the two arrays of one
//   operand share its stride. It returns 0, unless stated otherwise. Where the real form has a domain exit,
//   a null outIm asks for the real form on inRe into outRe (inIm is not read) and returns its count, and a
//   null inIm with outIm given makes the input real: the complex rule of (inRe[i], +0). Other split forms
//   need all four pointers.
// - ComplexInterleaved...: (T* out, T* in, outStride, inStride, n) on (real, imaginary) pairs, whose strides
//   count pairs. The complex rule applies also where the imaginary part is zero.
// - ComplexInterleaved...RC: a real input and an output of pairs, whose imaginary parts are +0 where the
//   result is real.
//
// Domain exit. A real form that returns unsigned int computes the elements in index order and stops at the
// first input without a real result: that output element and all later ones keep their contents, and the
// result is the number of elements left, that one included, or 0 when all were computed. A NaN input never
// stops it.
#ifndef VECORE_FLOAT_UNARY_H
#define VECORE_FLOAT_UNARY_H

#include "vecore/export.h"

// The real form, or an interleaved or RC form: (out, in, outStride, inStride, n).
#define VE_DECLARE_TWO_ARRAYS(Result, Name) \
  template <class T>                        \
  VE_EXPORT Result Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n)

#define VE_DECLARE_UNARY_SPLIT(Name)                                                        \
  template <class T>                                                                        \
  VE_EXPORT unsigned int Name(T* outRe, T* outIm, T* inRe, T* inIm, unsigned int outStride, \
                              unsigned int inStride, unsigned int n)

namespace ve {}  // namespace ve

namespace ve {

// ---- Rounding: Ceil (toward +Inf), Floor (toward -Inf), Fix (toward zero) and Round (to nearest, halves
// away from zero), each value and each part of a complex value to a whole number. Exact: a result in (-1, 0)
// is -0, whole numbers, infinities and every |x| of at least 2^23 (float) or 2^52 (double) come back
// unchanged, a NaN gives a NaN. No RC forms.
VE_DECLARE_TWO_ARRAYS(void, Ceil);
VE_DECLARE_UNARY_SPLIT(Ceil);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedCeil);
VE_DECLARE_TWO_ARRAYS(void, Floor);
VE_DECLARE_UNARY_SPLIT(Floor);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedFloor);
VE_DECLARE_TWO_ARRAYS(void, Fix);
VE_DECLARE_UNARY_SPLIT(Fix);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedFix);
VE_DECLARE_TWO_ARRAYS(void, Round);
VE_DECLARE_UNARY_SPLIT(Round);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedRound);

// ---- Sign: -1 for x < 0, +1 for x > 0, +0 for either zero; the complex forms give z / |z|, and (sign of re,
// +0) when im is zero. A NaN gives a NaN: the input NaN, except where the real form runs its vector path,
// which gives the NaN with all bits set. That path serves an output of stride 1 at a 16-byte boundary with an
// input of stride 0, or of stride 1 at a 16-byte boundary, for all but the last n mod 4 (float) or n mod 2
// (double) elements.
VE_DECLARE_TWO_ARRAYS(void, Sign);
VE_DECLARE_UNARY_SPLIT(Sign);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSign);

// ---- Sqrt: the correctly rounded square root of x + 0 (-0 gives +0). Domain exit below 0. The complex
// forms give the principal root: (-4, +0) gives (+0, 2) and (-4, -0) gives (-0, 2).
VE_DECLARE_TWO_ARRAYS(unsigned int, Sqrt);
VE_DECLARE_UNARY_SPLIT(Sqrt);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSqrt);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSqrtRC);

// ---- Frexp: x = mantissa[i] * 2^exponent[i] exactly, with 0.5 <= |mantissa[i]| < 1 and the sign of x.
// Zeros, infinities and NaNs give themselves and the exponent 0. Each array has its own stride.
template <class T>
VE_EXPORT void Frexp(T* mantissa, int* exponent, T* in, unsigned int mantissaStride,
                     unsigned int exponentStride, unsigned int inStride, unsigned int n);

// ---- Pow2: 2^x, as Power(2, x): overflow gives +Inf, underflow +0, -Inf gives +0. The complex form raises
// (2, +0) to (re, im); an imaginary part of zero gives the real result and +0.
VE_DECLARE_TWO_ARRAYS(void, Pow2);
VE_DECLARE_UNARY_SPLIT(Pow2);

// ---- IsNaN, IsInf and IsFinite: one bool per element, for every element type T: signed char, unsigned
// char, short, unsigned short, int, unsigned int, float, double, long long, unsigned long long and bool. A
// complex element is a NaN or infinite when either part is, finite when both are. For the integer types and
// bool the answer is a constant (IsFinite true, the others false), and the input pointers are not read: they
// may be null. The interleaved forms take float and double pairs.
template <class T>
VE_EXPORT void IsNaN(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n);
template <class T>
VE_EXPORT void IsNaN(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                     unsigned int n);
template <class T>
VE_EXPORT void ComplexInterleavedIsNaN(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                       unsigned int n);
template <class T>
VE_EXPORT void IsInf(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n);
template <class T>
VE_EXPORT void IsInf(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                     unsigned int n);
template <class T>
VE_EXPORT void ComplexInterleavedIsInf(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                       unsigned int n);
template <class T>
VE_EXPORT void IsFinite(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n);
template <class T>
VE_EXPORT void IsFinite(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                        unsigned int n);
template <class T>
VE_EXPORT void ComplexInterleavedIsFinite(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                          unsigned int n);

}  // namespace ve

#undef VE_DECLARE_TWO_ARRAYS
#undef VE_DECLARE_UNARY_SPLIT

#endif

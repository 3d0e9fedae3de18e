// Element-wise operations on one float or double array.
//
// Types. Every template is exported for T = float and T = double; input and output have the same type and
// every element is computed in it. IsNaN, IsInf and IsFinite take integer and bool arrays too (below). A call
// with another type fails to compile, naming the exported ones (exported_types.h).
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
#include "vecore/exported_types.h"

// The real form, or an interleaved or RC form: (out, in, outStride, inStride, n).
#define VE_DECLARE_TWO_ARRAYS(Result, Name)                                                            \
  template <class T>                                                                                   \
  VE_EXPORT Result Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n); \
  VE_GUARD_FLOAT_TYPE(Result, Name, T*, T*, unsigned int, unsigned int, unsigned int)

#define VE_DECLARE_UNARY_SPLIT(Name)                                                        \
  template <class T>                                                                        \
  VE_EXPORT unsigned int Name(T* outRe, T* outIm, T* inRe, T* inIm, unsigned int outStride, \
                              unsigned int inStride, unsigned int n);                       \
  VE_GUARD_FLOAT_TYPE(unsigned int, Name, T*, T*, T*, T*, unsigned int, unsigned int, unsigned int)

namespace ve {

// ---- Sign bit and copies: exact, every bit but the sign kept, NaNs included

// |x|: the sign bit cleared.
VE_DECLARE_TWO_ARRAYS(void, Abs);
// The magnitude hypot(re, im) of complex input, into a real array whose stride is outStride. Split: both
// inputs are needed.
template <class T>
VE_EXPORT void Abs(T* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, unsigned int n);
VE_GUARD_FLOAT_TYPE(void, Abs, T*, T*, T*, unsigned int, unsigned int, unsigned int);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAbs);

// The conjugate: a real value copied; (re, 0 - im) for a complex one, so that both zeros give +0 and a NaN
// keeps its sign. RC: (x, +0).
VE_DECLARE_TWO_ARRAYS(void, Conj);
VE_DECLARE_UNARY_SPLIT(Conj);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedConj);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedConjRC);

// -x: the sign bit of each part inverted, zeros and NaNs too.
VE_DECLARE_TWO_ARRAYS(void, Uminus);
VE_DECLARE_UNARY_SPLIT(Uminus);

// +x: each part copied.
VE_DECLARE_TWO_ARRAYS(void, Uplus);
VE_DECLARE_UNARY_SPLIT(Uplus);

// ---- Exponentials and logarithms, by the library's kernels

// e^x and e^x - 1; complex: e^z and e^z - 1. RC: (e^x, +0).
VE_DECLARE_TWO_ARRAYS(void, Exp);
VE_DECLARE_UNARY_SPLIT(Exp);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedExp);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedExpRC);
VE_DECLARE_TWO_ARRAYS(void, Expm1);
VE_DECLARE_UNARY_SPLIT(Expm1);

// The natural, base-10 and base-2 logarithms, with a domain exit at x < 0: either zero gives -Inf. Complex:
// the principal value, imaginary part in [-pi, pi] (divided by ln 10 or ln 2); on the negative real axis its
// sign is that of the zero imaginary part. RC: the complex logarithm of (x, +0).
VE_DECLARE_TWO_ARRAYS(unsigned int, Log);
VE_DECLARE_UNARY_SPLIT(Log);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedLog);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedLogRC);
VE_DECLARE_TWO_ARRAYS(unsigned int, Log10);
VE_DECLARE_UNARY_SPLIT(Log10);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedLog10);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedLog10RC);
VE_DECLARE_TWO_ARRAYS(unsigned int, Log2);
VE_DECLARE_UNARY_SPLIT(Log2);

// log(1 + x) without forming 1 + x, with a domain exit at x < -1: -1 gives -Inf. Complex: log(1 + z).
VE_DECLARE_TWO_ARRAYS(unsigned int, Log1p);
VE_DECLARE_UNARY_SPLIT(Log1p);

// ---- Circular functions of radians, by the library's kernels: any finite argument is reduced correctly

// Real: +-Inf and NaN give the library NaN. Complex: a zero imaginary part gives the real result and +0.
// RC: (the real result, +0).
VE_DECLARE_TWO_ARRAYS(void, Cos);
VE_DECLARE_UNARY_SPLIT(Cos);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedCos);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedCosRC);
VE_DECLARE_TWO_ARRAYS(void, Sin);
VE_DECLARE_UNARY_SPLIT(Sin);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSin);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSinRC);
VE_DECLARE_TWO_ARRAYS(void, Tan);
VE_DECLARE_UNARY_SPLIT(Tan);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedTan);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedTanRC);

// The bits of Sin and Cos at once, into two outputs with a stride each. sinStride steps both parts of the
// sine, cosStride both parts of the cosine.
template <class T>
VE_EXPORT void SinCos(T* sinOut, T* cosOut, T* in, unsigned int sinStride, unsigned int cosStride,
                      unsigned int inStride, unsigned int n);
VE_GUARD_FLOAT_TYPE(void, SinCos, T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT unsigned int SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T* inRe, T* inIm,
                              unsigned int sinStride, unsigned int cosStride, unsigned int inStride,
                              unsigned int n);
VE_GUARD_FLOAT_TYPE(unsigned int, SinCos, T*, T*, T*, T*, T*, T*, unsigned int, unsigned int, unsigned int,
                    unsigned int);
template <class T>
VE_EXPORT void ComplexInterleavedSinCos(T* sinOut, T* cosOut, T* in, unsigned int sinStride,
                                        unsigned int cosStride, unsigned int inStride, unsigned int n);
VE_GUARD_FLOAT_TYPE(void, ComplexInterleavedSinCos, T*, T*, T*, unsigned int, unsigned int, unsigned int,
                    unsigned int);
// The complex rule of (x, +0): (sin x, +0) and (cos x, +0).
template <class T>
VE_EXPORT void ComplexInterleavedSinCosRC(T* sinOut, T* cosOut, T* in, unsigned int sinStride,
                                          unsigned int cosStride, unsigned int inStride, unsigned int n);
VE_GUARD_FLOAT_TYPE(void, ComplexInterleavedSinCosRC, T*, T*, T*, unsigned int, unsigned int, unsigned int,
                    unsigned int);

}  // namespace ve

namespace ve {

// Inverse reciprocal functions: acot x = atan(1/x), acoth x = atanh(1/x), acsc x = asin(1/x),
// acsch x = asinh(1/x), asec x = acos(1/x), asech x = acosh(1/x), with 1/x rounded to T. The real forms of
// Acoth, Acsc and Asec stop at |x| < 1 (both zeros included), that of Asech at x < 0 or x > 1; Asech gives
// +Inf for -0 as for +0. The split forms of those four test their pointers; Acot and Acsch need all four.
// Where 1/z overflows (both parts of z below the smallest normal), the complex Acsc, Acsch, Asec and Asech
// keep their finite values, near ln(2/|z|) in one part.
VE_DECLARE_TWO_ARRAYS(void, Acot);
VE_DECLARE_UNARY_SPLIT(Acot);
VE_DECLARE_TWO_ARRAYS(unsigned int, Acoth);
VE_DECLARE_UNARY_SPLIT(Acoth);
VE_DECLARE_TWO_ARRAYS(unsigned int, Acsc);
VE_DECLARE_UNARY_SPLIT(Acsc);
VE_DECLARE_TWO_ARRAYS(void, Acsch);
VE_DECLARE_UNARY_SPLIT(Acsch);
VE_DECLARE_TWO_ARRAYS(unsigned int, Asec);
VE_DECLARE_UNARY_SPLIT(Asec);
VE_DECLARE_TWO_ARRAYS(unsigned int, Asech);
VE_DECLARE_UNARY_SPLIT(Asech);

// Reciprocal circular and hyperbolic functions: cot x = 1/tan x, coth x = 1/tanh x, csc x = 1/sin x,
// csch x = 1/sinh x, sec x = 1/cos x, sech x = 1/cosh x, one division of 1 by the function's value in T.
// No domain exit; the split forms need all four pointers and return 0.
VE_DECLARE_TWO_ARRAYS(void, Cot);
VE_DECLARE_UNARY_SPLIT(Cot);
VE_DECLARE_TWO_ARRAYS(void, Coth);
VE_DECLARE_UNARY_SPLIT(Coth);
VE_DECLARE_TWO_ARRAYS(void, Csc);
VE_DECLARE_UNARY_SPLIT(Csc);
VE_DECLARE_TWO_ARRAYS(void, Csch);
VE_DECLARE_UNARY_SPLIT(Csch);
VE_DECLARE_TWO_ARRAYS(void, Sec);
VE_DECLARE_UNARY_SPLIT(Sec);
VE_DECLARE_TWO_ARRAYS(void, Sech);
VE_DECLARE_UNARY_SPLIT(Sech);

}  // namespace ve

// ---- Hyperbolic functions and their inverses
//
// Complex values on the principal branches. Acosh leaves the real numbers below 1, Atanh beyond +-1, where
// it gives +-Inf at +-1 itself. The complex forms are cosh re cos im + i sinh re sin im and sinh re cos im +
// i cosh re sin im, tanh z, and the principal acosh, asinh and atanh; a zero imaginary part gives the real
// function and +0 wherever it has a real value. The RC forms of Acosh and Atanh give the complex value where
// the real one is missing, the other RC forms the real value and +0.
namespace ve {

VE_DECLARE_TWO_ARRAYS(void, Cosh);
VE_DECLARE_TWO_ARRAYS(void, Sinh);
VE_DECLARE_TWO_ARRAYS(void, Tanh);
VE_DECLARE_TWO_ARRAYS(unsigned int, Acosh);
VE_DECLARE_TWO_ARRAYS(void, Asinh);
VE_DECLARE_TWO_ARRAYS(unsigned int, Atanh);

VE_DECLARE_UNARY_SPLIT(Cosh);
VE_DECLARE_UNARY_SPLIT(Sinh);
VE_DECLARE_UNARY_SPLIT(Tanh);
VE_DECLARE_UNARY_SPLIT(Acosh);
VE_DECLARE_UNARY_SPLIT(Asinh);
VE_DECLARE_UNARY_SPLIT(Atanh);

VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedCosh);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSinh);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedTanh);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAcosh);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAsinh);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAtanh);

VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedCoshRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedSinhRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedTanhRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAcoshRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAsinhRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAtanhRC);

}  // namespace ve

// ---- Inverse circular functions
//
// Acos in [0, pi], Asin and Atan in [-pi/2, pi/2], and the principal complex values. Acos and Asin leave the
// real numbers beyond +-1; Atan of +-Inf is +-pi/2. A zero imaginary part gives the real function and +0
// wherever it has a real value. The RC forms of Acos and Asin give the complex value beyond +-1, that of Atan
// the real value and +0.
namespace ve {

VE_DECLARE_TWO_ARRAYS(unsigned int, Acos);
VE_DECLARE_TWO_ARRAYS(unsigned int, Asin);
VE_DECLARE_TWO_ARRAYS(void, Atan);

VE_DECLARE_UNARY_SPLIT(Acos);
VE_DECLARE_UNARY_SPLIT(Asin);
VE_DECLARE_UNARY_SPLIT(Atan);

VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAcos);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAsin);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAtan);

VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAcosRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAsinRC);
VE_DECLARE_TWO_ARRAYS(void, ComplexInterleavedAtanRC);

}  // namespace ve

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
VE_GUARD_FLOAT_TYPE(void, Frexp, T*, int*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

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
VE_GUARD_ELEMENT_TYPE(void, IsNaN, bool*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void IsNaN(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                     unsigned int n);
VE_GUARD_ELEMENT_TYPE(void, IsNaN, bool*, T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void ComplexInterleavedIsNaN(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                       unsigned int n);
VE_GUARD_FLOAT_TYPE(void, ComplexInterleavedIsNaN, bool*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void IsInf(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n);
VE_GUARD_ELEMENT_TYPE(void, IsInf, bool*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void IsInf(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                     unsigned int n);
VE_GUARD_ELEMENT_TYPE(void, IsInf, bool*, T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void ComplexInterleavedIsInf(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                       unsigned int n);
VE_GUARD_FLOAT_TYPE(void, ComplexInterleavedIsInf, bool*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void IsFinite(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n);
VE_GUARD_ELEMENT_TYPE(void, IsFinite, bool*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void IsFinite(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                        unsigned int n);
VE_GUARD_ELEMENT_TYPE(void, IsFinite, bool*, T*, T*, unsigned int, unsigned int, unsigned int);
template <class T>
VE_EXPORT void ComplexInterleavedIsFinite(bool* out, T* in, unsigned int outStride, unsigned int inStride,
                                          unsigned int n);
VE_GUARD_FLOAT_TYPE(void, ComplexInterleavedIsFinite, bool*, T*, unsigned int, unsigned int, unsigned int);

}  // namespace ve

// The split form of a function whose inputs are declared const.
#define VE_DECLARE_CONST_INPUT_SPLIT(Name)                                                              \
  template <class T>                                                                                    \
  VE_EXPORT unsigned int Name(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride, \
                              unsigned int inStride, unsigned int n);                                   \
  VE_GUARD_FLOAT_TYPE(unsigned int, Name, T*, T*, const T*, const T*, unsigned int, unsigned int,       \
                      unsigned int)

namespace ve {

// Circular functions of an angle in degrees: cosd, sind, tand and cotd x = 1/tand x, cscd x = 1/sind x,
// secd x = 1/cosd x, one division of 1 by the value in T. The angle is reduced exactly modulo 360, so that
// every multiple of 45 gives its exact value (0, +-1, +-Inf, or +-h with h = 1/sqrt(2) rounded below:
// 0x3FE6A09E667F3BCC, float 0x3F3504F3) and a huge angle keeps its remainder; only the rest beside the
// nearest multiple of 90 is converted to radians, as (pi * x) / 180. sind(-360) = -0, sind(180) = +0,
// tand(180) = -0, tand(90) = +Inf, cotd(90) = +0. Infinities and NaNs give the library NaN.
// The split forms compute cos, sin and tan of re + i im degrees (the hyperbolic functions of
// (pi * im) / 180) and their reciprocals; a zero im gives the real value and +0. Beside a finite im, an odd
// multiple of 90 gives the tangent its limit i / tanh((pi * im) / 180), the real part the zero of the sign of
// tand, and a zero cosd or sind times a cosh or sinh that overflows a zero, not NaN. No domain exit: the
// split forms read their inputs through const pointers, need all four pointers and return 0.
VE_DECLARE_TWO_ARRAYS(void, CosD);
VE_DECLARE_CONST_INPUT_SPLIT(CosD);
VE_DECLARE_TWO_ARRAYS(void, SinD);
VE_DECLARE_CONST_INPUT_SPLIT(SinD);
VE_DECLARE_TWO_ARRAYS(void, TanD);
VE_DECLARE_CONST_INPUT_SPLIT(TanD);
VE_DECLARE_TWO_ARRAYS(void, CotD);
VE_DECLARE_CONST_INPUT_SPLIT(CotD);
VE_DECLARE_TWO_ARRAYS(void, CscD);
VE_DECLARE_CONST_INPUT_SPLIT(CscD);
VE_DECLARE_TWO_ARRAYS(void, SecD);
VE_DECLARE_CONST_INPUT_SPLIT(SecD);

}  // namespace ve

// ---- Inverse circular functions in degrees
//
// AcosD, AsinD, AtanD, AcotD, AcscD and AsecD: the values of Acos, Asin, Atan, Acot, Acsc and Asec, each
// part v turned into degrees as (v * 180) / pi, the product rounded in T first. The radian values pi, pi/2
// and pi/4 give exactly 180, 90 and 45; no other value is moved to a whole number (AcosD(0.5) need not be
// 60). The real forms of AcosD and AsinD stop at |x| > 1, those of AcscD and AsecD at |x| < 1 (both zeros
// included), the tests made on x; their split forms test their pointers. AtanD and AcotD have no domain
// exit, and their split forms need all four pointers. The split forms of AtanD, AcotD, AcscD and AsecD take
// const inputs.
namespace ve {

VE_DECLARE_TWO_ARRAYS(unsigned int, AcosD);
VE_DECLARE_UNARY_SPLIT(AcosD);
VE_DECLARE_TWO_ARRAYS(unsigned int, AsinD);
VE_DECLARE_UNARY_SPLIT(AsinD);
VE_DECLARE_TWO_ARRAYS(void, AtanD);
VE_DECLARE_CONST_INPUT_SPLIT(AtanD);
VE_DECLARE_TWO_ARRAYS(void, AcotD);
VE_DECLARE_CONST_INPUT_SPLIT(AcotD);
VE_DECLARE_TWO_ARRAYS(unsigned int, AcscD);
VE_DECLARE_CONST_INPUT_SPLIT(AcscD);
VE_DECLARE_TWO_ARRAYS(unsigned int, AsecD);
VE_DECLARE_CONST_INPUT_SPLIT(AsecD);

}  // namespace ve

#undef VE_DECLARE_TWO_ARRAYS
#undef VE_DECLARE_UNARY_SPLIT
#undef VE_DECLARE_CONST_INPUT_SPLIT

#endif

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

// Inverse reciprocal functions: acot x = atan(1/x), acoth x = atanh(1/x), acsc x = asin(1/x),
// acsch x = asinh(1/x), asec x = acos(1/x), asech x = acosh(1/x), with 1/x rounded to T. The real forms of
// Acoth, Acsc and Asec stop at |x| < 1 (both zeros included), that of Asech at x < 0 or x > 1; Asech gives
// +Inf for -0 as for +0. The split forms of those four test their pointers; Acot and Acsch need all four.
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

#undef VE_DECLARE_TWO_ARRAYS
#undef VE_DECLARE_UNARY_SPLIT

#endif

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

// Circular functions of an angle in degrees: cosd, sind, tand and cotd x = 1/tand x, cscd x = 1/sind x,
// secd x = 1/cosd x, one division of 1 by the value in T. The angle is reduced exactly modulo 360, so that
// every multiple of 45 gives its exact value (0, +-1, +-Inf, or +-h with h = 1/sqrt(2) rounded below:
// 0x3FE6A09E667F3BCC, float 0x3F3504F3) and a huge angle keeps its remainder; only the rest beside the
// nearest multiple of 90 is converted to radians, as (pi * x) / 180. sind(-360) = -0, sind(180) = +0,
// tand(180) = -0, tand(90) = +Inf, cotd(90) = +0. Infinities and NaNs give the library NaN.
// The split forms compute cos, sin and tan of re + i im degrees (the hyperbolic functions of
// (pi * im) / 180) and their reciprocals; a zero im gives the real value and +0. No domain exit: the split
// forms read their inputs through const pointers, need all four pointers and return 0.
VE_DECLARE_TWO_ARRAYS(void, CosD);
template <class T>
VE_EXPORT unsigned int CosD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);
VE_DECLARE_TWO_ARRAYS(void, SinD);
template <class T>
VE_EXPORT unsigned int SinD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);
VE_DECLARE_TWO_ARRAYS(void, TanD);
template <class T>
VE_EXPORT unsigned int TanD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);
VE_DECLARE_TWO_ARRAYS(void, CotD);
template <class T>
VE_EXPORT unsigned int CotD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);
VE_DECLARE_TWO_ARRAYS(void, CscD);
template <class T>
VE_EXPORT unsigned int CscD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);
VE_DECLARE_TWO_ARRAYS(void, SecD);
template <class T>
VE_EXPORT unsigned int SecD(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride,
                            unsigned int inStride, unsigned int n);

}  // namespace ve

#undef VE_DECLARE_TWO_ARRAYS
#undef VE_DECLARE_UNARY_SPLIT

#endif

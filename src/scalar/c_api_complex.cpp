// The C functions on complex values: the kernels with their result pointers moved to the front.
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_inverse.h"
#include "scalar/complex_power.h"
#include "vecore/scalar.h"

// Two macros generate thin wrappers that leave the numerical work and the edge cases to the ve
// kernels. This inner one serves functions that turn one complex value into another; the outer one
// lists those and spells out the functions of a different shape, such as the predicates and
// SinCos. Name is pasted into both the exported name and the kernel's, so Exp needs a
// ve::ComplexExpKernel taking the operand parts first and the result pointers last. The pointers
// go through untested, and kernels such as ComplexExpKernel store to both.
#define VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Name) \
  void Prefix##Name(T* outRe, T* outIm, T re, T im) { ve::Complex##Name##Kernel(re, im, outRe, outIm); }

// IsFinite needs both parts finite, while one part is enough for IsInf, so (Inf, NaN) is both
// infinite and NaN. Hypot joins two complex lengths: (3, 4) and (0, 12) give 5 and 12, then 13.
// The backslashes splice the body into one line, so a line comment inside would swallow the rest.
#define VE_DEFINE_COMPLEX_API(Prefix, T)                                                           \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Acos)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Acosh)                                                     \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Asin)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Asinh)                                                     \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Atan)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Cos)                                                       \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Cosh)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Exp)                                                       \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Log)                                                       \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Sign)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Sin)                                                       \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Sinh)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Sqrt)                                                      \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Tan)                                                       \
  VE_DEFINE_COMPLEX_FUNCTION(Prefix, T, Tanh)                                                      \
  T Prefix##Abs(T re, T im) { return ve::HypotKernel(re, im); }                                    \
  T Prefix##Hypot(T aRe, T aIm, T bRe, T bIm) { return ve::ComplexPairHypot(aRe, aIm, bRe, bIm); } \
  bool Prefix##IsFinite(T re, T im) { return ve::IsFiniteValue(re) && ve::IsFiniteValue(im); }     \
  bool Prefix##IsInf(T re, T im) { return ve::IsInfValue(re) || ve::IsInfValue(im); }              \
  bool Prefix##IsNaN(T re, T im) { return ve::ComplexHasNaN(re, im); }                             \
  void Prefix##Power(T* outRe, T* outIm, T aRe, T aIm, T bRe, T bIm) {                             \
    ve::ComplexPowerKernel(aRe, aIm, bRe, bIm, outRe, outIm);                                      \
  }                                                                                                \
  void Prefix##SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T re, T im) {                        \
    ve::ComplexSinCosKernel(re, im, sinRe, sinIm, cosRe, cosIm);                                   \
  }

// The parameter type T selects the kernel's template argument by deduction. The included kernel
// headers only declare their templates, so every kernel named above must be instantiated for both
// types or linking fails.
VE_DEFINE_COMPLEX_API(veDoubleComplexScalar, double)
VE_DEFINE_COMPLEX_API(veSingleComplexScalar, float)

// The C functions on real values.
#include "scalar/circular.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"
#include "vecore/scalar.h"

// One macro writes the whole real API, each function a single forwarding call, so domain errors,
// NaN handling and rounding are decided in the ve functions. Not every target is named after its
// export: Abs goes to Fabs, Max and Min to SelectMax and SelectMin, and Mod and Rem to TolerantMod
// and TolerantRem. Results come back by value except in Frexp, which also passes on a pointer for
// the exponent, and in SinCos, which takes x before its two result pointers, whereas the complex
// SinCos puts the results first. Atan2 takes y before x.
#define VE_DEFINE_REAL_API(Prefix, T)                                          \
  T Prefix##Abs(T x) { return ve::Fabs(x); }                                   \
  T Prefix##Acos(T x) { return ve::AcosKernel(x); }                            \
  T Prefix##Acosh(T x) { return ve::AcoshKernel(x); }                          \
  T Prefix##Asin(T x) { return ve::AsinKernel(x); }                            \
  T Prefix##Asinh(T x) { return ve::AsinhKernel(x); }                          \
  T Prefix##Atan(T x) { return ve::AtanKernel(x); }                            \
  T Prefix##Atan2(T y, T x) { return ve::Atan2Kernel(y, x); }                  \
  T Prefix##Atanh(T x) { return ve::AtanhKernel(x); }                          \
  T Prefix##Ceil(T x) { return ve::CeilKernel(x); }                            \
  T Prefix##Cos(T x) { return ve::CosKernel(x); }                              \
  T Prefix##Cosh(T x) { return ve::CoshKernel(x); }                            \
  T Prefix##Exp(T x) { return ve::ExpKernel(x); }                              \
  T Prefix##Fix(T x) { return ve::FixKernel(x); }                              \
  T Prefix##Floor(T x) { return ve::FloorKernel(x); }                          \
  T Prefix##Frexp(T x, int* exponent) { return ve::FrexpKernel(x, exponent); } \
  T Prefix##Hypot(T x, T y) { return ve::HypotKernel(x, y); }                  \
  bool Prefix##IsFinite(T x) { return ve::IsFiniteValue(x); }                  \
  bool Prefix##IsInf(T x) { return ve::IsInfValue(x); }                        \
  bool Prefix##IsNaN(T x) { return ve::IsNaNValue(x); }                        \
  T Prefix##Log(T x) { return ve::LogKernel(x); }                              \
  T Prefix##Log10(T x) { return ve::Log10Kernel(x); }                          \
  T Prefix##Max(T a, T b) { return ve::SelectMax(a, b); }                      \
  T Prefix##Min(T a, T b) { return ve::SelectMin(a, b); }                      \
  T Prefix##Mod(T a, T b) { return ve::TolerantMod(a, b); }                    \
  T Prefix##Power(T a, T b) { return ve::PowerKernel(a, b); }                  \
  T Prefix##Rem(T a, T b) { return ve::TolerantRem(a, b); }                    \
  T Prefix##Round(T x) { return ve::RoundKernel(x); }                          \
  T Prefix##Sign(T x) { return ve::SignKernel(x); }                            \
  T Prefix##Sin(T x) { return ve::SinKernel(x); }                              \
  void Prefix##SinCos(T x, T* s, T* c) { ve::SinCosKernel(x, s, c); }          \
  T Prefix##Sinh(T x) { return ve::SinhKernel(x); }                            \
  T Prefix##Sqrt(T x) { return ve::SqrtKernel(x); }                            \
  T Prefix##Tan(T x) { return ve::TanKernel(x); }                              \
  T Prefix##Tanh(T x) { return ve::TanhKernel(x); }

// The prefix is pasted directly onto each name, giving veDoubleScalarAtan2 here and
// veSingleScalarAtan2 below. These definitions carry no linkage specifier, so C linkage has to
// come from an earlier declaration; a function added to the macro without one would get a C++ name
// that C callers cannot link to.
VE_DEFINE_REAL_API(veDoubleScalar, double)
VE_DEFINE_REAL_API(veSingleScalar, float)

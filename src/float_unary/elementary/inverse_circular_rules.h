// The element rules of Acos, Asin and Atan, shared by the radian and the degree forms.
#pragma once

#include "scalar/circular.h"
#include "scalar/complex_inverse.h"

namespace ve {

// The real results leave the real numbers beyond +-1; a NaN stays.
struct AcosRule {
  static auto Real(auto x) { return AcosKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAcosKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) > 1; }
};

struct AsinRule {
  static auto Real(auto x) { return AsinKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAsinKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) > 1; }
};

// atan z = -i atanh(i z): a zero im gives (atan re, +0), any other the turned complex atanh.
struct AtanRule {
  static auto Real(auto x) { return AtanKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAtanKernel(re, im, outRe, outIm); }
};

}  // namespace ve

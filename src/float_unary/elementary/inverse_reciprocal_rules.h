// The element rules of Acot, Acsc and Asec, shared by the radian and the degree forms: the inverse kernels at
// 1 / x, the division in T. The domain tests are made on x itself.
#pragma once

#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "scalar/circular.h"

namespace ve {

struct AcotRule {
  static auto Real(auto x) { return AtanKernel(1 / x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAcotKernel(re, im, outRe, outIm); }
};

struct AcscRule {
  static auto Real(auto x) { return AsinKernel(1 / x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAcscKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) < 1; }
};

struct AsecRule {
  static auto Real(auto x) { return AcosKernel(1 / x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexAsecKernel(re, im, outRe, outIm); }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) < 1; }
};

}  // namespace ve

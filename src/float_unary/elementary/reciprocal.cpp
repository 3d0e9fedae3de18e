// Cot, Coth, Csc, Csch, Sec and Sech: the real forms divide 1 by the forward kernel's value, the split forms
// take the complex reciprocal kernels. No domain exit; the split forms need all four pointers.
#include "float_unary/elementary/complex_reciprocal_kernels.h"
#include "float_unary/forms.h"
#include "scalar/circular.h"
#include "scalar/hyperbolic.h"

namespace ve {
namespace {

// 1 / tan x in both loops, never the cotangent that the tangent's reduction could give for odd quadrants:
// its bits differ.
struct CotRule {
  static auto Real(auto x) { return 1 / TanKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCotKernel(re, im, outRe, outIm); }
};

struct CothRule {
  static auto Real(auto x) { return 1 / TanhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCothKernel(re, im, outRe, outIm); }
};

struct CscRule {
  static auto Real(auto x) { return 1 / SinKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCscKernel(re, im, outRe, outIm); }
};

struct CschRule {
  static auto Real(auto x) { return 1 / SinhKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexCschKernel(re, im, outRe, outIm); }
};

struct SecRule {
  static auto Real(auto x) { return 1 / CosKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSecKernel(re, im, outRe, outIm); }
};

struct SechRule {
  static auto Real(auto x) { return 1 / CoshKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSechKernel(re, im, outRe, outIm); }
};

template <class T>
using CotFtor = MixedPrecisionAdapter<CotRule, T, T>;
template <class T>
using CothFtor = MixedPrecisionAdapter<CothRule, T, T>;
template <class T>
using CscFtor = MixedPrecisionAdapter<CscRule, T, T>;
template <class T>
using CschFtor = MixedPrecisionAdapter<CschRule, T, T>;
template <class T>
using SecFtor = MixedPrecisionAdapter<SecRule, T, T>;
template <class T>
using SechFtor = MixedPrecisionAdapter<SechRule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Cot, CotFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Cot, CotFtor);
VE_DEFINE_UNARY_REAL_FORM(Coth, CothFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Coth, CothFtor);
VE_DEFINE_UNARY_REAL_FORM(Csc, CscFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Csc, CscFtor);
VE_DEFINE_UNARY_REAL_FORM(Csch, CschFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Csch, CschFtor);
VE_DEFINE_UNARY_REAL_FORM(Sec, SecFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Sec, SecFtor);
VE_DEFINE_UNARY_REAL_FORM(Sech, SechFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Sech, SechFtor);

}  // namespace ve

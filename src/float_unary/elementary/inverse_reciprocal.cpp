// Acot, Acoth, Acsc, Acsch, Asec and Asech: the inverse kernels at 1 / x, the division in T. Acoth, Acsc,
// Asec and Asech stop their real forms where 1 / x has no real value; the test is made on x itself. The
// split forms take the complex inverse reciprocal kernels.
#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/elementary/inverse_reciprocal_rules.h"
#include "float_unary/forms.h"
#include "scalar/circular.h"
#include "scalar/hyperbolic.h"

namespace ve {
namespace {

struct AcothRule {
  static auto Real(auto x) { return AtanhKernel(1 / x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAcothKernel(re, im, outRe, outIm);
  }
  static bool LeavesRealDomain(auto x) { return ClearSign(x) < 1; }
};

struct AcschRule {
  static auto Real(auto x) { return AsinhKernel(1 / x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAcschKernel(re, im, outRe, outIm);
  }
};

// -0 passes the domain test as +0 does and gets its value, +Inf: 1 / -0 is -Inf, whose acosh is not real.
// Adding +0 turns -0 into +0 and keeps every other value; a signalling NaN comes out quiet, as the division
// would leave it. A select there became an x87 conditional move on i686.
struct AsechRule {
  static auto Real(auto x) { return AcoshKernel(1 / (x + decltype(x){0})); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAsechKernel(re, im, outRe, outIm);
  }
  static bool LeavesRealDomain(auto x) { return x < 0 || x > 1; }
};

template <class T>
using AcotFtor = MixedPrecisionAdapter<AcotRule, T, T>;
template <class T>
using AcothFtor = MixedPrecisionAdapter<AcothRule, T, T>;
template <class T>
using AcscFtor = MixedPrecisionAdapter<AcscRule, T, T>;
template <class T>
using AcschFtor = MixedPrecisionAdapter<AcschRule, T, T>;
template <class T>
using AsecFtor = MixedPrecisionAdapter<AsecRule, T, T>;
template <class T>
using AsechFtor = MixedPrecisionAdapter<AsechRule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Acot, AcotFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acot, AcotFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Acoth, AcothFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acoth, AcothFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Acsc, AcscFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acsc, AcscFtor);
VE_DEFINE_UNARY_REAL_FORM(Acsch, AcschFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acsch, AcschFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Asec, AsecFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Asec, AsecFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Asech, AsechFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Asech, AsechFtor);

}  // namespace ve

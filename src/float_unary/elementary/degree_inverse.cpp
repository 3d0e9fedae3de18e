// AcosD, AsinD, AtanD, AcotD, AcscD and AsecD: the radian rules of Acos ... Asec with each result v turned
// into degrees as (v * 180) / pi, the product rounded first. Nothing is forced to a whole number of degrees:
// acos 0.5 gives what its radian value gives. The domain tests are the radian forms', made on x itself.
#include "float_unary/elementary/complex_degree_inverse_kernels.h"
#include "float_unary/elementary/inverse_circular_rules.h"
#include "float_unary/elementary/inverse_reciprocal_rules.h"
#include "float_unary/forms.h"

namespace ve {
namespace {

// A radian rule with both parts of every result converted, and its domain test where it has one.
template <class Radians>
struct InDegrees {
  static auto Real(auto x) { return RadToDeg(Radians::Real(x)); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    Radians::Complex(re, im, outRe, outIm);
    *outRe = RadToDeg(*outRe);
    *outIm = RadToDeg(*outIm);
  }
  static bool LeavesRealDomain(auto x) requires requires { Radians::LeavesRealDomain(x); }
  { return Radians::LeavesRealDomain(x); }
};

using AcosDRule = InDegrees<AcosRule>;
using AsinDRule = InDegrees<AsinRule>;
using AcscDRule = InDegrees<AcscRule>;

// The complex kernels of these convert inside: the arctangent's imaginary part as a times -180.
struct AtanDRule : InDegrees<AtanRule> {
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAtanDKernel(re, im, outRe, outIm);
  }
};

struct AcotDRule : InDegrees<AcotRule> {
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAcotDKernel(re, im, outRe, outIm);
  }
};

struct AsecDRule : InDegrees<AsecRule> {
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    ComplexAsecDKernel(re, im, outRe, outIm);
  }
};

template <class T>
using AcosDFtor = MixedPrecisionAdapter<AcosDRule, T, T>;
template <class T>
using AsinDFtor = MixedPrecisionAdapter<AsinDRule, T, T>;
template <class T>
using AtanDFtor = MixedPrecisionAdapter<AtanDRule, T, T>;
template <class T>
using AcotDFtor = MixedPrecisionAdapter<AcotDRule, T, T>;
template <class T>
using AcscDFtor = MixedPrecisionAdapter<AcscDRule, T, T>;
template <class T>
using AsecDFtor = MixedPrecisionAdapter<AsecDRule, T, T>;

}  // namespace

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(AcosD, AcosDFtor);
VE_DEFINE_UNARY_SPLIT_FORM(AcosD, AcosDFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(AsinD, AsinDFtor);
VE_DEFINE_UNARY_SPLIT_FORM(AsinD, AsinDFtor);
VE_DEFINE_UNARY_REAL_FORM(AtanD, AtanDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(AtanD, AtanDFtor);
VE_DEFINE_UNARY_REAL_FORM(AcotD, AcotDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(AcotD, AcotDFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(AcscD, AcscDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(AcscD, AcscDFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(AsecD, AsecDFtor);
VE_DEFINE_CONST_INPUT_SPLIT_FORM(AsecD, AsecDFtor);

}  // namespace ve

// The inverse circular functions over arrays. Every value is one of the scalar kernels; the complex atan is
// the complex atanh of i z turned back by a right angle (in the kernel).
#include "float_unary/elementary/inverse_circular_rules.h"
#include "float_unary/forms.h"

namespace ve {
namespace {

template <class T>
using AcosFtor = MixedPrecisionAdapter<AcosRule, T, T>;
template <class T>
using AsinFtor = MixedPrecisionAdapter<AsinRule, T, T>;
template <class T>
using AtanFtor = MixedPrecisionAdapter<AtanRule, T, T>;

}  // namespace

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Acos, AcosFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Acos, AcosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcos, ComplexToComplex, AcosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAcosRC, RealToComplex, AcosFtor);

VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Asin, AsinFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Asin, AsinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsin, ComplexToComplex, AsinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAsinRC, RealToComplex, AsinFtor);

VE_DEFINE_UNARY_REAL_FORM(Atan, AtanFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Atan, AtanFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtan, ComplexToComplex, AtanFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedAtanRC, RealRuleToComplex, AtanFtor);

}  // namespace ve

// Mod and Rem: the exact remainder, or +0 where the quotient is a whole number but for round-off.
#include "float_binary/forms.h"
#include "scalar/remainder.h"

namespace ve {
namespace {

struct ModRule {
  static auto Real(auto a, auto b) { return TolerantMod(a, b); }
};

struct RemRule {
  static auto Real(auto a, auto b) { return TolerantRem(a, b); }
};

template <class T, class A, class B>
using ModFtor = MixedPrecisionAdapter<ModRule, T, A, B>;
template <class T, class A, class B>
using RemFtor = MixedPrecisionAdapter<RemRule, T, A, B>;

}  // namespace

VE_DEFINE_REAL_FORM(Mod, ModFtor);
VE_DEFINE_REAL_FORM(Rem, RemFtor);

VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedModRC, RealToComplex, ModFtor);
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedRemRC, RealToComplex, RemFtor);

}  // namespace ve

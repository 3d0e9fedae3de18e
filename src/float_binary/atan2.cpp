// Atan2 and Atan2D. The first operand is the ordinate.
#include "float_binary/forms.h"
#include "scalar/circular.h"

namespace ve {
namespace {

struct Atan2Rule {
  static auto Real(auto a, auto b) { return Atan2Kernel(a, b); }
};

struct Atan2DRule {
  // The conversion comes after the kernel, so a = 1 and b = 1 give about pi/4, then about 45.
  static auto Real(auto a, auto b) { return RadToDeg(Atan2Kernel(a, b)); }
};

template <class T, class A, class B>
using Atan2Ftor = MixedPrecisionAdapter<Atan2Rule, T, A, B>;
template <class T, class A, class B>
using Atan2DFtor = MixedPrecisionAdapter<Atan2DRule, T, A, B>;

}  // namespace

VE_DEFINE_REAL_FORM(Atan2, Atan2Ftor);
VE_DEFINE_REAL_FORM(Atan2D, Atan2DFtor);

// Operand strides count values but outStride counts pairs: with unit strides, element 3 reads a[3]
// and writes out[6] and out[7].
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedAtan2RC, RealToComplex, Atan2Ftor);

}  // namespace ve

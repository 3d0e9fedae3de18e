// Hypot of two real operands, or of the magnitudes of two complex ones.
#include "scalar/hypot.h"

#include "float_binary/forms.h"
#include "scalar/complex_arithmetic.h"

namespace ve {
namespace {

struct HypotRule {
  static auto Real(auto a, auto b) { return HypotKernel(a, b); }
  // Takes all four parts and returns one real value, as the ComplexToReal loop expects.
  static auto RealOfComplex(auto... parts) { return ComplexPairHypot(parts...); }
};

template <class T, class A, class B>
using HypotFtor = MixedPrecisionAdapter<HypotRule, T, A, B>;

}  // namespace

VE_DEFINE_REAL_FORM(Hypot, HypotFtor);

// Written out because the split macro needs two output arrays and returns a count, while this
// overload fills one real array and returns nothing.
template <class T, class A, class B>
void Hypot(T* out, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride, unsigned int aStride,
           unsigned int bStride, unsigned int n) {
  ComplexHypotLoop(out, aRe, aIm, bRe, bIm, outStride, aStride, bStride, n, HypotFtor<T, A, B>{});
}

#define VE_INSTANTIATE_COMPLEX_OPERANDS(T, A, B, Name) \
  template void Name<T, A, B>(T*, A*, A*, B*, B*, unsigned int, unsigned int, unsigned int, unsigned int)
VE_FOR_EACH_TYPE_COMBINATION(VE_INSTANTIATE_COMPLEX_OPERANDS, Hypot);

VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedHypot, ComplexToReal, HypotFtor);
// Both operands are real here, yet op receives pointers to both halves of each output pair, so out
// must hold two values per element.
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedHypotRC, RealToComplex, HypotFtor);

}  // namespace ve

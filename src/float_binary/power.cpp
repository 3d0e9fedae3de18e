// Power, with its shortcuts for a broadcast exponent and the domain exit of the split form.
#include "scalar/power.h"

#include "common/element_loops.h"
#include "float_binary/forms.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_power.h"
#include "scalar/rounding.h"

namespace ve {
namespace {

// With no packed forms in this rule, the adapter's vector overloads drop out and split complex
// operands are computed one element at a time.
struct PowerRule {
  static auto Real(auto a, auto b) { return PowerKernel(a, b); }
  static void Complex(auto... parts) { ComplexPowerKernel(parts...); }
  static bool LeavesRealDomain(auto a, auto b) { return PowerLeavesRealDomain(a, b); }
};

template <class T, class A, class B>
using PowerFtor = MixedPrecisionAdapter<PowerRule, T, A, B>;

// Squares in the type of the base, whatever the type of the exponent.
template <class T, class A>
void ComplexSquareLoop(T* outRe, T* outIm, const A* aRe, const A* aIm, size_t outStride, size_t aStride,
                       size_t n) {
  // Both parts are read before either result is stored, so squaring in place with equal strides
  // works.
  for (size_t i = 0; i < n; ++i) {
    const A re = aRe[i * aStride];
    const A im = aIm[i * aStride];
    A squareRe, squareIm;
    ComplexTimes(re, im, re, im, &squareRe, &squareIm);
    outRe[i * outStride] = static_cast<T>(squareRe);
    outIm[i * outStride] = static_cast<T>(squareIm);
  }
}

}  // namespace

template <class T, class A, class B>
void Power(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride, unsigned int bStride,
           unsigned int n) {
  // An empty call returns here, before the exponent is read.
  if (n == 0) return;
  if (bStride == 0 && *b == 2) {
    // The product is formed in A even when B is wider: a float 4097 squares to 16785408, not
    // 16785409.
    for (size_t i = 0; i < n; ++i) out[i * outStride] = static_cast<T>(a[i * aStride] * a[i * aStride]);
    return;
  }
  BinaryElementLoop(out, a, b, outStride, aStride, bStride, n, PowerFtor<T, A, B>{});
}

template <class T, class A, class B>
unsigned int Power(T* outRe, T* outIm, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride,
                   unsigned int aStride, unsigned int bStride, unsigned int n) {
  if (n == 0) return 0;
  if (bStride == 0 && (!bIm || *bIm == 0)) {
    // A whole power of a real base is real.
    if (!aIm && IsFiniteValue(*bRe) && FixKernel(*bRe) == *bRe) {
      // Stride 0 is passed on, so an exponent of 2 still reaches the squaring shortcut.
      Power(outRe, aRe, bRe, outStride, aStride, 0, n);
      if (outIm) {
        for (size_t i = 0; i < n; ++i) outIm[i * outStride] = 0;
      }
      return 0;
    }
    if (aIm && *bRe == 2) {
      ComplexSquareLoop(outRe, outIm, aRe, aIm, outStride, aStride, n);
      return 0;
    }
  }
  // Without an imaginary output only the real parts are used, and the loop's return value becomes
  // the result; the other paths return 0.
  if (!outIm) {
    return DomainExitLoop(outRe, outStride, n, PowerFtor<T, A, B>{}, StridedOperand<A>{aRe, aStride},
                          StridedOperand<B>{bRe, bStride});
  }
  SplitComplexBinaryLoop(outRe, outIm, aRe, aIm, bRe, bIm, outStride, aStride, bStride, n,
                         PowerFtor<T, A, B>{});
  return 0;
}

// The templates are defined in this source file, so callers elsewhere link against these
// instantiations.
VE_FOR_EACH_TYPE_COMBINATION(VE_INSTANTIATE_THREE_ARRAYS, Power);
VE_FOR_EACH_TYPE_COMBINATION(VE_INSTANTIATE_SPLIT, Power);

VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedPower, ComplexToComplex, PowerFtor);
VE_DEFINE_INTERLEAVED_FORM(ComplexInterleavedPowerRC, RealToComplex, PowerFtor);

}  // namespace ve

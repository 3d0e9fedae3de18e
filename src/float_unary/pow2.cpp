// Pow2: 2 raised to each element, the power kernel with the base 2 first. A complex exponent gets the complex
// power of the base (2, +0), which is the real power with imaginary part +0 when the exponent is real.
#include "float_unary/forms.h"
#include "scalar/complex_power.h"
#include "scalar/power.h"

namespace ve {
namespace {

struct Pow2Rule {
  template <class T>
  static T Real(T x) {
    return PowerKernel(T{2}, x);
  }
  template <class T>
  static void Complex(T re, T im, T* outRe, T* outIm) {
    ComplexPowerKernel(T{2}, T{0}, re, im, outRe, outIm);
  }
};

template <class T>
using Pow2Ftor = MixedPrecisionAdapter<Pow2Rule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Pow2, Pow2Ftor);
VE_DEFINE_UNARY_SPLIT_FORM(Pow2, Pow2Ftor);

}  // namespace ve

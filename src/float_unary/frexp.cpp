// Frexp: x = mantissa * 2^exponent with 0.5 <= |mantissa| < 1, from the bit pattern (a subnormal is scaled up
// first). Zeros, infinities and NaNs give themselves, bit for bit, and the exponent 0.
#include "float_unary/forms.h"
#include "scalar/scaling.h"

namespace ve {
namespace {

// The exponent element is written before the mantissa element.
template <class T>
struct FrexpFtor {
  void operator()(T* mantissa, int* exponent, T x) const { *mantissa = FrexpKernel(x, exponent); }
};

}  // namespace

template <class T>
void Frexp(T* mantissa, int* exponent, T* in, unsigned int mantissaStride, unsigned int exponentStride,
           unsigned int inStride, unsigned int n) {
  ApplyThroughResults(
      std::tuple(StridedResult<T>{mantissa, mantissaStride}, StridedResult<int>{exponent, exponentStride}), 0,
      n, FrexpFtor<T>{}, StridedOperand<T>{in, inStride});
}

#define VE_INSTANTIATE_FREXP(T, ...) \
  template void Frexp<T>(T*, int*, T*, unsigned int, unsigned int, unsigned int, unsigned int)
VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_FREXP);

}  // namespace ve

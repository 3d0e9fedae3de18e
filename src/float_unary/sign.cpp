// Sign: -1, +1 or +0 for a real value, z / |z| for a complex one.
//
// The real form takes a vector path, chosen once per call, when the output is 16-byte aligned with stride 1
// and the input is broadcast, or aligned with stride 1. There a NaN lane gives all bits set (a NaN) where the
// element rule gives the input NaN; every other value gives the same bits on both paths.
#include "float_unary/forms.h"
#include "scalar/complex_elementary.h"

namespace ve {
namespace {

struct SignRule {
  static auto Real(auto x) { return SignKernel(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) { ComplexSignKernel(re, im, outRe, outIm); }
};

template <class T>
using SignFtor = MixedPrecisionAdapter<SignRule, T, T>;

// 1 with the sign bit of x where x is not zero, +0 where it is, then all bits set where x is a NaN. Six
// logic operations and compares, no arithmetic. The compare against zero takes zero as its first operand:
// SSE2 writes a compare's result over that operand, so the register copied is the constant zero, which the
// loop does not wait for, rather than the value just loaded.
template <class T>
Packed<T> SignLanes(Packed<T> x) {
  const auto zero = Packed<T>::Broadcast(0);
  const auto one = Packed<T>::Broadcast(1);
  const auto signBit = Packed<T>::Broadcast(T{-0.0});
  return (((x & signBit) | one) & NotEqual(zero, x)) | NaNLanes(x);
}

}  // namespace

template <class T>
void Sign(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {
  using Vector = Packed<T>;
  if (n == 0) return;
  const SignFtor<T> op;
  if (outStride == 1 && IsAligned16(out)) {
    const size_t vectors = n - n % Vector::Lanes;
    if (inStride == 0) {
      // Read once, so that an output over the input element changes no later result.
      const T x = *in;
      const Vector sign = SignLanes(Vector::Broadcast(x));
      for (size_t i = 0; i < vectors; i += Vector::Lanes) sign.Store(out + i);
      ApplyToElements(out, 1, vectors, n, op, BroadcastOperand<T>{&x});
      return;
    }
    if (inStride == 1 && IsAligned16(in)) {
#pragma GCC unroll 4
      for (size_t i = 0; i < vectors; i += Vector::Lanes) SignLanes(Vector::Load(in + i)).Store(out + i);
      ApplyToElements(out, 1, vectors, n, op, ContiguousOperand<T>{in});
      return;
    }
  }
  ApplyToElements(out, outStride, 0, n, op, StridedOperand<T>{in, inStride});
}

VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, void, Sign);

VE_DEFINE_UNARY_SPLIT_FORM(Sign, SignFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSign, ComplexToComplex, SignFtor);

}  // namespace ve

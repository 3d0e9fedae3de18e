// Bitand, Bitor, Bitxor and Bitcmp: the bits of each element combined, or inverted, at the width of T.
//
// Every type runs the SSE2 skeleton with the family's rule: PAND, POR and PXOR treat all 128 bits alike, so
// one instruction serves every lane width, 64 bits included, and the complement is PXOR with all ones. The
// signed and unsigned instances of a width write the same bytes. Nothing saturates and nothing is reported.
#include "int_rules/bitwise.h"
#include "common/simd_kernels.h"
#include "int_forms/forms.h"
#include "vecore/int_arith.h"

namespace ve {

template <class T>
void IntVectorBitand(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  SimdBinaryKernel(out, a, b, os, as, bs, n, IntBitandFtor{});
}

template <class T>
void IntVectorBitor(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  SimdBinaryKernel(out, a, b, os, as, bs, n, IntBitorFtor{});
}

template <class T>
void IntVectorBitxor(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  SimdBinaryKernel(out, a, b, os, as, bs, n, IntBitxorFtor{});
}

// The second array is the input; no bit count is taken, and the operation never throws.
template <class T>
void IntVectorBitcmp(T* out, T* in, unsigned int os, unsigned int is, unsigned int n) {
  SimdUnaryKernel(out, in, os, is, n, IntBitcmpFtor{});
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorBitand);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorBitor);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorBitxor);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_TWO_ARRAYS, VE_SEMICOLON, IntVectorBitcmp);

}  // namespace ve

// Plus and Minus of two arrays of one integer type: the exact a + b or a - b clamped to [MIN, MAX].
//
// 8 to 32 bits run the SSE2 skeleton with the saturating lane forms: one PADDS/PADDUS/PSUBS/PSUBUS per
// vector for 8 and 16 bits, compare masks and selects for 32 bits. 64 bits hand their arguments to the
// element loop, which adds or subtracts and tests the overflow per element.
#include "int_arith/plus_minus.h"
#include "common/simd_kernels.h"
#include "int_forms/forms.h"
#include "int_rules/lanes/plus_minus_times.h"
#include "vecore/int_arith.h"

namespace ve {
namespace {

constexpr auto plus_lanes = [](auto a, auto b) { return IntPlusLanes(a, b); };
constexpr auto minus_lanes = [](auto a, auto b) { return IntMinusLanes(a, b); };

}  // namespace

template <class T>
void IntVectorPlus(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    IntVectorPlusKernel<T, T, T>(out, a, b, os, as, bs, n, IntPlusFtor{});
  } else {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntPlusFtor{}, plus_lanes);
  }
}

// a - b, never b - a.
template <class T>
void IntVectorMinus(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    IntVectorMinusKernel<T, T, T>(out, a, b, os, as, bs, n, IntMinusFtor{});
  } else {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntMinusFtor{}, minus_lanes);
  }
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorPlus);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorMinus);

}  // namespace ve

// Abs, Sign and unary minus of an integer array: |x| and -x clamped to [MIN, MAX], and -1, 0 or 1.
//
// Abs and unary minus of int8 to int32 and Sign of the 8- to 32-bit types run the SSE2 skeleton with the
// family's lane form: compare masks, and for Abs and unary minus one add, saturating for 8 and 16 bits; int32
// keeps its MIN lanes from the add by a mask, since SSE2 has no saturating 32-bit add. The 64-bit instances,
// and Abs of an unsigned type (the identity), run the element loop; unary minus of an unsigned type writes
// zeros and reads nothing.
#include <type_traits>

#include "common/fill_loop.h"
#include "common/simd_kernels.h"
#include "common/unary_element_loop.h"
#include "int_forms/forms.h"
#include "int_rules/abs_sign.h"
#include "int_rules/lanes/abs_sign.h"
#include "vecore/int_arith.h"

namespace ve {
namespace {

constexpr auto abs_lanes = [](auto a) { return IntAbsLanes(a); };
constexpr auto sign_lanes = [](auto a) { return IntSignLanes(a); };
constexpr auto uminus_lanes = [](auto a) { return IntUminusLanes(a); };

}  // namespace

// Unsigned: a copy, element by element even in the contiguous layout, so an output that overlaps the input
// receives in later elements what the loop wrote into earlier ones.
template <class T>
void IntVectorAbs(T* out, T* in, unsigned int os, unsigned int is, unsigned int n) {
  if constexpr (is_64_bit<T> || std::is_unsigned_v<T>) {
    UnaryElementLoop(out, in, os, is, n, IntAbsFtor{});
  } else {
    SimdUnaryKernel(out, in, os, is, n, IntAbsFtor{}, abs_lanes);
  }
}

// Unsigned: 1 for every nonzero element, the top bit set or not. int64: -1 with all 64 bits set.
template <class T>
void IntVectorSign(T* out, T* in, unsigned int os, unsigned int is, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    UnaryElementLoop(out, in, os, is, n, IntSignFtor{});
  } else {
    SimdUnaryKernel(out, in, os, is, n, IntSignFtor{}, sign_lanes);
  }
}

// Unsigned: 0 in every output element, one block fill for unit strides, else one store per element (an
// output stride of 0 writes element 0 n times); the input is never read.
template <class T>
void IntVectorUminus(T* out, T* in, unsigned int os, unsigned int is, unsigned int n) {
  if constexpr (std::is_unsigned_v<T>) {
    FillLoop(out, os, n, T{0});
  } else if constexpr (is_64_bit<T>) {
    UnaryElementLoop(out, in, os, is, n, IntUminusFtor{});
  } else {
    SimdUnaryKernel(out, in, os, is, n, IntUminusFtor{}, uminus_lanes);
  }
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_TWO_ARRAYS, VE_SEMICOLON, IntVectorAbs);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_TWO_ARRAYS, VE_SEMICOLON, IntVectorSign);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_TWO_ARRAYS, VE_SEMICOLON, IntVectorUminus);

}  // namespace ve

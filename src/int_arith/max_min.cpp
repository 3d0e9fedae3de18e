// Max and Min of integer arrays, of one type or with a double: always one of the two operands, a double
// converted by RoundToInt when it wins.
//
// One type: 8 to 32 bits run the SSE2 skeleton, with PMAXUB/PMINUB and PMAXSW/PMINSW where SSE2 has them and
// a compare and select for the other types; 64 bits hand their arguments to the element loop.
//
// With a double: a broadcast double that is a value of T runs the same-type form with it; everything else
// runs the element loop of the mixed rule, which compares the integer and the double exactly, so a NaN
// never wins and a tie keeps the first operand.
#include "int_rules/lanes/max_min.h"
#include "common/binary_element_loop.h"
#include "common/simd_kernels.h"
#include "int_forms/forms.h"
#include "int_forms/integral_broadcast.h"
#include "int_rules/max_min.h"
#include "vecore/int_arith.h"

namespace ve {
namespace {

constexpr auto max_lanes = [](auto a, auto b) { return IntMaxLanes(a, b); };
constexpr auto min_lanes = [](auto a, auto b) { return IntMinLanes(a, b); };

// One comparison per element, in index order.
template <class T, class A, class B>
void IntVectorMaxKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n,
                        IntMaxFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

template <class T, class A, class B>
void IntVectorMinKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n,
                        IntMinFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

}  // namespace

template <class T>
void IntVectorMax(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    IntVectorMaxKernel<T, T, T>(out, a, b, os, as, bs, n, IntMaxFtor{});
  } else {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntMaxFtor{}, max_lanes);
  }
}

template <class T>
void IntVectorMin(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    IntVectorMinKernel<T, T, T>(out, a, b, os, as, bs, n, IntMinFtor{});
  } else {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntMinFtor{}, min_lanes);
  }
}

template <class T>
void IntVectorMax(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, IntVectorMax<T>, IntVectorMaxKernel<T, T, double>);
}

template <class T>
void IntVectorMax(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, IntVectorMax<T>, IntVectorMaxKernel<T, double, T>);
}

template <class T>
void IntVectorMin(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, IntVectorMin<T>, IntVectorMinKernel<T, T, double>);
}

template <class T>
void IntVectorMin(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, IntVectorMin<T>, IntVectorMinKernel<T, double, T>);
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorMax);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorMax);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorMin);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorMin);

}  // namespace ve

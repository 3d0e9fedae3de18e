// Times of integer arrays: the exact product clamped to [MIN, MAX], of one type or with a double.
//
// One type: 8 and 16 bits run the SSE2 skeleton. 8-bit lanes are widened to 16 bits and multiplied (PMULLW),
// exactly, then narrowed with saturation; 16-bit lanes take the low and the high half of each product
// (PMULLW, PMULHW or PMULHUW) and select MIN or MAX where the high half shows an overflow. 32 and 64 bits
// have no vector path and hand their arguments to the element loop.
//
// With a double: a broadcast double that is a value of T runs the same-type form with it; everything else
// runs the element loop of the mixed rule, one product in double and RoundToInt for 8 to 32 bits, the exact
// product rounded half away from zero for 64 bits.
#include "common/binary_element_loop.h"
#include "common/simd_kernels.h"
#include "int_forms/forms.h"
#include "int_forms/integral_broadcast.h"
#include "int_rules/lanes/plus_minus_times.h"
#include "int_rules/plus_minus_times.h"
#include "vecore/int_arith.h"

namespace ve {
namespace {

constexpr auto times_lanes = [](auto a, auto b) { return IntTimesLanes(a, b); };

// One product per element, in index order.
template <class T, class A, class B>
void IntVectorTimesKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                          unsigned int n, IntTimesFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

}  // namespace

template <class T>
void IntVectorTimes(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (sizeof(T) >= 4) {
    IntVectorTimesKernel<T, T, T>(out, a, b, os, as, bs, n, IntTimesFtor{});
  } else {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntTimesFtor{}, times_lanes);
  }
}

template <class T>
void IntVectorTimes(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, IntVectorTimes<T>,
                                 IntVectorTimesKernel<T, T, double>);
}

template <class T>
void IntVectorTimes(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, IntVectorTimes<T>,
                                IntVectorTimesKernel<T, double, T>);
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorTimes);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorTimes);

}  // namespace ve

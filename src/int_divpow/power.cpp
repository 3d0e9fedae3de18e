// Integer powers of arrays, saturated to the element type, in the three forms: both operands of the type,
// a double exponent, a double base. The rules are int_rules' IntPowerFtor and IntPowerCheckedFtor; this file
// only decides which loop runs them and where an exponent is tested.
//
// Same type, by T:
// - int8, int16: an exponent array goes to the checked element loop; a broadcast exponent is tested once,
//   then the SSE2 skeleton runs IntPowerLanes over every layout of a and out.
// - uint8, uint16: the SSE2 skeleton for every layout, exponent arrays included; nothing can throw.
// - int32 and int64: the checked element loop, or the test of a broadcast exponent and the plain loop.
// - uint32: the element loop, with the checked object for an exponent array and the plain one otherwise
//   (both give the same values and never throw).
// - uint64: the element loop with the plain object.
// The 64-bit rules are exact in 64-bit integer arithmetic, also with a double exponent; only a double base
// is raised in double.
// With a double operand: a broadcast double that is a value of T (IsIntegerOfType) is converted once and the
// same-type form runs; everything else runs the mixed element loop, which tests each exponent before it
// writes that element. So a broadcast whole base of 64 bits gets the exact power, and the same base in an
// array the power in double, rounded.
#include "int_rules/lanes/power.h"
#include "common/binary_element_loop.h"
#include "common/simd_kernels.h"
#include "int_forms/integral_broadcast.h"
#include "int_rules/power.h"
#include "vecore/exported_types.h"
#include "vecore/int_power.h"

namespace ve {
namespace {

constexpr auto power_lanes = [](auto x, auto e) { return IntPowerLanes(x, e); };

// The element loop of every form: base type A, exponent type B, op IntPowerFtor or IntPowerCheckedFtor.
// Each element is read, computed and written before the next, so a throw leaves the earlier ones written.
template <class T, class A, class B, class Op>
void IntVectorPowerKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                          unsigned int n, Op op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

// A signed T with a broadcast exponent that has passed its test: the lanes for 8 and 16 bits, the plain loop
// for 32 and 64 bits; no element tests the exponent again.
template <class T>
void PowerOfBroadcastExponent(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int n) {
  if constexpr (SmallLane<T>) {
    SimdBinaryKernel(out, a, b, os, as, 0, n, IntPowerFtor{}, power_lanes);
  } else {
    IntVectorPowerKernel(out, a, b, os, as, 0, n, IntPowerFtor{});
  }
}

}  // namespace

template <class T>
void IntVectorPower(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if (n == 0) return;
  if constexpr (std::is_signed_v<T>) {
    if (bs != 0) return IntVectorPowerKernel(out, a, b, os, as, bs, n, IntPowerCheckedFtor{});
    CheckPowerExponent(simd_kernel::LoadElement(b));  // before a is read or out written
    PowerOfBroadcastExponent(out, a, b, os, as, n);
  } else if constexpr (SmallLane<T>) {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntPowerFtor{}, power_lanes);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    if (bs != 0) return IntVectorPowerKernel(out, a, b, os, as, bs, n, IntPowerCheckedFtor{});
    IntVectorPowerKernel(out, a, b, os, as, bs, n, IntPowerFtor{});
  } else {
    IntVectorPowerKernel(out, a, b, os, as, bs, n, IntPowerFtor{});
  }
}

template <class T>
void IntVectorPower(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, IntVectorPower<T>,
                                 IntVectorPowerKernel<T, T, double, IntPowerCheckedFtor>);
}

template <class T>
void IntVectorPower(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, IntVectorPower<T>,
                                IntVectorPowerKernel<T, double, T, IntPowerCheckedFtor>);
}

#define VE_INSTANTIATE_POWER_FORMS(T, Name)                                                       \
  template void Name<T>(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);      \
  template void Name<T>(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int); \
  template void Name<T>(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

VE_INTEGER_TYPES(VE_INSTANTIATE_POWER_FORMS, VE_SEMICOLON, IntVectorPower);

}  // namespace ve

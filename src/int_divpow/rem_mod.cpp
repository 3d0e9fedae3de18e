// Rem and Mod of two arrays of one integer type: the remainder with the sign of the dividend (Rem, 0 for a
// divisor of 0 or -1) or of the divisor (Mod, the dividend for a divisor of 0, 0 for 1 and -1).
//
// int8 to int32 run the SSE2 skeleton with IntRemLanes and IntModLanes: a - trunc(a / b) * b or
// a - floor(a / b) * b in float lanes (8 and 16 bits) or double lanes (int32), exact for every divisor, the
// special lanes replaced by masks; elements outside whole vectors take IntRemFtor or IntModFtor, with the
// same results. uint32, int64 and uint64 run the element loops, one integer division per element.
#include "int_rules/lanes/rem_mod.h"
#include "common/simd_kernels.h"
#include "int_divpow/division_loops.h"
#include "int_forms/forms.h"
#include "vecore/int_divpow.h"

namespace ve {
namespace {

constexpr auto rem_lanes = [](auto a, auto b) { return IntRemLanes(a, b); };
constexpr auto mod_lanes = [](auto a, auto b) { return IntModLanes(a, b); };

}  // namespace

template <class T>
void IntVectorRem(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (DivisionLane<T>) {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntRemFtor{}, rem_lanes);
  } else {
    IntVectorRemKernel<T, T, T>(out, a, b, os, as, bs, n, IntRemFtor{});
  }
}

template <class T>
void IntVectorMod(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (DivisionLane<T>) {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntModFtor{}, mod_lanes);
  } else {
    IntVectorModKernel<T, T, T>(out, a, b, os, as, bs, n, IntModFtor{});
  }
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorRem);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorMod);

}  // namespace ve

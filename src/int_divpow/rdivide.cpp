// Right division of two arrays of one integer type: a / b rounded half away from zero (unsigned: half up),
// a zero divisor giving MAX, MIN or 0 by the sign of a, and MIN / -1 giving MAX.
//
// int8 to int32 run the SSE2 skeleton with IntRdivideLanes: the quotient of each vector in float lanes (8
// and 16 bits) or double lanes (int32), plus or minus one half, truncated, the special lanes replaced by
// masks; elements outside whole vectors take IntRdivideFtor, with the same results. uint32, int64 and
// uint64 run the element loop, one integer division per element.
#include "int_rules/lanes/rdivide.h"
#include "common/simd_kernels.h"
#include "int_divpow/division_loops.h"
#include "int_forms/forms.h"
#include "vecore/int_divpow.h"

namespace ve {
namespace {

constexpr auto rdivide_lanes = [](auto a, auto b) { return IntRdivideLanes(a, b); };

}  // namespace

template <class T>
void IntVectorRdivide(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (DivisionLane<T>) {
    SimdBinaryKernel(out, a, b, os, as, bs, n, IntRdivideFtor{}, rdivide_lanes);
  } else {
    IntVectorRdivideKernel<T, T, T>(out, a, b, os, as, bs, n, IntRdivideFtor{});
  }
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_THREE_ARRAYS, VE_SEMICOLON, IntVectorRdivide);

}  // namespace ve

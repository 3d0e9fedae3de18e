// The element loops of Plus and Minus: on two 64-bit integer arrays, which have no vector path, and on an
// integer array and a double array of any integer type, in either order. The forms with a double operand
// also call the 64-bit same-type loops, with the converted double as a broadcast operand.
#pragma once

#include "common/binary_element_loop.h"
#include "int_rules/plus_minus_times.h"

namespace ve {

// One rule per element, in index order: for two 64-bit integers a sum or difference and one test of its
// overflow, carry or borrow; with a double, the rules of IntPlusFtor and IntMinusFtor.
template <class T, class A, class B>
void IntVectorPlusKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                         unsigned int n, IntPlusFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

template <class T, class A, class B>
void IntVectorMinusKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                          unsigned int n, IntMinusFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

}  // namespace ve

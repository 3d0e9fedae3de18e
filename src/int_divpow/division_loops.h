// The element loops of Rdivide, Rem and Mod, for the types without a vector path (uint32, int64, uint64)
// and for the forms with a double operand, which hand them a converted double as a broadcast operand.
#pragma once

#include "common/binary_element_loop.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"

namespace ve {

// One integer division (quotient and remainder together) per element, in index order.
template <class T, class A, class B>
void IntVectorRdivideKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                            unsigned int n, IntRdivideFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

template <class T, class A, class B>
void IntVectorRemKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n,
                        IntRemFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

template <class T, class A, class B>
void IntVectorModKernel(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n,
                        IntModFtor op) {
  BinaryElementLoop(out, a, b, os, as, bs, n, op);
}

}  // namespace ve

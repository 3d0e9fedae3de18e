// The forms of an integer operation with a double operand whose same-type form gives the same results for
// any double that is a value of T: a broadcast double that passes IsIntegerOfType is converted once and the
// same-type form runs with it at stride 0, in its place; any other call goes to the element kernel with its
// arguments as received. n = 0 reads nothing, not even the broadcast double.
#pragma once

#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"

namespace ve {

// Calls the element kernel out of line: inlined into a form below, it would give every call, the broadcast
// ones included, its register saves and stack frame.
template <class Kernel, class... Arguments>
[[gnu::noinline]] void CallKernel(Kernel kernel, Arguments... arguments) {
  kernel(arguments...);
}

template <class T>
using SameTypeForm = void (*)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

// (out, a, b) with b the double operand.
template <class T, class Rule>
inline void WithIntegralBroadcastSecond(T* out, T* a, double* b, unsigned int os, unsigned int as,
                                        unsigned int bs, unsigned int n, SameTypeForm<T> sameType,
                                        void (*kernel)(T*, T*, double*, unsigned int, unsigned int,
                                                       unsigned int, unsigned int, Rule)) {
  if (n == 0) return;
  T c = 0;
  if (bs == 0 && AsIntegerOfType<T>(*b, c)) {
    sameType(out, a, &c, os, as, 0, n);
  } else {
    CallKernel(kernel, out, a, b, os, as, bs, n, Rule{});
  }
}

// (out, a, b) with a the double operand.
template <class T, class Rule>
inline void WithIntegralBroadcastFirst(T* out, double* a, T* b, unsigned int os, unsigned int as,
                                       unsigned int bs, unsigned int n, SameTypeForm<T> sameType,
                                       void (*kernel)(T*, double*, T*, unsigned int, unsigned int,
                                                      unsigned int, unsigned int, Rule)) {
  if (n == 0) return;
  T c = 0;
  if (as == 0 && AsIntegerOfType<T>(*a, c)) {
    sameType(out, &c, b, os, 0, bs, n);
  } else {
    CallKernel(kernel, out, a, b, os, as, bs, n, Rule{});
  }
}

}  // namespace ve

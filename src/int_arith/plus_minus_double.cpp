// Plus and Minus of an integer array and a double array, in either order: a + b and a - b rounded half away
// from zero and clamped to [MIN, MAX]; NaN gives 0.
//
// A double operand with a nonzero stride runs the element kernel: one double addition or subtraction and
// RoundToInt for 8 to 32 bits, the exact IntPlusFtorIMPL for 64 bits. A broadcast double is classified once
// (plus_minus_double.h) and converted for the same-type form, written as a constant, handed to the other
// family negated, or left to the kernel. n = 0 reads nothing, not even the broadcast value.
#include "int_arith/plus_minus_double.h"
#include "common/fill_loop.h"
#include "int_arith/forms.h"
#include "int_arith/plus_minus.h"

namespace ve {
namespace {

// The element kernels, kept out of the forms below: inlined there, they would give every call, the
// broadcast ones included, their register saves and stack frame.
template <class T, class A, class B>
[[gnu::noinline]] void PlusElements(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                                    unsigned int n) {
  IntVectorPlusKernel<T, A, B>(out, a, b, os, as, bs, n, IntPlusFtor{});
}

template <class T, class A, class B>
[[gnu::noinline]] void MinusElements(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs,
                                     unsigned int n) {
  IntVectorMinusKernel<T, A, B>(out, a, b, os, as, bs, n, IntMinusFtor{});
}

// The same-type forms with c broadcast. The 64-bit exports forward to their element loops; these call the
// loops directly.
template <class T>
void SameTypePlus(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    PlusElements<T, T, T>(out, a, b, os, as, bs, n);
  } else {
    IntVectorPlus<T>(out, a, b, os, as, bs, n);
  }
}

template <class T>
void SameTypeMinus(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (is_64_bit<T>) {
    MinusElements<T, T, T>(out, a, b, os, as, bs, n);
  } else {
    IntVectorMinus<T>(out, a, b, os, as, bs, n);
  }
}

}  // namespace

template <class T>
void IntVectorPlus(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                   unsigned int n) {
  if (n == 0) return;
  if (bs == 0) {
    const double x = *b;
    const BroadcastRoute<T> route = PlusRoute<T>(x);
    if (route.route == Route::SameType) {
      T c = route.value;
      return SameTypePlus(out, a, &c, os, as, 0, n);
    }
    if (route.route == Route::Fill) return FillLoop(out, os, n, route.value);
    if (route.route == Route::HandOver) {
      double negated = FlipSign(x);
      return IntVectorMinus<T>(out, a, &negated, os, as, 0, n);
    }
  }
  PlusElements<T, T, double>(out, a, b, os, as, bs, n);
}

// Only the unsigned types hand over from here: b - (-x), the integer array first.
template <class T>
void IntVectorPlus(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                   unsigned int n) {
  if (n == 0) return;
  if (as == 0) {
    const double x = *a;
    const BroadcastRoute<T> route = PlusRoute<T>(x);
    if (route.route == Route::SameType) {
      T c = route.value;
      return SameTypePlus(out, &c, b, os, 0, bs, n);
    }
    if (route.route == Route::Fill) return FillLoop(out, os, n, route.value);
    if (route.route == Route::HandOver) {
      double negated = FlipSign(x);
      return IntVectorMinus<T>(out, b, &negated, os, bs, 0, n);
    }
  }
  PlusElements<T, double, T>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorMinus(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  if (n == 0) return;
  if (bs == 0) {
    const double x = *b;
    const BroadcastRoute<T> route = MinusRightRoute<T>(x);
    if (route.route == Route::SameType) {
      T c = route.value;
      return SameTypeMinus(out, a, &c, os, as, 0, n);
    }
    if (route.route == Route::Fill) return FillLoop(out, os, n, route.value);
    if (route.route == Route::HandOver) {
      double negated = FlipSign(x);
      return IntVectorPlus<T>(out, a, &negated, os, as, 0, n);
    }
  }
  MinusElements<T, T, double>(out, a, b, os, as, bs, n);
}

// c stays the first operand: c - b.
template <class T>
void IntVectorMinus(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  if (n == 0) return;
  if (as == 0) {
    const BroadcastRoute<T> route = MinusLeftRoute<T>(*a);
    if (route.route == Route::SameType) {
      T c = route.value;
      return SameTypeMinus(out, &c, b, os, 0, bs, n);
    }
    if (route.route == Route::Fill) return FillLoop(out, os, n, route.value);
  }
  MinusElements<T, double, T>(out, a, b, os, as, bs, n);
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorPlus);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorMinus);

}  // namespace ve

// Plus and Minus of an integer array and a double array, in either order: a + b and a - b rounded half away
// from zero and clamped to [MIN, MAX]; NaN gives 0.
//
// A double operand with a nonzero stride runs the element kernel: one double addition or subtraction and
// RoundToInt for 8 to 32 bits, the exact IntPlusFtorIMPL for 64 bits. A broadcast double is classified once
// (plus_minus_double.h) and converted for the same-type form, written as a constant, handed to the other
// family negated, or left to the kernel. n = 0 reads nothing, not even the broadcast value.
#include "int_arith/plus_minus_double.h"
#include "common/fill_loop.h"
#include "int_arith/plus_minus.h"
#include "int_forms/forms.h"
#include "vecore/int_arith.h"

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

// Takes a broadcast double x along its route: the same-type form with c, a fill, or the other family with -x.
// False leaves the call to the element kernel.
template <class T, class SameType, class HandOver>
[[gnu::always_inline]] inline bool TookRoute(BroadcastRoute<T> route, double x, T* out, unsigned int os,
                                             unsigned int n, SameType sameType, HandOver handOver) {
  switch (route.route) {
    case Route::SameType: {
      T c = route.value;
      sameType(&c);
      return true;
    }
    case Route::Fill: FillLoop(out, os, n, route.value); return true;
    case Route::HandOver: {
      double negated = FlipSign(x);
      handOver(&negated);
      return true;
    }
    case Route::Kernel: break;
  }
  return false;
}

}  // namespace

template <class T>
void IntVectorPlus(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                   unsigned int n) {
  if (n == 0) return;
  const auto sameType = [&](T* c) { SameTypePlus(out, a, c, os, as, 0, n); };
  const auto handOver = [&](double* negated) { IntVectorMinus<T>(out, a, negated, os, as, 0, n); };
  if (bs == 0 && TookRoute(PlusRoute<T>(*b), *b, out, os, n, sameType, handOver)) return;
  PlusElements<T, T, double>(out, a, b, os, as, bs, n);
}

// Only the unsigned types hand over from here: b - (-x), the integer array first.
template <class T>
void IntVectorPlus(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                   unsigned int n) {
  if (n == 0) return;
  const auto sameType = [&](T* c) { SameTypePlus(out, c, b, os, 0, bs, n); };
  const auto handOver = [&](double* negated) { IntVectorMinus<T>(out, b, negated, os, bs, 0, n); };
  if (as == 0 && TookRoute(PlusRoute<T>(*a), *a, out, os, n, sameType, handOver)) return;
  PlusElements<T, double, T>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorMinus(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  if (n == 0) return;
  const auto sameType = [&](T* c) { SameTypeMinus(out, a, c, os, as, 0, n); };
  const auto handOver = [&](double* negated) { IntVectorPlus<T>(out, a, negated, os, as, 0, n); };
  if (bs == 0 && TookRoute(MinusRightRoute<T>(*b), *b, out, os, n, sameType, handOver)) return;
  MinusElements<T, T, double>(out, a, b, os, as, bs, n);
}

// c stays the first operand: c - b.
template <class T>
void IntVectorMinus(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  if (n == 0) return;
  const auto sameType = [&](T* c) { SameTypeMinus(out, c, b, os, 0, bs, n); };
  // x - b has no hand-over; the kernel would take one.
  const auto handOver = [&](double*) { MinusElements<T, double, T>(out, a, b, os, as, bs, n); };
  if (as == 0 && TookRoute(MinusLeftRoute<T>(*a), *a, out, os, n, sameType, handOver)) return;
  MinusElements<T, double, T>(out, a, b, os, as, bs, n);
}

VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorPlus);
VE_INTEGER_TYPES(VE_INSTANTIATE_INT_WITH_DOUBLE, VE_SEMICOLON, IntVectorMinus);

}  // namespace ve

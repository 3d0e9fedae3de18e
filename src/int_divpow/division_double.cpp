// Rdivide, Rem and Mod of an integer array T and a double array, either as the divisor (T*, T*, double*) or
// as the dividend (T*, double*, T*).
//
// A broadcast double that is a value of T (IsIntegerOfType: finite, whole, inside T's range, not -0.0) is
// converted once into a one-element buffer, and the same-type form runs on it: its SSE2 lanes for int8 to
// int32, its element loop for the rest. Every other call runs the element loop of the rules with a double:
// in double through RoundToInt for 8 to 32 bits, exact for 64 bits. Both give the same results for such a
// value; -0.0 stays in the element loop, where the 8- to 32-bit Rdivide counts its sign.
#include "common/type_combinations.h"
#include "int_divpow/division_loops.h"
#include "int_rules/double_tests.h"
#include "int_rules/lanes/quotients.h"
#include "vecore/int_divpow.h"

namespace ve {
namespace {

// The same-type form and the element loop of one operation.
struct RdivideForms {
  template <class T>
  static void SameType(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                       unsigned int n) {
    if constexpr (DivisionLane<T>) {
      IntVectorRdivide<T>(out, a, b, os, as, bs, n);
    } else {
      IntVectorRdivideKernel<T, T, T>(out, a, b, os, as, bs, n, IntRdivideFtor{});
    }
  }
  template <class T, class A, class B>
  static void Mixed(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
    IntVectorRdivideKernel<T, A, B>(out, a, b, os, as, bs, n, IntRdivideFtor{});
  }
};

struct RemForms {
  template <class T>
  static void SameType(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                       unsigned int n) {
    if constexpr (DivisionLane<T>) {
      IntVectorRem<T>(out, a, b, os, as, bs, n);
    } else {
      IntVectorRemKernel<T, T, T>(out, a, b, os, as, bs, n, IntRemFtor{});
    }
  }
  template <class T, class A, class B>
  static void Mixed(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
    IntVectorRemKernel<T, A, B>(out, a, b, os, as, bs, n, IntRemFtor{});
  }
};

struct ModForms {
  template <class T>
  static void SameType(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                       unsigned int n) {
    if constexpr (DivisionLane<T>) {
      IntVectorMod<T>(out, a, b, os, as, bs, n);
    } else {
      IntVectorModKernel<T, T, T>(out, a, b, os, as, bs, n, IntModFtor{});
    }
  }
  template <class T, class A, class B>
  static void Mixed(T* out, A* a, B* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
    IntVectorModKernel<T, A, B>(out, a, b, os, as, bs, n, IntModFtor{});
  }
};

// x[0] is looked at only when x is broadcast and n > 0; a whole value of T converts exactly.
template <class T>
bool IsBroadcastValueOf(const double* x, unsigned int xs) {
  return xs == 0 && IsIntegerOfType<T>(x[0]);
}

template <class Forms, class T>
void WithDoubleDivisor(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                       unsigned int n) {
  if (n == 0) return;
  if (IsBroadcastValueOf<T>(b, bs)) {
    T divisor = RoundToInt<T>(b[0]);
    Forms::template SameType<T>(out, a, &divisor, os, as, 0, n);
  } else {
    Forms::template Mixed<T, T, double>(out, a, b, os, as, bs, n);
  }
}

template <class Forms, class T>
void WithDoubleDividend(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                        unsigned int n) {
  if (n == 0) return;
  if (IsBroadcastValueOf<T>(a, as)) {
    T dividend = RoundToInt<T>(a[0]);
    Forms::template SameType<T>(out, &dividend, b, os, 0, bs, n);
  } else {
    Forms::template Mixed<T, double, T>(out, a, b, os, as, bs, n);
  }
}

}  // namespace

template <class T>
void IntVectorRdivide(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n) {
  WithDoubleDivisor<RdivideForms>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorRdivide(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n) {
  WithDoubleDividend<RdivideForms>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorRem(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithDoubleDivisor<RemForms>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorRem(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithDoubleDividend<RemForms>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorMod(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithDoubleDivisor<ModForms>(out, a, b, os, as, bs, n);
}

template <class T>
void IntVectorMod(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithDoubleDividend<ModForms>(out, a, b, os, as, bs, n);
}

#define VE_INSTANTIATE_DOUBLE_DIVISOR(T, Name) \
  template void Name<T>(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int)
#define VE_INSTANTIATE_DOUBLE_DIVIDEND(T, Name) \
  template void Name<T>(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVISOR, VE_SEMICOLON, IntVectorRdivide);
VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVIDEND, VE_SEMICOLON, IntVectorRdivide);
VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVISOR, VE_SEMICOLON, IntVectorRem);
VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVIDEND, VE_SEMICOLON, IntVectorRem);
VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVISOR, VE_SEMICOLON, IntVectorMod);
VE_INTEGER_TYPES(VE_INSTANTIATE_DOUBLE_DIVIDEND, VE_SEMICOLON, IntVectorMod);

}  // namespace ve

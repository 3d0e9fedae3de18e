// Rdivide, Rem and Mod of an integer array T and a double array, either as the divisor (T*, T*, double*) or
// as the dividend (T*, double*, T*).
//
// A broadcast double that is a value of T (IsIntegerOfType: finite, whole, inside T's range, not -0.0) is
// converted once into a one-element buffer, and the same-type form runs on it: its SSE2 lanes for int8 to
// int32, its element loop for the rest. Every other call runs the element loop of the rules with a double:
// in double through RoundToInt for 8 to 32 bits, exact for 64 bits. Both give the same results for such a
// value; -0.0 stays in the element loop, where the 8- to 32-bit Rdivide counts its sign.
#include "int_divpow/division_loops.h"
#include "int_forms/integral_broadcast.h"
#include "int_rules/lanes/quotients.h"
#include "vecore/exported_types.h"
#include "vecore/int_divpow.h"

namespace ve {
namespace {

// The same-type form of one operation: the export where it has SSE2 lanes, else its element loop.
template <class T, SameTypeForm<T> exported, auto loop, class Rule>
void SameTypeDivision(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  if constexpr (DivisionLane<T>) {
    exported(out, a, b, os, as, bs, n);
  } else {
    loop(out, a, b, os, as, bs, n, Rule{});
  }
}

template <class T>
constexpr auto rdivide_same_type =
    SameTypeDivision<T, IntVectorRdivide<T>, IntVectorRdivideKernel<T, T, T>, IntRdivideFtor>;
template <class T>
constexpr auto rem_same_type = SameTypeDivision<T, IntVectorRem<T>, IntVectorRemKernel<T, T, T>, IntRemFtor>;
template <class T>
constexpr auto mod_same_type = SameTypeDivision<T, IntVectorMod<T>, IntVectorModKernel<T, T, T>, IntModFtor>;

}  // namespace

template <class T>
void IntVectorRdivide(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, rdivide_same_type<T>,
                                 IntVectorRdivideKernel<T, T, double>);
}

template <class T>
void IntVectorRdivide(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                      unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, rdivide_same_type<T>,
                                IntVectorRdivideKernel<T, double, T>);
}

template <class T>
void IntVectorRem(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, rem_same_type<T>,
                                 IntVectorRemKernel<T, T, double>);
}

template <class T>
void IntVectorRem(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, rem_same_type<T>, IntVectorRemKernel<T, double, T>);
}

template <class T>
void IntVectorMod(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastSecond<T>(out, a, b, os, as, bs, n, mod_same_type<T>,
                                 IntVectorModKernel<T, T, double>);
}

template <class T>
void IntVectorMod(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                  unsigned int n) {
  WithIntegralBroadcastFirst<T>(out, a, b, os, as, bs, n, mod_same_type<T>, IntVectorModKernel<T, double, T>);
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

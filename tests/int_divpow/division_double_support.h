// Calls of the Rdivide, Rem and Mod exports with a double operand, by family and by which operand is the
// double, for the tests of those exports.
#pragma once

#include <gtest/gtest.h>
#include <emmintrin.h>

#include <string>

#include "support/int_rows.h"
#include "vecore/int_divpow.h"

namespace ve::test {

enum class Family { Rdivide, Rem, Mod };
// Which operand is the double: the divisor (T*, T*, double*) or the dividend (T*, double*, T*).
enum class Side { Divisor, Dividend };

constexpr Family division_families[] = {Family::Rdivide, Family::Rem, Family::Mod};
constexpr Side double_sides[] = {Side::Divisor, Side::Dividend};

inline std::string FamilyName(Family family) {
  constexpr const char* names[] = {"IntVectorRdivide", "IntVectorRem", "IntVectorMod"};
  return names[static_cast<int>(family)];
}

template <class T>
std::string FormName(Family family, Side side) {
  const std::string type = IntegerTypeNames::GetName<T>(0);
  return FamilyName(family) + "<" + type + ">" + (side == Side::Divisor ? "(T, double)" : "(double, T)");
}

// MXCSR's control bits, which every call must leave as they were; its status flags may change.
constexpr unsigned int mxcsr_control = 0xFFC0;

// The export with a double divisor; x is the dividend.
template <class T>
void CallWithDoubleDivisor(Family family, T* out, T* x, double* y, unsigned int os, unsigned int xs,
                           unsigned int ys, unsigned int n) {
  const unsigned int before = _mm_getcsr();
  switch (family) {
    case Family::Rdivide: IntVectorRdivide<T>(out, x, y, os, xs, ys, n); break;
    case Family::Rem: IntVectorRem<T>(out, x, y, os, xs, ys, n); break;
    case Family::Mod: IntVectorMod<T>(out, x, y, os, xs, ys, n); break;
  }
  EXPECT_EQ(_mm_getcsr() & mxcsr_control, before & mxcsr_control) << FormName<T>(family, Side::Divisor);
}

// The export with a double dividend; y is the divisor.
template <class T>
void CallWithDoubleDividend(Family family, T* out, double* x, T* y, unsigned int os, unsigned int xs,
                            unsigned int ys, unsigned int n) {
  const unsigned int before = _mm_getcsr();
  switch (family) {
    case Family::Rdivide: IntVectorRdivide<T>(out, x, y, os, xs, ys, n); break;
    case Family::Rem: IntVectorRem<T>(out, x, y, os, xs, ys, n); break;
    case Family::Mod: IntVectorMod<T>(out, x, y, os, xs, ys, n); break;
  }
  EXPECT_EQ(_mm_getcsr() & mxcsr_control, before & mxcsr_control) << FormName<T>(family, Side::Dividend);
}

// One export on an integer array i and a double array d, whichever side the double is on: the double at
// stride ds, the integers at stride is.
template <class T>
void CallOnSide(Family family, Side side, T* out, T* i, double* d, unsigned int os, unsigned int is,
                unsigned int ds, unsigned int n) {
  if (side == Side::Divisor) {
    CallWithDoubleDivisor(family, out, i, d, os, is, ds, n);
  } else {
    CallWithDoubleDividend(family, out, d, i, os, ds, is, n);
  }
}

}  // namespace ve::test

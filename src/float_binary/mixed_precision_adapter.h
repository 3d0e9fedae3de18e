// Turns the rule of an operation, written once for one floating-point type, into the per-element object of a
// type combination.
#pragma once

#include <type_traits>

#include "common/packed.h"
#include "scalar/conventions.h"

namespace ve {

// Elements are computed in float only when both operands are float.
template <class A, class B>
using ComputationType = std::common_type_t<A, B>;

// Each call form widens its operands to the computation type, applies the rule, and rounds every result once
// to T. A rule is a class with some of these static functions, and the object has the matching forms:
//
//   Real(a, b)                                        -> value
//   RealPacked(a, b)                                  -> the same, lane by lane
//   Complex(aRe, aIm, bRe, bIm, outRe, outIm)
//   ComplexPacked(aRe, aIm, bRe, bIm, outRe, outIm)   the same, lane by lane
//   RealOfComplex(aRe, aIm, bRe, bIm)                 -> value
//
// A rule whose result is a copy of an operand declares CopiesOperand. The compiler would otherwise cancel the
// widening against the rounding, and a signalling NaN would come out quiet on some paths only.
template <class T, class A, class B, class Rule>
struct MixedPrecisionAdapter {
  using C = ComputationType<A, B>;
  using Vector = Packed<C>;

  static constexpr bool HasRealPacked = requires(Vector v) { Rule::RealPacked(v, v); };
  static constexpr bool HasComplex = requires(C x) { Rule::Complex(x, x, x, x, &x, &x); };
  static constexpr bool HasComplexPacked = requires(Vector v) { Rule::ComplexPacked(v, v, v, v, &v, &v); };

  static C Operand(auto x) {
    if constexpr (!is_float<C> && requires { Rule::CopiesOperand; }) return Widen(x);
    return x;
  }

  T operator()(A a, B b) const { return static_cast<T>(Rule::Real(Operand(a), Operand(b))); }

  Vector operator()(Vector a, Vector b) const requires HasRealPacked { return Rule::RealPacked(a, b); }

  void operator()(T* outRe, T* outIm, A aRe, A aIm, B bRe, B bIm) const {
    C re, im;
    Rule::Complex(Operand(aRe), Operand(aIm), Operand(bRe), Operand(bIm), &re, &im);
    *outRe = static_cast<T>(re);
    *outIm = static_cast<T>(im);
  }

  void operator()(Vector* outRe, Vector* outIm, Vector aRe, Vector aIm, Vector bRe,
                  Vector bIm) const requires HasComplexPacked {
    Rule::ComplexPacked(aRe, aIm, bRe, bIm, outRe, outIm);
  }

  T operator()(A aRe, A aIm, B bRe, B bIm) const {
    return static_cast<T>(Rule::RealOfComplex(Operand(aRe), Operand(aIm), Operand(bRe), Operand(bIm)));
  }

  // Real operands, complex result: the complex rule where there is one, else the real result and +0.
  void operator()(T* outRe, T* outIm, A a, B b) const {
    if constexpr (HasComplex) {
      (*this)(outRe, outIm, a, A{0}, b, B{0});
    } else {
      *outRe = (*this)(a, b);
      *outIm = 0;
    }
  }
};

}  // namespace ve

// Turns the rule of an operation, written once for any floating-point type, into the per-element object of
// one combination of element types: a result type T and one type per operand, for one operand or two.
#pragma once

#include <array>
#include <tuple>
#include <type_traits>

#include "common/bits.h"
#include "common/packed.h"

namespace ve {

// Elements are computed in float only when every operand is float.
template <class... Operands>
using ComputationType = std::common_type_t<Operands...>;

template <class... Types>
struct TypeList {};

// U once for each type of a pack: Always<Operands, U>... .
template <class, class U>
using Always = U;

// The parts of complex operands in argument order: each operand type twice, for the real and the imaginary
// part.
template <class Parts, class... Operands>
struct ComplexPartsOf {
  using type = Parts;
};

template <class... Parts, class First, class... Rest>
struct ComplexPartsOf<TypeList<Parts...>, First, Rest...>
    : ComplexPartsOf<TypeList<Parts..., First, First>, Rest...> {};

// An operand as the rule sees it. A rule whose result is a copy of an operand declares CopiesOperand. The
// compiler would otherwise cancel the widening against the rounding, and a signalling NaN would come out
// quiet on some paths only.
template <class C, class Rule, class X>
inline C AsComputationType(X x) {
  if constexpr (!is_float<C> && requires { Rule::CopiesOperand; }) return Widen(x);
  return x;
}

// Each call form widens its operands to the computation type, applies the rule, and rounds every result once
// to T. A rule is a class with some of these static functions, and the object has the matching forms; with
// one operand, drop b:
//
//   Real(a, b)                                        -> value
//   RealPacked(a, b)                                  -> the same, lane by lane
//   Complex(aRe, aIm, bRe, bIm, outRe, outIm)
//   ComplexPacked(aRe, aIm, bRe, bIm, outRe, outIm)   the same, lane by lane
//   RealOfComplex(aRe, aIm, bRe, bIm)                 -> value
//   LeavesRealDomain(a, b)                            -> whether Real(a, b) has no real value
//   LanesLeavingRealDomain(a, b)                      -> the same on vectors, as a mask of lanes
//
// The object also takes real operands for a complex result: the complex rule with imaginary parts +0 where
// there is one, else the real result and +0.
template <class Rule, class T, class OperandList, class PartList>
struct MixedPrecisionForms;

template <class Rule, class T, class... Operands, class... Parts>
struct MixedPrecisionForms<Rule, T, TypeList<Operands...>, TypeList<Parts...>> {
  using C = ComputationType<Operands...>;
  using Vector = Packed<C>;

  static constexpr bool HasRealPacked = requires(Always<Operands, Vector>... v) { Rule::RealPacked(v...); };
  static constexpr bool HasComplex = requires(C * out, Always<Parts, C>... x) {
    Rule::Complex(x..., out, out);
  };
  static constexpr bool HasComplexPacked = requires(Vector * out, Always<Parts, Vector>... v) {
    Rule::ComplexPacked(v..., out, out);
  };
  static constexpr bool HasRealOfComplex = requires(Always<Parts, C>... x) { Rule::RealOfComplex(x...); };
  static constexpr bool HasDomainTest = requires(Always<Operands, C>... x) { Rule::LeavesRealDomain(x...); };
  static constexpr bool HasPackedDomainTest = requires(Always<Operands, Vector>... v) {
    Rule::LanesLeavingRealDomain(v...);
  };

  T operator()(Operands... x) const { return static_cast<T>(Rule::Real(AsComputationType<C, Rule>(x)...)); }

  Vector operator()(Always<Operands, Vector>... v) const requires HasRealPacked {
    return Rule::RealPacked(v...);
  }

  // The packed forms on a group of Rule::group_vectors<C> vectors of one operand, where the rule gives a size
  // (else group_vectors is 0): Group gives the results; GroupInDomain puts them in results, or gives false,
  // with results untouched, where a lane leaves the real domain. Inlined, so that the results stay in
  // registers.
  static constexpr size_t group_vectors = [] {
    if constexpr (sizeof...(Operands) == 1 && requires { Rule::template group_vectors<C>; }) {
      return size_t{Rule::template group_vectors<C>};
    } else {
      return size_t{0};
    }
  }();

  [[gnu::always_inline]] std::array<Vector, group_vectors> Group(const std::array<Vector, group_vectors>& x)
      const requires(group_vectors > 0 && requires { Rule::RealPackedGroup(x); }) {
    return Rule::RealPackedGroup(x);
  }

  [[gnu::always_inline]] bool GroupInDomain(const std::array<Vector, group_vectors>& x,
                                            std::array<Vector, group_vectors>& results) const
      requires(group_vectors > 0 && requires { Rule::RealPackedInDomain(x, results); }) {
    return Rule::RealPackedInDomain(x, results);
  }

  void operator()(T* outRe, T* outIm, Parts... parts) const requires HasComplex {
    C re, im;
    Rule::Complex(AsComputationType<C, Rule>(parts)..., &re, &im);
    *outRe = static_cast<T>(re);
    *outIm = static_cast<T>(im);
  }

  void operator()(Vector* outRe, Vector* outIm,
                  Always<Parts, Vector>... parts) const requires HasComplexPacked {
    Rule::ComplexPacked(parts..., outRe, outIm);
  }

  T operator()(Parts... parts) const requires HasRealOfComplex {
    return static_cast<T>(Rule::RealOfComplex(AsComputationType<C, Rule>(parts)...));
  }

  void operator()(T* outRe, T* outIm, Operands... x) const {
    if constexpr (HasComplex) {
      const auto withZeroImaginaryParts = std::tuple_cat(std::tuple<Operands, Operands>(x, Operands{0})...);
      std::apply([&](auto... parts) { (*this)(outRe, outIm, parts...); }, withZeroImaginaryParts);
    } else {
      *outRe = (*this)(x...);
      *outIm = 0;
    }
  }

  bool LeavesRealDomain(Operands... x) const requires HasDomainTest {
    return Rule::LeavesRealDomain(AsComputationType<C, Rule>(x)...);
  }

  Vector LanesLeavingRealDomain(Always<Operands, Vector>... v) const requires HasPackedDomainTest {
    return Rule::LanesLeavingRealDomain(v...);
  }
};

// The per-element object of a rule for the result type T and these operand types. A two-operand family names
// MixedPrecisionAdapter<Rule, T, A, B>, a one-operand family MixedPrecisionAdapter<Rule, T, T>; either runs a
// real form with a domain exit as DomainExitLoop(out, outStride, n, op, StridedOperand<A>{a, aStride}, ...).
template <class Rule, class T, class... Operands>
using MixedPrecisionAdapter = MixedPrecisionForms<Rule, T, TypeList<Operands...>,
                                                  typename ComplexPartsOf<TypeList<>, Operands...>::type>;

}  // namespace ve

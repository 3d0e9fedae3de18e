// The exported forms of the one-operand operations. Each VE_DEFINE macro joins a per-element object to the
// loop of its form and instantiates the export for float and double.
//
// A family writes its rule once (see common/mixed_precision_adapter.h) and names the object
// MixedPrecisionAdapter<Rule, T, T>: one operand of type T, results of type T. A rule with LeavesRealDomain
// makes the split form test its pointers; RealPacked and ComplexPacked run the contiguous loop on vectors
// and must give the element rule's bits in every lane.
#pragma once

#include <concepts>
#include <cstddef>
#include <tuple>

#include "common/element_loops.h"
#include "common/mixed_precision_adapter.h"
#include "common/operands.h"
#include "common/unary_element_loop.h"
#include "vecore/exported_types.h"
#include "vecore/float_unary.h"

namespace ve {

// An element object whose real result can leave the real numbers.
template <class F, class T>
concept HasDomainExit = requires(F op, T x) {
  { op.LeavesRealDomain(x) } -> std::same_as<bool>;
};

// The parts of element i of an interleaved array, the pair at 2 * i * stride: where to write them, or how to
// read them. Only for arrays of at least one element.
template <class T>
inline auto InterleavedResults(T* data, unsigned int stride) {
  const size_t step = size_t{2} * stride;
  return std::tuple(StridedResult<T>{data, step}, StridedResult<T>{data + 1, step});
}

template <class T>
inline auto InterleavedOperands(const T* data, unsigned int stride) {
  const size_t step = size_t{2} * stride;
  return std::tuple(StridedOperand<T>{data, step}, StridedOperand<T>{data + 1, step});
}

// The split form. An operation with a domain exit tests its pointers first, once: a null outIm asks for the
// real form on inRe (inIm is not read), a null inIm for the complex rule on (inRe[i], +0). Otherwise, and
// for every other operation, the complex rule runs on both parts. In is T, or const T for the forms whose
// inputs are declared const.
template <class T, class In, class F>
inline unsigned int SplitForm(T* outRe, T* outIm, In* inRe, In* inIm, unsigned int outStride,
                              unsigned int inStride, unsigned int n, F op) {
  if constexpr (HasDomainExit<F, T>) {
    if (!outIm) return DomainExitElementLoop(outRe, inRe, outStride, inStride, n, op);
    if (!inIm) {
      ApplyThroughResults(std::tuple(StridedResult<T>{outRe, outStride}, StridedResult<T>{outIm, outStride}),
                          0, n, op, StridedOperand<T>{inRe, inStride}, ZeroOperand<T>{});
      return 0;
    }
  }
  UnaryElementLoop(outRe, outIm, inRe, inIm, outStride, inStride, n, op);
  return 0;
}

// A split operand with a real result (Abs): one strided loop.
template <class Out, class In, class F>
inline void ComplexToRealSplitForm(Out* out, In* inRe, In* inIm, unsigned int outStride,
                                   unsigned int inStride, unsigned int n, F op) {
  ApplyToElements(out, outStride, 0, n, op, StridedOperand<In>{inRe, inStride},
                  StridedOperand<In>{inIm, inStride});
}

// Which arrays hold (real, imaginary) pairs, and which rule a real operand gets.
enum class InterleavedUnaryShape {
  ComplexToComplex,   // pairs to pairs: the complex rule, also where the imaginary part is zero
  ComplexToReal,      // pairs to real values (Abs)
  RealToComplex,      // real values to pairs: the complex rule on (x, +0)
  RealRuleToComplex,  // real values to pairs: (the real rule on x, +0)
};

// One strided pass in index order. A stride counts pairs in a complex array and values in a real one.
template <InterleavedUnaryShape Shape, class Out, class In, class F>
inline void InterleavedUnaryLoop(Out* out, In* in, unsigned int outStride, unsigned int inStride,
                                 unsigned int n, F op) {
  using enum InterleavedUnaryShape;
  if (n == 0) return;
  const StridedOperand<In> real{in, inStride};
  if constexpr (Shape == ComplexToComplex) {
    std::apply(
        [&](auto... parts) { ApplyThroughResults(InterleavedResults(out, outStride), 0, n, op, parts...); },
        InterleavedOperands(in, inStride));
  } else if constexpr (Shape == ComplexToReal) {
    std::apply([&](auto... parts) { ApplyToElements(out, outStride, 0, n, op, parts...); },
               InterleavedOperands(in, inStride));
  } else if constexpr (Shape == RealToComplex) {
    ApplyThroughResults(InterleavedResults(out, outStride), 0, n, op, real, ZeroOperand<In>{});
  } else {
    static_assert(Shape == RealRuleToComplex);
    const auto withZeroImaginaryPart = [op](Out* re, Out* im, In x) {
      *re = op(x);
      *im = 0;
    };
    ApplyThroughResults(InterleavedResults(out, outStride), 0, n, withZeroImaginaryPart, real);
  }
}

}  // namespace ve

// Instantiate(T, extra...) for each element type.
#define VE_FOR_EACH_FLOAT_TYPE(Instantiate, ...) VE_FLOAT_TYPES(Instantiate, VE_SEMICOLON, __VA_ARGS__)

// The signature of the real, interleaved and RC forms: (out, in, outStride, inStride, n).
#define VE_INSTANTIATE_TWO_ARRAYS(T, Result, Name) \
  template Result Name<T>(T*, T*, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_UNARY_SPLIT(T, Name) \
  template unsigned int Name<T>(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_CONST_INPUT_SPLIT(T, Name) \
  template unsigned int Name<T>(T*, T*, const T*, const T*, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_COMPLEX_TO_REAL_SPLIT(T, Name) \
  template void Name<T>(T*, T*, T*, unsigned int, unsigned int, unsigned int)

// The real form without a domain exit.
#define VE_DEFINE_UNARY_REAL_FORM(Name, Ftor)                                               \
  template <class T>                                                                        \
  void Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) { \
    UnaryElementLoop(out, in, outStride, inStride, n, Ftor<T>{});                           \
  }                                                                                         \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, void, Name)

// The real form that stops at the first element without a real result and returns the count left.
#define VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Name, Ftor)                                                 \
  template <class T>                                                                                \
  unsigned int Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) { \
    static_assert(HasDomainExit<Ftor<T>, T>);                                                       \
    return DomainExitElementLoop(out, in, outStride, inStride, n, Ftor<T>{});                       \
  }                                                                                                 \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, unsigned int, Name)

#define VE_DEFINE_UNARY_SPLIT_FORM(Name, Ftor)                                                           \
  template <class T>                                                                                     \
  unsigned int Name(T* outRe, T* outIm, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, \
                    unsigned int n) {                                                                    \
    return SplitForm(outRe, outIm, inRe, inIm, outStride, inStride, n, Ftor<T>{});                       \
  }                                                                                                      \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_UNARY_SPLIT, Name)

// The split form with inputs declared const; otherwise as VE_DEFINE_UNARY_SPLIT_FORM.
#define VE_DEFINE_CONST_INPUT_SPLIT_FORM(Name, Ftor)                                          \
  template <class T>                                                                          \
  unsigned int Name(T* outRe, T* outIm, const T* inRe, const T* inIm, unsigned int outStride, \
                    unsigned int inStride, unsigned int n) {                                  \
    return SplitForm(outRe, outIm, inRe, inIm, outStride, inStride, n, Ftor<T>{});            \
  }                                                                                           \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_CONST_INPUT_SPLIT, Name)

#define VE_DEFINE_COMPLEX_TO_REAL_SPLIT_FORM(Name, Ftor)                                               \
  template <class T>                                                                                   \
  void Name(T* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, unsigned int n) { \
    ComplexToRealSplitForm(out, inRe, inIm, outStride, inStride, n, Ftor<T>{});                        \
  }                                                                                                    \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_COMPLEX_TO_REAL_SPLIT, Name)

// An interleaved or RC form; Shape is one of InterleavedUnaryShape.
#define VE_DEFINE_UNARY_INTERLEAVED_FORM(Name, Shape, Ftor)                                         \
  template <class T>                                                                                \
  void Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {         \
    InterleavedUnaryLoop<InterleavedUnaryShape::Shape>(out, in, outStride, inStride, n, Ftor<T>{}); \
  }                                                                                                 \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, void, Name)

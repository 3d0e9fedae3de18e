// IsNaN, IsInf and IsFinite over every element type, writing a bool per element.
//
// Floats and doubles are classified from their bit patterns, IsNaN by comparing the value with itself. A
// double's IsFinite reads the high word only; its IsInf also needs a zero low word. The integer and bool
// types have a constant answer: their forms write it and never read an input, so the input pointers may be
// anything, null included.
#include "float_unary/forms.h"
#include "scalar/conventions.h"

namespace ve {
namespace {

struct IsNaNTest {
  static constexpr bool ForIntegers = false;
  template <FloatOrDouble T>
  static bool Real(T x) {
    return IsNaNValue(x);
  }
  template <FloatOrDouble T>
  static bool Complex(T re, T im) {
    return Real(re) || Real(im);
  }
};

struct IsInfTest {
  static constexpr bool ForIntegers = false;
  template <FloatOrDouble T>
  static bool Real(T x) {
    const bool infiniteWord = magnitude_word(x) == infinity_word<T>;
    if constexpr (is_float<T>) {
      return infiniteWord;
    } else {
      return infiniteWord && static_cast<uint32_t>(to_bits(x)) == 0;
    }
  }
  // True when re is infinite, whatever im is.
  template <FloatOrDouble T>
  static bool Complex(T re, T im) {
    return Real(re) || Real(im);
  }
};

struct IsFiniteTest {
  static constexpr bool ForIntegers = true;
  template <FloatOrDouble T>
  static bool Real(T x) {
    return magnitude_word(x) < infinity_word<T>;
  }
  // False when re is not finite, whatever im is.
  template <FloatOrDouble T>
  static bool Complex(T re, T im) {
    return Real(re) && Real(im);
  }
};

// The per-element object of one test and one element type. For the integer and bool types it takes no
// operand at all.
template <class Test, class T>
struct PredicateFtor {
  bool operator()(T x) const requires FloatOrDouble<T> { return Test::Real(x); }
  bool operator()(T re, T im) const requires FloatOrDouble<T> { return Test::Complex(re, im); }
  bool operator()() const requires(!FloatOrDouble<T>) { return Test::ForIntegers; }
};

template <class T>
using IsNaNFtor = PredicateFtor<IsNaNTest, T>;
template <class T>
using IsInfFtor = PredicateFtor<IsInfTest, T>;
template <class T>
using IsFiniteFtor = PredicateFtor<IsFiniteTest, T>;

// out[i * outStride] = op(the operands of element i), or the constant of an integer or bool type.
template <class T, class F, class... Operands>
inline void ClassifyElements(bool* out, unsigned int outStride, unsigned int n, F op, Operands... operands) {
  if constexpr (FloatOrDouble<T>) {
    ApplyToElements(out, outStride, 0, n, op, operands...);
  } else {
    ApplyToElements(out, outStride, 0, n, op);
  }
}

template <class T, class F>
inline void PredicateRealForm(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n,
                              F op) {
  ClassifyElements<T>(out, outStride, n, op, StridedOperand<T>{in, inStride});
}

template <class T, class F>
inline void PredicateSplitForm(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride,
                               unsigned int n, F op) {
  ClassifyElements<T>(out, outStride, n, op, StridedOperand<T>{inRe, inStride},
                      StridedOperand<T>{inIm, inStride});
}

}  // namespace

// The real and split forms of one predicate for every element type, and its interleaved form for float and
// double.
#define VE_DEFINE_PREDICATE_FORMS(Name, InterleavedName, Ftor)                                              \
  template <class T>                                                                                        \
  void Name(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {              \
    PredicateRealForm(out, in, outStride, inStride, n, Ftor<T>{});                                          \
  }                                                                                                         \
  template <class T>                                                                                        \
  void Name(bool* out, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, unsigned int n) {   \
    PredicateSplitForm(out, inRe, inIm, outStride, inStride, n, Ftor<T>{});                                 \
  }                                                                                                         \
  template <class T>                                                                                        \
  void InterleavedName(bool* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {   \
    InterleavedUnaryLoop<InterleavedUnaryShape::ComplexToReal>(out, in, outStride, inStride, n, Ftor<T>{}); \
  }                                                                                                         \
  VE_ELEMENT_TYPES(VE_INSTANTIATE_PREDICATE, VE_SEMICOLON, Name);                                           \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_INTERLEAVED_PREDICATE, InterleavedName)

#define VE_INSTANTIATE_PREDICATE(T, Name)                                     \
  template void Name<T>(bool*, T*, unsigned int, unsigned int, unsigned int); \
  template void Name<T>(bool*, T*, T*, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_INTERLEAVED_PREDICATE(T, Name) \
  template void Name<T>(bool*, T*, unsigned int, unsigned int, unsigned int)

VE_DEFINE_PREDICATE_FORMS(IsNaN, ComplexInterleavedIsNaN, IsNaNFtor);
VE_DEFINE_PREDICATE_FORMS(IsInf, ComplexInterleavedIsInf, IsInfFtor);
VE_DEFINE_PREDICATE_FORMS(IsFinite, ComplexInterleavedIsFinite, IsFiniteFtor);

}  // namespace ve

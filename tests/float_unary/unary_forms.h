// One way to call the one-operand exports of every form and type.
#pragma once

#include <tuple>

#include "common/type_combinations.h"
#include "support/layouts.h"
#include "vecore/float_unary.h"

namespace ve::test {

// An export for float and for double.
#define VE_TEST_UNARY_EXPORT_TYPE(T, ...) Export<T, T>
using UnaryFamily = std::tuple<VE_FLOAT_TYPES(VE_TEST_UNARY_EXPORT_TYPE, VE_COMMA)>;

#define VE_TEST_UNARY_MEMBER(T, Name, Out, In)                                       \
  Export<T, T>::Of<Storage::Out, Storage::In>(#Name "<" #T ">", [](auto... arguments) { \
    return Name<T>(arguments...);                                                     \
  })

#define UNARY_FAMILY(Name, Out, In) UnaryFamily(VE_FLOAT_TYPES(VE_TEST_UNARY_MEMBER, VE_COMMA, Name, Out, In))
#define UNARY_REAL_FORM(Name) UNARY_FAMILY(Name, Real, Real)
#define UNARY_SPLIT_FORM(Name) UNARY_FAMILY(Name, Split, Split)
#define INTERLEAVED_FORM(Name) UNARY_FAMILY(Name, Interleaved, Interleaved)
#define RC_FORM(Name) UNARY_FAMILY(Name, Interleaved, Real)
// The split form of Abs and the interleaved one: complex input, real output.
#define COMPLEX_TO_REAL_SPLIT_FORM(Name) UNARY_FAMILY(Name, Real, Split)
#define COMPLEX_TO_REAL_INTERLEAVED_FORM(Name) UNARY_FAMILY(Name, Real, Interleaved)

// The split form of an operation with a domain exit, called with a null outIm: the real form on inRe,
// whatever inIm holds.
#define VE_TEST_NULL_OUT_IM_MEMBER(T, Name)                                                              \
  Export<T, T>::Of<Storage::Real, Storage::Split>(                                                        \
      #Name "<" #T "> with a null outIm",                                                                 \
      [](T* outRe, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, unsigned int n) {     \
        return Name<T>(outRe, nullptr, inRe, inIm, outStride, inStride, n);                               \
      })
#define NULL_OUT_IM_SPLIT_FORM(Name) UnaryFamily(VE_FLOAT_TYPES(VE_TEST_NULL_OUT_IM_MEMBER, VE_COMMA, Name))

// Two outputs of the input's type, as sine and cosine.
#define VE_TEST_TWO_OUTPUT_EXPORT_TYPE(T, ...) ExportWithOutputs<2, T, T>
using TwoOutputFamily = std::tuple<VE_FLOAT_TYPES(VE_TEST_TWO_OUTPUT_EXPORT_TYPE, VE_COMMA)>;

#define VE_TEST_TWO_OUTPUT_MEMBER(T, Name, Out, In)                                                \
  ExportWithOutputs<2, T, T>::Of<Storage::Out, Storage::In>(#Name "<" #T ">", [](auto... arguments) { \
    return Name<T>(arguments...);                                                                   \
  })
#define TWO_OUTPUT_FAMILY(Name, Out, In) \
  TwoOutputFamily(VE_FLOAT_TYPES(VE_TEST_TWO_OUTPUT_MEMBER, VE_COMMA, Name, Out, In))

}  // namespace ve::test

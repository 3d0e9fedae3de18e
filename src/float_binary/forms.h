// The exported forms of the two-operand operations. Each VE_DEFINE macro joins a per-element object to the
// loop of its form and instantiates the export for every type combination.
#pragma once

#include <type_traits>

#include "common/binary_element_loop.h"
#include "common/mixed_precision_adapter.h"
#include "common/packed_binary_loop.h"
#include "float_binary/interleaved_binary_loop.h"
#include "float_binary/split_complex_binary_loop.h"
#include "vecore/exported_types.h"
#include "vecore/float_binary.h"

namespace ve {

// Same-type operands run the SSE2 loop when the operation has a packed form.
template <class T, class A, class B, class F>
inline void RealForm(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride, unsigned int bStride,
                     unsigned int n, F op) {
  if constexpr (std::is_same_v<A, B> && F::HasRealPacked) {
    PackedBinaryLoop<T, F>(out, a, b, outStride, aStride, bStride, n);
  } else {
    BinaryElementLoop(out, a, b, outStride, aStride, bStride, n, op);
  }
}

}  // namespace ve

// Instantiate(T, A, B, Name) for each combination of element types.
#define VE_FOR_EACH_TYPE_COMBINATION(Instantiate, Name) \
  VE_FLOAT_TYPE_COMBINATIONS(Instantiate, VE_SEMICOLON, Name)

// The signature of the real and the interleaved forms.
#define VE_INSTANTIATE_THREE_ARRAYS(T, A, B, Name) \
  template void Name<T, A, B>(T*, A*, B*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_SPLIT(T, A, B, Name)                                                             \
  template unsigned int Name<T, A, B>(T*, T*, A*, A*, B*, B*, unsigned int, unsigned int, unsigned int, \
                                      unsigned int)

#define VE_DEFINE_THREE_ARRAYS(Name, Loop, Ftor)                                                    \
  template <class T, class A, class B>                                                              \
  void Name(T* out, A* a, B* b, unsigned int outStride, unsigned int aStride, unsigned int bStride, \
            unsigned int n) {                                                                       \
    Loop(out, a, b, outStride, aStride, bStride, n, Ftor<T, A, B>{});                               \
  }                                                                                                 \
  VE_FOR_EACH_TYPE_COMBINATION(VE_INSTANTIATE_THREE_ARRAYS, Name)

#define VE_DEFINE_REAL_FORM(Name, Ftor) VE_DEFINE_THREE_ARRAYS(Name, RealForm, Ftor)

#define VE_DEFINE_INTERLEAVED_FORM(Name, Shape, Ftor) \
  VE_DEFINE_THREE_ARRAYS(Name, InterleavedBinaryLoop<InterleavedShape::Shape>, Ftor)

#define VE_DEFINE_SPLIT_FORM(Name, Ftor)                                                        \
  template <class T, class A, class B>                                                          \
  unsigned int Name(T* outRe, T* outIm, A* aRe, A* aIm, B* bRe, B* bIm, unsigned int outStride, \
                    unsigned int aStride, unsigned int bStride, unsigned int n) {               \
    SplitComplexBinaryLoop(outRe, outIm, aRe, aIm, bRe, bIm, outStride, aStride, bStride, n,    \
                           Ftor<T, A, B>{});                                                    \
    return 0;                                                                                   \
  }                                                                                             \
  VE_FOR_EACH_TYPE_COMBINATION(VE_INSTANTIATE_SPLIT, Name)

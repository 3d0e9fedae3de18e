// Cos, Sin, Tan and SinCos over arrays of radians: one kernel call per element, or for the contiguous real
// forms of Cos and Sin the kernel on the lanes of whole vectors, a few at a time, which gives the same bits.
// A complex element takes the sine and cosine of its real part from one reduction. SinCos writes both results
// of an element, sine first, each output with its own stride.
#include "scalar/circular.h"

#include "float_unary/elementary/circular_lanes.h"
#include "float_unary/forms.h"
#include "scalar/complex_circular.h"

namespace ve {
namespace {

// The contiguous real forms of Cos and Sin run this many vectors side by side, the sizes that ran fastest:
// more vectors keep more of the machine busy until their values no longer fit in the registers. Doubles on
// i686, whose values leave its eight registers at any size, ran fastest at 8 and 12 vectors (12 by 3%, at the
// cost of the one-vector path for arrays below 24 elements).
#ifdef __i386__
constexpr size_t circular_double_group_vectors = 8;
#else
constexpr size_t circular_double_group_vectors = 3;
#endif
template <class T>
constexpr size_t circular_group_vectors = is_float<T> ? 2 : circular_double_group_vectors;

struct CosRule {
  static auto Real(auto x) { return CosKernel(x); }
  static auto RealPacked(auto x) { return CosLanes(x); }
  template <class T>
  static constexpr size_t group_vectors = circular_group_vectors<T>;
  template <class T, size_t N>
  static auto RealPackedGroup(const std::array<Packed<T>, N>& x) {
    return CosLanes(x);
  }
  static void Complex(auto... parts) { ComplexCosKernel(parts...); }
};

struct SinRule {
  static auto Real(auto x) { return SinKernel(x); }
  static auto RealPacked(auto x) { return SinLanes(x); }
  template <class T>
  static constexpr size_t group_vectors = circular_group_vectors<T>;
  template <class T, size_t N>
  static auto RealPackedGroup(const std::array<Packed<T>, N>& x) {
    return SinLanes(x);
  }
  static void Complex(auto... parts) { ComplexSinKernel(parts...); }
};

struct TanRule {
  static auto Real(auto x) { return TanKernel(x); }
  static void Complex(auto... parts) { ComplexTanKernel(parts...); }
};

template <class T>
using CosFtor = MixedPrecisionAdapter<CosRule, T, T>;
template <class T>
using SinFtor = MixedPrecisionAdapter<SinRule, T, T>;
template <class T>
using TanFtor = MixedPrecisionAdapter<TanRule, T, T>;

// Both results of an element, written through the pointers to the sine's parts and then the cosine's.
template <class T>
struct SinCosFtor {
  void operator()(T* sine, T* cosine, T x) const { SinCosKernel(x, sine, cosine); }
  void operator()(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T re, T im) const {
    ComplexSinCosKernel(re, im, sinRe, sinIm, cosRe, cosIm);
  }
};

// Where the sine and the cosine of element i go in arrays of pairs.
template <class T>
auto InterleavedSinCosResults(T* sinOut, T* cosOut, unsigned int sinStride, unsigned int cosStride) {
  return std::tuple_cat(InterleavedResults(sinOut, sinStride), InterleavedResults(cosOut, cosStride));
}

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Cos, CosFtor);
VE_DEFINE_UNARY_REAL_FORM(Sin, SinFtor);
VE_DEFINE_UNARY_REAL_FORM(Tan, TanFtor);

VE_DEFINE_UNARY_SPLIT_FORM(Cos, CosFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Sin, SinFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Tan, TanFtor);

VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedCos, ComplexToComplex, CosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSin, ComplexToComplex, SinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedTan, ComplexToComplex, TanFtor);

VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedCosRC, RealRuleToComplex, CosFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedSinRC, RealRuleToComplex, SinFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedTanRC, RealRuleToComplex, TanFtor);

// SinCos has only the strided loop.

template <class T>
void SinCos(T* sinOut, T* cosOut, T* in, unsigned int sinStride, unsigned int cosStride,
            unsigned int inStride, unsigned int n) {
  ApplyThroughResults(std::tuple(StridedResult<T>{sinOut, sinStride}, StridedResult<T>{cosOut, cosStride}), 0,
                      n, SinCosFtor<T>{}, StridedOperand<T>{in, inStride});
}

template <class T>
unsigned int SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T* inRe, T* inIm, unsigned int sinStride,
                    unsigned int cosStride, unsigned int inStride, unsigned int n) {
  ApplyThroughResults(std::tuple(StridedResult<T>{sinRe, sinStride}, StridedResult<T>{sinIm, sinStride},
                                 StridedResult<T>{cosRe, cosStride}, StridedResult<T>{cosIm, cosStride}),
                      0, n, SinCosFtor<T>{}, StridedOperand<T>{inRe, inStride},
                      StridedOperand<T>{inIm, inStride});
  return 0;
}

template <class T>
void ComplexInterleavedSinCos(T* sinOut, T* cosOut, T* in, unsigned int sinStride, unsigned int cosStride,
                              unsigned int inStride, unsigned int n) {
  if (n == 0) return;
  std::apply(
      [&](auto... parts) {
        ApplyThroughResults(InterleavedSinCosResults(sinOut, cosOut, sinStride, cosStride), 0, n,
                            SinCosFtor<T>{}, parts...);
      },
      InterleavedOperands(in, inStride));
}

// The complex rule on (x, +0).
template <class T>
void ComplexInterleavedSinCosRC(T* sinOut, T* cosOut, T* in, unsigned int sinStride, unsigned int cosStride,
                                unsigned int inStride, unsigned int n) {
  if (n == 0) return;
  ApplyThroughResults(InterleavedSinCosResults(sinOut, cosOut, sinStride, cosStride), 0, n, SinCosFtor<T>{},
                      StridedOperand<T>{in, inStride}, ZeroOperand<T>{});
}

#define VE_INSTANTIATE_SINCOS(T, Name) \
  template void Name<T>(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)
#define VE_INSTANTIATE_SPLIT_SINCOS(T, Name)                                                      \
  template unsigned int Name<T>(T*, T*, T*, T*, T*, T*, unsigned int, unsigned int, unsigned int, \
                                unsigned int)
VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_SINCOS, SinCos);
VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_SPLIT_SINCOS, SinCos);
VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_SINCOS, ComplexInterleavedSinCos);
VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_SINCOS, ComplexInterleavedSinCosRC);

}  // namespace ve

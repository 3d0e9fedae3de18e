// Ceil, Floor, Fix and Round over arrays: each value, and each part of a complex value, rounded to a whole
// number by the rounding kernels. Every result is exact.
//
// The contiguous loops call the kernels. The float strided and interleaved loops round inline on the bit
// pattern (RoundMagnitude), which gives the kernels' bits for every input: toward zero is the magnitude
// rounded down, whatever the sign.
#include "scalar/rounding.h"
#include "float_unary/forms.h"

namespace ve {
namespace {

struct CeilRounding {
  template <class T>
  static T Kernel(T x) {
    return CeilKernel(x);
  }
  static float Inline(float x) { return RoundMagnitude(x, sign_bit(x) ? Magnitude::Down : Magnitude::Up); }
};

struct FloorRounding {
  template <class T>
  static T Kernel(T x) {
    return FloorKernel(x);
  }
  static float Inline(float x) { return RoundMagnitude(x, sign_bit(x) ? Magnitude::Up : Magnitude::Down); }
};

struct FixRounding {
  template <class T>
  static T Kernel(T x) {
    return FixKernel(x);
  }
  static float Inline(float x) { return RoundMagnitude(x, Magnitude::Down); }
};

struct RoundRounding {
  template <class T>
  static T Kernel(T x) {
    return RoundKernel(x);
  }
  static float Inline(float x) { return RoundMagnitude(x, Magnitude::Nearest); }
};

// Which loop an element object serves: the kernel call, or the float bit-pattern form inline.
enum class RoundingLoop { Contiguous, Strided };

template <class Rounding, RoundingLoop Loop>
struct RoundingRule {
  template <class T>
  static T Of(T x) {
    if constexpr (is_float<T> && Loop == RoundingLoop::Strided) {
      return Rounding::Inline(x);
    } else {
      return Rounding::Kernel(x);
    }
  }
  static auto Real(auto x) { return Of(x); }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = Of(re);
    *outIm = Of(im);
  }
};

template <class Rounding, RoundingLoop Loop, class T>
using RoundingFtor = MixedPrecisionAdapter<RoundingRule<Rounding, Loop>, T, T>;

// Runs loop on the element object for the loop that UnaryElementLoop takes with these strides.
template <class Rounding, class T, class Loop>
inline void WithRoundingFtor(unsigned int outStride, unsigned int inStride, Loop loop) {
  if (outStride == 1 && inStride == 1) {
    loop(RoundingFtor<Rounding, RoundingLoop::Contiguous, T>{});
  } else {
    loop(RoundingFtor<Rounding, RoundingLoop::Strided, T>{});
  }
}

template <class Rounding, class T>
inline void RoundingRealForm(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {
  WithRoundingFtor<Rounding, T>(outStride, inStride,
                                [&](auto op) { UnaryElementLoop(out, in, outStride, inStride, n, op); });
}

template <class Rounding, class T>
inline unsigned int RoundingSplitForm(T* outRe, T* outIm, T* inRe, T* inIm, unsigned int outStride,
                                      unsigned int inStride, unsigned int n) {
  WithRoundingFtor<Rounding, T>(outStride, inStride, [&](auto op) {
    UnaryElementLoop(outRe, outIm, inRe, inIm, outStride, inStride, n, op);
  });
  return 0;
}

template <class Rounding, class T>
inline void RoundingInterleavedForm(T* out, T* in, unsigned int outStride, unsigned int inStride,
                                    unsigned int n) {
  InterleavedUnaryLoop<InterleavedUnaryShape::ComplexToComplex>(
      out, in, outStride, inStride, n, RoundingFtor<Rounding, RoundingLoop::Strided, T>{});
}

}  // namespace

// The real, split and interleaved forms of one rounding family.
#define VE_DEFINE_ROUNDING_FORMS(Name, InterleavedName, Rounding)                                        \
  template <class T>                                                                                     \
  void Name(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {              \
    RoundingRealForm<Rounding>(out, in, outStride, inStride, n);                                         \
  }                                                                                                      \
  template <class T>                                                                                     \
  unsigned int Name(T* outRe, T* outIm, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, \
                    unsigned int n) {                                                                    \
    return RoundingSplitForm<Rounding>(outRe, outIm, inRe, inIm, outStride, inStride, n);                \
  }                                                                                                      \
  template <class T>                                                                                     \
  void InterleavedName(T* out, T* in, unsigned int outStride, unsigned int inStride, unsigned int n) {   \
    RoundingInterleavedForm<Rounding>(out, in, outStride, inStride, n);                                  \
  }                                                                                                      \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, void, Name);                                         \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_UNARY_SPLIT, Name);                                              \
  VE_FOR_EACH_FLOAT_TYPE(VE_INSTANTIATE_TWO_ARRAYS, void, InterleavedName)

VE_DEFINE_ROUNDING_FORMS(Ceil, ComplexInterleavedCeil, CeilRounding);
VE_DEFINE_ROUNDING_FORMS(Floor, ComplexInterleavedFloor, FloorRounding);
VE_DEFINE_ROUNDING_FORMS(Fix, ComplexInterleavedFix, FixRounding);
VE_DEFINE_ROUNDING_FORMS(Round, ComplexInterleavedRound, RoundRounding);

}  // namespace ve

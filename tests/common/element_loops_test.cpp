// The shared loops and the per-element adapter in the shapes that no export uses yet: one operand, and
// integer elements. Small exports made here from the loops run through the layout harness.
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "common/element_loops.h"
#include "common/mixed_precision_adapter.h"
#include "common/operands.h"
#include "common/packed_binary_loop.h"
#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// z^2, and |z|^2 as the real result of a complex operand. Operands below -8 are taken to leave the real
// domain, which the random values of the layout test reach now and then.
struct SquareRule {
  static auto Real(auto x) { return x * x; }
  static auto RealPacked(auto x) { return x * x; }
  static void Complex(auto re, auto im, auto* outRe, auto* outIm) {
    *outRe = re * re - im * im;
    *outIm = (re + re) * im;
  }
  static auto RealOfComplex(auto re, auto im) { return re * re + im * im; }
  static bool LeavesRealDomain(auto x) { return x < -8; }
};

// The same without a complex rule.
struct RealSquareRule {
  static auto Real(auto x) { return x * x; }
};

template <class T>
using SquareFtor = MixedPrecisionAdapter<SquareRule, T, T>;
template <class T>
using RealSquareFtor = MixedPrecisionAdapter<RealSquareRule, T, T>;

static_assert(std::is_empty_v<SquareFtor<float>> && std::is_empty_v<SquareFtor<double>>);
static_assert(SquareFtor<float>::HasRealPacked && SquareFtor<float>::HasDomainTest);
static_assert(!RealSquareFtor<float>::HasComplex && !RealSquareFtor<float>::HasDomainTest);

// The call forms of the per-element objects, in the shapes of kernels.
template <class T>
T SquareOfReal(T x) {
  return SquareFtor<T>{}(x);
}
template <class T>
void SquareOfComplex(T re, T im, T* outRe, T* outIm) {
  SquareFtor<T>{}(outRe, outIm, re, im);
}
template <class T>
void SquareAsComplex(T x, T* outRe, T* outIm) {
  SquareFtor<T>{}(outRe, outIm, x);
}
template <class T>
void RealSquareAsComplex(T x, T* outRe, T* outIm) {
  RealSquareFtor<T>{}(outRe, outIm, x);
}
template <class T>
T SquaredMagnitude(T re, T im) {
  return SquareFtor<T>{}(re, im);
}
template <class T>
T LeavesRealDomain(T x) {
  return SquareFtor<T>{}.LeavesRealDomain(x);
}

TEST(OneOperandAdapter, HasEveryCallForm) {
  ExpectBoth(KERNEL(SquareOfReal), {{{-3}, {9}}, {{nan_a}, {nan_a}}});
  ExpectBoth(KERNEL(SquareOfComplex), {{{1, 2}, {-3, 4}}});
  ExpectBoth(KERNEL(SquareAsComplex), {{{-3}, {9, -0.0}, "the complex rule on (x, +0)"}});
  ExpectBoth(KERNEL(RealSquareAsComplex), {{{-3}, {9, 0}, "without a complex rule: the real result and +0"}});
  ExpectBoth(KERNEL(SquaredMagnitude), {{{3, 4}, {25}}});
  ExpectBoth(KERNEL(LeavesRealDomain), {{{-9}, {1}}, {{-8}, {0}}, {{nan_a}, {0}, "a NaN never leaves it"}});

  float lanes[4];
  SquareFtor<float>{}(Packed<float>::Broadcast(-3)).Store(lanes);
  for (float lane : lanes) EXPECT_TRUE(Matches(lane, 9)) << "lane by lane";
}

// ---- Exports made from the loops, through the layout harness

template <class T>
unsigned int SquareAboveMinusEight(T* out, T* in, unsigned int outStride, unsigned int inStride,
                                   unsigned int n) {
  return DomainExitLoop(out, outStride, n, SquareFtor<T>{}, StridedOperand<T>{in, inStride});
}

template <class T>
std::optional<Element<T>> SquareOrExit(Element<T> x) {
  if (x.re < -8) return std::nullopt;
  return Element<T>{x.re * x.re};
}

TEST(OneOperandLoops, DomainExitLoopStopsAtTheFirstElementOutside) {
  ExpectRuleInEveryLayout(Export<float, float>::Of<Storage::Real, Storage::Real>(
                              "SquareAboveMinusEight<float>", SquareAboveMinusEight<float>),
                          SquareOrExit<float>);
  ExpectRuleInEveryLayout(Export<double, double>::Of<Storage::Real, Storage::Real>(
                              "SquareAboveMinusEight<double>", SquareAboveMinusEight<double>),
                          SquareOrExit<double>);
}

// The complement, up to an element whose low six bits are all ones (-1 and the signed MAX among them).
struct ComplementRule {
  static auto Real(auto x) { return static_cast<decltype(x)>(~x); }
  static bool LeavesRealDomain(auto x) { return (x & 0x3F) == 0x3F; }
};

template <class T>
unsigned int ComplementUntilLowBitsSet(T* out, T* in, unsigned int outStride, unsigned int inStride,
                                       unsigned int n) {
  return DomainExitLoop(out, outStride, n, MixedPrecisionAdapter<ComplementRule, T, T>{},
                        StridedOperand<T>{in, inStride});
}

// Bitwise exclusive or, of two elements or of two vectors.
struct BitxorFtor {
  template <class V>
  V operator()(V a, V b) const {
    return static_cast<V>(a ^ b);
  }
};

// The same-type loop with its vector path, on integer lanes.
template <class T>
void PackedBitxor(T* out, T* a, T* b, unsigned int outStride, unsigned int aStride, unsigned int bStride,
                  unsigned int n) {
  PackedBinaryLoop<T, BitxorFtor>(out, a, b, outStride, aStride, bStride, n);
}

template <class T>
class IntegerLoops : public testing::Test {};

using IntegerTypes = testing::Types<signed char, unsigned char, short, unsigned short, int, unsigned int,
                                    long long, unsigned long long>;
TYPED_TEST_SUITE(IntegerLoops, IntegerTypes);

TYPED_TEST(IntegerLoops, DomainExitLoopStopsAtTheFirstElementOutside) {
  using T = TypeParam;
  const auto form = Export<T, T>::template Of<Storage::Real, Storage::Real>("ComplementUntilLowBitsSet",
                                                                            ComplementUntilLowBitsSet<T>);
  ExpectRuleInEveryLayout(form, [](Element<T> x) -> std::optional<Element<T>> {
    if ((x.re & 0x3F) == 0x3F) return std::nullopt;
    return Element<T>{static_cast<T>(~x.re)};
  });
}

TYPED_TEST(IntegerLoops, PackedBinaryLoopFollowsTheElementRule) {
  using T = TypeParam;
  const auto form =
      Export<T, T, T>::template Of<Storage::Real, Storage::Real>("PackedBitxor", PackedBitxor<T>);
  ExpectRuleInEveryLayout(form, [](Element<T> a, Element<T> b) -> std::optional<Element<T>> {
    return Element<T>{static_cast<T>(a.re ^ b.re)};
  });
}

}  // namespace
}  // namespace ve::test

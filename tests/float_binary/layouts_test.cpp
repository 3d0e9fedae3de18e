// Every export against its element rule, bit for bit, over strides, alignments, real operands and lengths.
#include <algorithm>
#include <array>

#include "float_binary/array_forms.h"
#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_ordering.h"
#include "scalar/complex_power.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

enum class InPlace { No, OnA, OnB };

struct Layout {
  unsigned int outStride, aStride, bStride;
  std::array<size_t, 6> offsets{};  // elements past a 16-byte boundary: outRe, outIm, aRe, aIm, bRe, bIm
  InPlace inPlace = InPlace::No;
};

std::vector<Layout> Layouts() {
  std::vector<Layout> layouts;
  for (unsigned int out : {0, 1, 2}) {
    for (unsigned int a : {0, 1, 3}) {
      for (unsigned int b : {0, 1, 2}) layouts.push_back({out, a, b});
    }
  }
  // The layouts with a vector path: each array misaligned in turn, then all together.
  for (const Layout& packed : {Layout{1, 1, 1}, Layout{1, 0, 1}, Layout{1, 1, 0}}) {
    for (size_t offset : {1, 2}) {
      for (size_t array = 0; array < 6; ++array) layouts.emplace_back(packed).offsets[array] = offset;
      layouts.emplace_back(packed).offsets.fill(offset);
    }
  }
  for (Layout layout : {Layout{1, 1, 1}, Layout{1, 1, 0}, Layout{2, 2, 1}}) {
    layouts.emplace_back(layout).inPlace = InPlace::OnA;
    std::swap(layout.aStride, layout.bStride);
    layouts.emplace_back(layout).inPlace = InPlace::OnB;
  }
  return layouts;
}

// An array allocated to the element, so that the sanitizer build sees any access beyond it.
template <class T>
struct Array {
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16);

  Array(Storage kind, unsigned int stride, unsigned int n, size_t reOffset, size_t imOffset,
        Arguments<T>& values)
      : storage(kind),
        step(stride * (kind == Storage::Interleaved ? 2 : 1)),
        reStart(reOffset),
        imStart(imOffset) {
    const size_t span = (n - 1) * step + (kind == Storage::Interleaved ? 2 : 1);
    re.resize(reStart + span);
    if (kind == Storage::Split) im.resize(imStart + span);
    for (T& x : re) x = values.Mixed();
    for (T& x : im) x = values.Mixed();
  }

  T* Re(size_t i = 0) { return &re[reStart + i * step]; }
  T* Im(size_t i = 0) {
    if (storage == Storage::Interleaved) return Re(i) + 1;
    return im.empty() ? nullptr : &im[imStart + i * step];
  }
  T ImOrZero(size_t i) { return Im(i) ? *Im(i) : 0; }

  Storage storage;
  size_t step, reStart, imStart;
  std::vector<T> re, im;
};

template <class T>
testing::AssertionResult SameBits(const std::vector<T>& got, const std::vector<T>& want) {
  for (size_t i = 0; i < got.size(); ++i) {
    if (auto result = Matches(got[i], want[i]); !result) return result << " at position " << i;
  }
  return testing::AssertionSuccess();
}

// Bit 0: a is real. Bit 1: b is real.
using RealOperands = int;

struct Case {
  Family family;
  KernelPair rule;  // takes (a, b) for real operands, else (aRe, aIm, bRe, bIm)
  RealOperands lastPattern = 0;
};

void PrintTo(const Case& c, std::ostream* out) {
  const auto& first = std::get<AllFloat>(c.family);
  *out << first.name.substr(0, first.name.find('<')) << (first.in == Storage::Split ? "Split" : "");
}

struct Values {
  template <class T>
  Arguments<T>& Of() {
    return std::get<Arguments<T>>(sources);
  }

  std::tuple<Arguments<float>, Arguments<double>> sources;
};

template <class T, class A, class B>
testing::AssertionResult FollowsRule(const Export<T, A, B>& form, const KernelPair& rule,
                                     const Layout& layout, RealOperands pattern, unsigned int n,
                                     Values& values) {
  const auto& offsets = layout.offsets;
  Array<T> separate(form.out, layout.outStride, n, offsets[0], offsets[1], values.Of<T>());
  Array<A> a(form.in, layout.aStride, n, offsets[2], offsets[3], values.Of<A>());
  Array<B> b(form.in, layout.bStride, n, offsets[4], offsets[5], values.Of<B>());
  if (pattern & 1) a.im.clear();
  if (pattern & 2) b.im.clear();

  Array<T>* out = &separate;
  const auto writeInto = [&](auto& operand, bool isReal) {
    if constexpr (std::is_same_v<decltype(&operand), Array<T>*>) {
      if (form.in == form.out && !isReal) out = &operand;
    }
  };
  if (layout.inPlace == InPlace::OnA) writeInto(a, pattern & 1);
  if (layout.inPlace == InPlace::OnB) writeInto(b, pattern & 2);

  // Positions between the strides must keep the values they have now.
  Array<T> want = *out;
  for (size_t i = 0; i < n; ++i) {
    std::vector<double> x = {*a.Re(i), *b.Re(i)};
    if (form.in != Storage::Real) x = {*a.Re(i), a.ImOrZero(i), *b.Re(i), b.ImOrZero(i)};
    const auto store = [&](const auto& results) {
      *want.Re(i) = static_cast<T>(results[0]);
      if (want.Im(i)) *want.Im(i) = results.size() > 1 ? static_cast<T>(results[1]) : 0;
    };
    is_float<A>&& is_float<B> ? store(rule.forFloat(x)) : store(rule.forDouble(x));
  }

  const unsigned int result = form.call({out->Re(), out->Im(), a.Re(), a.Im(), b.Re(), b.Im(),
                                         layout.outStride, layout.aStride, layout.bStride, n});
  if (result != 0) return testing::AssertionFailure() << "returned " << result;
  if (auto same = SameBits(out->re, want.re); !same) return same;
  return SameBits(out->im, want.im);
}

template <class T, class A, class B>
void ExpectRuleInEveryLayout(const Export<T, A, B>& form, const Case& c) {
  Values values;
  for (const Layout& layout : Layouts()) {
    EXPECT_EQ(form.call({{}, {}, {}, {}, {}, {}, layout.outStride, layout.aStride, layout.bStride, 0}), 0u);
    for (RealOperands pattern = 0; pattern <= c.lastPattern; ++pattern) {
      // Three vectors and one more, then enough for the unrolled loops to go round twice.
      for (unsigned int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 39}) {
        ASSERT_TRUE(FollowsRule(form, c.rule, layout, pattern, n, values))
            << form.name << ", n " << n << ", strides " << layout.outStride << " " << layout.aStride << " "
            << layout.bStride << ", offsets " << testing::PrintToString(layout.offsets) << ", in place "
            << static_cast<int>(layout.inPlace) << ", real operands " << pattern;
      }
    }
  }
}

using EveryLayout = testing::TestWithParam<Case>;

TEST_P(EveryLayout, FollowsTheElementRule) {
  std::apply([](const auto&... forms) { (ExpectRuleInEveryLayout(forms, GetParam()), ...); },
             GetParam().family);
}

KernelPair Rule(auto rule) { return {"", rule, rule}; }

template <class T>
void ComplexPowerOfReals(T a, T b, T* re, T* im) {
  ComplexPowerKernel<T>(a, 0, b, 0, re, im);
}

constexpr RealOperands either_real = 2;
constexpr RealOperands both_real = 3;

INSTANTIATE_TEST_SUITE_P(
    Real, EveryLayout,
    testing::Values(Case{REAL_FORM(Plus), Rule(std::plus{})}, Case{REAL_FORM(Minus), Rule(std::minus{})},
                    Case{REAL_FORM(Times), Rule(std::multiplies{})},
                    Case{REAL_FORM(Rdivide), Rule(std::divides{})}, Case{REAL_FORM(Max), KERNEL(SelectMax)},
                    Case{REAL_FORM(Min), KERNEL(SelectMin)}, Case{REAL_FORM(Power), KERNEL(PowerKernel)},
                    Case{REAL_FORM(Mod), KERNEL(TolerantMod)}, Case{REAL_FORM(Rem), KERNEL(TolerantRem)},
                    Case{REAL_FORM(Atan2), KERNEL(Atan2Kernel)},
                    Case{REAL_FORM(Atan2D), Rule([](auto y, auto x) { return RadToDeg(Atan2Kernel(y, x)); })},
                    Case{REAL_FORM(Hypot), KERNEL(HypotKernel)}));

INSTANTIATE_TEST_SUITE_P(Split, EveryLayout,
                         testing::Values(Case{SPLIT_FORM(Plus), KERNEL(ComplexPlus), either_real},
                                         Case{SPLIT_FORM(Minus), KERNEL(ComplexMinus), either_real},
                                         Case{SPLIT_FORM(Times), KERNEL(ComplexTimes), either_real},
                                         Case{SPLIT_FORM(Rdivide), KERNEL(ComplexDivide), either_real},
                                         Case{SPLIT_FORM(Max), KERNEL(ComplexMaxSelect), either_real},
                                         Case{SPLIT_FORM(Min), KERNEL(ComplexMinSelect), either_real},
                                         Case{SPLIT_FORM(Power), KERNEL(ComplexPowerKernel), both_real},
                                         Case{SPLIT_FORM(Hypot), KERNEL(ComplexPairHypot), both_real}));

INSTANTIATE_TEST_SUITE_P(
    Interleaved, EveryLayout,
    testing::Values(
        Case{THREE_ARRAYS(ComplexInterleavedTimes, Interleaved, Interleaved), KERNEL(ComplexTimes)},
        Case{THREE_ARRAYS(ComplexInterleavedRdivide, Interleaved, Interleaved), KERNEL(ComplexDivide)},
        Case{THREE_ARRAYS(ComplexInterleavedPower, Interleaved, Interleaved), KERNEL(ComplexPowerKernel)},
        Case{THREE_ARRAYS(ComplexInterleavedHypot, Real, Interleaved), KERNEL(ComplexPairHypot)},
        Case{THREE_ARRAYS(ComplexInterleavedPowerRC, Interleaved, Real), KERNEL(ComplexPowerOfReals)},
        Case{THREE_ARRAYS(ComplexInterleavedModRC, Interleaved, Real), KERNEL(TolerantMod)},
        Case{THREE_ARRAYS(ComplexInterleavedRemRC, Interleaved, Real), KERNEL(TolerantRem)},
        Case{THREE_ARRAYS(ComplexInterleavedAtan2RC, Interleaved, Real), KERNEL(Atan2Kernel)},
        Case{THREE_ARRAYS(ComplexInterleavedHypotRC, Interleaved, Real), KERNEL(HypotKernel)}));

}  // namespace
}  // namespace ve::test

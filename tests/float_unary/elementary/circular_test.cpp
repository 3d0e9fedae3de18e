// Cos, Sin, Tan and SinCos over arrays: special values of the real and complex forms, and SinCos against Sin
// and Cos.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "float_unary/unary_forms.h"
#include "support/arguments.h"

namespace ve::test {
namespace {

TEST(CircularArrays, RealSpecialValues) {
  // The input's NaN is not passed on: infinities and nan_a alike must give the library's own NaN.
  const Rows not_finite = {{{inf}, {library_nan}}, {{-inf}, {library_nan}}, {{nan_a}, {library_nan}}};
  for (const UnaryFamily& family : {UNARY_REAL_FORM(Cos), UNARY_REAL_FORM(Sin), UNARY_REAL_FORM(Tan)}) {
    ExpectFamily(family, not_finite);
  }
  ExpectFamily(UNARY_REAL_FORM(Cos), {{{0}, {1}}, {{-0.0}, {1}}});
  // sin x differs from x by about x^3/6. At 2^-30 that is a relative 2^-60/6, far below half an
  // ulp of a double, so the result must be x itself. The sign of a zero must survive as well.
  ExpectFamily(UNARY_REAL_FORM(Sin), {{{0}, {0}}, {{-0.0}, {-0.0}}, {{0x1p-30}, {0x1p-30}}});
  ExpectFamily(UNARY_REAL_FORM(Tan), {{{0}, {0}}, {{-0.0}, {-0.0}}, {{pi / 4}, {about(1)}}});
  // A result row lists the sine first, then the cosine.
  ExpectFamily(TWO_OUTPUT_FAMILY(SinCos, Real, Real), {
      {{-0.0}, {-0.0, 1}},
      {{inf}, {library_nan, library_nan}},
      {{-nan_a}, {library_nan, library_nan}},
  });
  // The imaginary part of a real argument's result is +0 even where the real part is NaN.
  ExpectFamily(RC_FORM(ComplexInterleavedCosRC), {{{0}, {1, 0}}, {{nan_a}, {library_nan, 0}}});
  ExpectFamily(RC_FORM(ComplexInterleavedSinRC), {{{-0.0}, {-0.0, 0}}});
  ExpectFamily(RC_FORM(ComplexInterleavedTanRC), {{{inf}, {library_nan, 0}}, {{-0.0}, {-0.0, 0}}});
}

TEST(CircularArrays, ComplexSpecialValues) {
  // x must keep |tan x| below 1 for the rows with an infinite imaginary part; tan 0.5 is about
  // 0.55.
  constexpr double x = 0.5, y = 0.75;
  for (const UnaryFamily& cos : {UNARY_SPLIT_FORM(Cos), INTERLEAVED_FORM(ComplexInterleavedCos)}) {
    // The general row is cos x cosh y - i sin x sinh y. On either axis one factor is a zero, and
    // the expected part is written as +0 whatever sign the product would have.
    ExpectFamily(cos, {
        {{x, -0.0}, {about(std::cos(x)), 0}, "a real argument"},
        {{0, y}, {about(std::cosh(y)), 0}},
        {{-0.0, y}, {about(std::cosh(y)), 0}, "+0 where -0 * sinh y would be -0"},
        {{0, nan_a}, {any_nan, 0}},
        {{nan_a, 0}, {library_nan, 0}},
        {{x, y}, {about(std::cos(x) * std::cosh(y)), about(-std::sin(x) * std::sinh(y))}},
    });
  }
  // Unlike the real Sin, which keeps -0, the complex form gives a real part of +0 for (-0, y), and
  // an imaginary part of +0 for (x, -0).
  for (const UnaryFamily& sin : {UNARY_SPLIT_FORM(Sin), INTERLEAVED_FORM(ComplexInterleavedSin)}) {
    ExpectFamily(sin, {
        {{-0.0, y}, {0, about(std::sinh(y))}, "the real part is +0"},
        {{x, -0.0}, {about(std::sin(x)), 0}},
        {{x, y}, {about(std::sin(x) * std::cosh(y)), about(std::cos(x) * std::sinh(y))}},
    });
  }
  for (const UnaryFamily& tan : {UNARY_SPLIT_FORM(Tan), INTERLEAVED_FORM(ComplexInterleavedTan)}) {
    // As im goes to plus or minus infinity, tan tends to i or -i, hence the exact rows. An
    // infinite real part has no limit, and both parts become NaN.
    ExpectFamily(tan, {
        {{x, 0}, {about(std::tan(x)), 0}},
        {{x, -0.0}, {about(std::tan(x)), 0}},
        {{0, y}, {0, about(std::tanh(y))}},
        {{-0.0, y}, {0, about(std::tanh(y))}},
        {{x, inf}, {0, 1}, "exactly, where |tan x| < 1"},
        {{x, -inf}, {0, -1}},
        {{inf, y}, {any_nan, any_nan}},
        {{-inf, y}, {any_nan, any_nan}},
    });
  }
  for (const TwoOutputFamily& sinCos :
       {TWO_OUTPUT_FAMILY(SinCos, Split, Split),
        TWO_OUTPUT_FAMILY(ComplexInterleavedSinCos, Interleaved, Interleaved)}) {
    // Four results to a row: real and imaginary part of the sine, then of the cosine. In the last
    // row the real parts are NaN while the zero imaginary part still gives zeros.
    ExpectFamily(sinCos, {
        {{x, 0}, {about(std::sin(x)), 0, about(std::cos(x)), 0}},
        {{x, -0.0}, {about(std::sin(x)), 0, about(std::cos(x)), 0}},
        {{0, y}, {0, about(std::sinh(y)), about(std::cosh(y)), 0}},
        {{-0.0, y}, {0, about(std::sinh(y)), about(std::cosh(y)), 0}},
        {{inf, 0}, {library_nan, 0, library_nan, 0}},
    });
  }
  ExpectFamily(TWO_OUTPUT_FAMILY(ComplexInterleavedSinCosRC, Interleaved, Real),
               {{{x}, {about(std::sin(x)), 0, about(std::cos(x)), 0}}, {{-0.0}, {-0.0, 0, 1, 0}}});
}

// ---- SinCos gives the bits of Sin and Cos

// Which of two different NaNs a product carries is not fixed: anyNaN takes any NaN for any other.
template <class T>
testing::AssertionResult SameBits(const char* what, const std::vector<T>& got, const std::vector<T>& want,
                                  const std::vector<T>& in, bool anyNaN = false) {
  // got sets the length, so want and in must be at least as long. For the complex forms the
  // message shows only the real part of the argument; the imaginary part is the next element of
  // in.
  for (size_t i = 0; i < got.size(); ++i) {
    if (anyNaN && std::isnan(got[i]) && std::isnan(want[i])) continue;
    // Comparing bits tells -0 from +0 and one NaN from another, which == cannot do.
    if (to_bits(got[i]) != to_bits(want[i])) {
      return testing::AssertionFailure() << what << " of " << Describe(in[i]) << ": got " << Describe(got[i])
                                         << ", want " << Describe(want[i]);
    }
  }
  return testing::AssertionSuccess();
}

// Floats spread over every exponent, or doubles of any bits, and the values that the kernels single out.
template <class T>
std::vector<T> Spread() {
  std::vector<T> values;
  for (double x : {0.0, -0.0, 1e-30, 0.785, 1.5707963, 3.14159, 1e5, 1e22, 1e38, inf, -inf, nan_a}) {
    values.push_back(static_cast<T>(x));
  }
  if constexpr (is_float<T>) {
#ifdef __i386__
    constexpr uint32_t step = 65521;  // emulated: fewer
#else
    // An exponent holds 2^23 bit patterns, so this step puts about 2046 floats in each, roughly a
    // million in all. The step is odd, so the low mantissa bits vary too.
    constexpr uint32_t step = 4099;
#endif
    // The counter has 64 bits because a 32-bit one would wrap past UINT32_MAX and the loop would
    // never end.
    for (uint64_t bits = 0; bits <= UINT32_MAX; bits += step) {
      values.push_back(from_bits<float>(static_cast<uint32_t>(bits)));
    }
  } else {
    // The fixed seed gives the same doubles in every run. Random bits have the exponent of
    // infinities and NaNs once in 2048, so about 32 of the 65536 are not finite.
    std::mt19937_64 engine(7);
    for (int i = 0; i < 1 << 16; ++i) values.push_back(from_bits<double>(engine()));
    Arguments<double> arguments(8);
    for (int i = 0; i < 1 << 14; ++i) values.push_back(arguments.Finite());
  }
  return values;
}

template <class T>
class SinCosArrays : public testing::Test {};
using FloatTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(SinCosArrays, FloatTypes);

TYPED_TEST(SinCosArrays, GiveTheBitsOfSinAndCos) {
  using T = TypeParam;
  const std::vector<T> in = Spread<T>();
  const auto n = static_cast<unsigned int>(in.size());
  // The cast only drops const for the calls; in is a const vector, so nothing may be written
  // through x.
  T* x = const_cast<T*>(in.data());
  std::vector<T> sine(n), cosine(n), sinOnly(n), cosOnly(n);
  SinCos<T>(sine.data(), cosine.data(), x, 1, 1, 1, n);
  Sin<T>(sinOnly.data(), x, 1, 1, n);
  Cos<T>(cosOnly.data(), x, 1, 1, n);
  // The real forms are compared with anyNaN off, so even the bits of a NaN must agree.
  EXPECT_TRUE(SameBits("sine", sine, sinOnly, in));
  EXPECT_TRUE(SameBits("cosine", cosine, cosOnly, in));

  // The complex forms on pairs of the same values: each value with the next one as its imaginary part.
  std::vector<T> im(in.begin() + 1, in.end());
  // The last value is paired with the first, which keeps im at n elements. The listed values give
  // pairs such as (0, -0), (inf, -inf) and (-inf, nan_a).
  im.push_back(in[0]);
  std::vector<T> sinIm(n), cosIm(n), sinOnlyIm(n), cosOnlyIm(n);
  // sine, cosine, sinOnly and cosOnly are overwritten from here on, so the comparisons of the real
  // forms have to come before this call.
  EXPECT_EQ(SinCos<T>(sine.data(), sinIm.data(), cosine.data(), cosIm.data(), x, im.data(), 1, 1, 1, n), 0u);
  EXPECT_EQ(Sin<T>(sinOnly.data(), sinOnlyIm.data(), x, im.data(), 1, 1, n), 0u);
  EXPECT_EQ(Cos<T>(cosOnly.data(), cosOnlyIm.data(), x, im.data(), 1, 1, n), 0u);
  EXPECT_TRUE(SameBits("complex sine, real part", sine, sinOnly, in, true));
  EXPECT_TRUE(SameBits("complex sine, imaginary part", sinIm, sinOnlyIm, in, true));
  EXPECT_TRUE(SameBits("complex cosine, real part", cosine, cosOnly, in, true));
  EXPECT_TRUE(SameBits("complex cosine, imaginary part", cosIm, cosOnlyIm, in, true));
}

}  // namespace
}  // namespace ve::test

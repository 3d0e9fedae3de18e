/*
 * Checks the argument reduction and the circular kernels and their inverses against rows of
 * arguments and wanted results. A row lists the operands, then the results, then sometimes a note
 * on the case. Rows that hold in one precision alone go through ExpectFloat or ExpectDouble. A
 * random run also ties SinCosKernel to the separate sine and cosine.
 */
#include "scalar/circular.h"

#include "scalar/circular_cores.h"
#include "scalar/rem_pio2.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// The quadrant and the head of the remainder.
template <class T>
void Reduce(T x, T* quadrant, T* head) {
  // The tail y[1] is not compared. Masking with 3 maps negative counts too: -2 is -1 * pi/2 +
  // (pi/2 - 2), and -1 & 3 is 3.
  T y[2];
  *quadrant = static_cast<T>(RemPio2(x, y) & 3);
  *head = y[0];
}

TEST(RemPio2, QuadrantAndRemainder) {
  ExpectBoth(KERNEL(Reduce), {
      {{pi / 4}, {0, pi / 4}, "the last argument left alone"},
      {{-2}, {3, about(pi / 2 - 2)}},
      {{-inf}, {0, library_nan}},
      {{nan_a}, {0, library_nan}},
  });
  // The double pi / 2 lies 6.1e-17 below the true value, hence quadrant 1 with a tiny negative
  // remainder.
  ExpectDouble(KERNEL(Reduce), {
      {{pi / 2}, {1, about(-6.123233995736766e-17)}},
      {{1e22}, {3, about(0.5506189342358097)}},
      {{0x1.6ac5b262ca1ffp849},
       {1, about(4.687165924254628e-19)},
       "the double nearest a multiple of pi/2"},
  });
  ExpectFloat(KERNEL(Reduce),
              {{{0x1.921fb8p-1}, {1, about(0x1.921fb8p-1 - pi / 2)}, "the first one reduced"}});
}

template <class T>
T MinusCotangent(T x) {
  // The -1 asks for -1/tan(x), the form tangent takes in odd quadrants, since tan(x + pi/2) =
  // -1/tan(x).
  return TanCore<T>(x, 0, -1);
}

TEST(Circular, TinyArgumentsOfTheTangentCore) {
  ExpectBoth(KERNEL(MinusCotangent), {{{0}, {inf}}, {{-0.0}, {inf}}, {{1e-30}, {about(-1e30)}}});
}

TEST(Circular, SpecialValues) {
  // AtanKernel is left out because infinities give it pi/2 and -pi/2.
  for (const KernelPair& kernel :
       {KERNEL(SinKernel), KERNEL(CosKernel), KERNEL(TanKernel), KERNEL(AsinKernel), KERNEL(AcosKernel)}) {
    ExpectBoth(kernel, {{{inf}, {library_nan}}, {{-inf}, {library_nan}}, {{nan_a}, {library_nan}}});
  }
  for (const KernelPair& kernel :
       {KERNEL(SinKernel), KERNEL(TanKernel), KERNEL(AsinKernel), KERNEL(AtanKernel)}) {
    // The cubic term of 1e-9 is near 1e-28, too small to change the result in either precision.
    ExpectBoth(kernel, {{{0}, {0}}, {{-0.0}, {-0.0}}, {{1e-9}, {1e-9}}});
  }
  ExpectBoth(KERNEL(CosKernel), {{{-0.0}, {1}}, {{1e-9}, {1}}});
  ExpectBoth(KERNEL(SinCosKernel), {{{nan_a}, {library_nan, library_nan}}, {{-0.0}, {-0.0, 1}}});
  ExpectDouble(
      KERNEL(SinKernel),
      {{{pi}, {1.2246467991473532e-16}}, {{1e22}, {-0.8522008497671888}}, {{1e300}, {-0.8178819121159085}}});
  ExpectDouble(KERNEL(TanKernel), {{{pi / 2}, {1.633123935319537e16}}});
}

template <class T>
void ExpectSinCosMatchesSinAndCos() {
  Arguments<T> arguments;
  for (int i = 0; i < 100'000; ++i) {
    const T x = arguments.Finite();
    T s, c;
    SinCosKernel(x, &s, &c);
    // A failed ASSERT leaves this helper but not the test, so the double run still follows a float
    // mismatch.
    ASSERT_TRUE(Matches(s, SinKernel(x))) << Describe(x);
    ASSERT_TRUE(Matches(c, CosKernel(x))) << Describe(x);
  }
}

TEST(Circular, SinCosHasTheBitsOfSinAndCos) {
  ExpectSinCosMatchesSinAndCos<float>();
  ExpectSinCosMatchesSinAndCos<double>();
}

TEST(InverseCircular, EndsOfTheDomain) {
  ExpectBoth(KERNEL(AtanKernel),
             {{{-inf}, {-pi / 2}}, {{0x1p66}, {pi / 2}}, {{1}, {pi / 4}}, {{nan_a}, {library_nan}}});
  ExpectBoth(KERNEL(AsinKernel), {{{1}, {pi / 2}}, {{-1}, {-pi / 2}}, {{1 + 0x1p-23}, {library_nan}}});
  ExpectBoth(KERNEL(AcosKernel),
             {{{1}, {0}}, {{-1}, {pi}}, {{1e-20}, {pi / 2}}, {{-1 - 0x1p-23}, {library_nan}}});
  ExpectDouble(KERNEL(AsinKernel), {{{1 + 0x1p-52}, {library_nan}, "differs from 1 in the low word only"}});
}

TEST(Atan2, AxesInfinitiesAndNaNs) {
  // Operands are y, then x. C's atan2 would give -0, pi and -pi for the second, third and fourth
  // rows. Of two NaNs the first comes back.
  ExpectBoth(KERNEL(Atan2Kernel), {
      {{0, 0}, {0}, "all four pairs of zeros give +0"},
      {{-0.0, 0}, {0}},
      {{0, -0.0}, {0}},
      {{-0.0, -0.0}, {0}},
      {{0, -1}, {pi}},
      {{-0.0, -1}, {-pi}},
      {{-0.0, 1}, {-0.0}},
      {{-0.0, 2}, {-0.0}},
      {{1, -0.0}, {pi / 2}},
      {{-1, 0}, {-pi / 2}},
      {{inf, inf}, {pi / 4}},
      {{inf, -inf}, {3 * pi / 4}},
      {{-inf, -inf}, {-3 * pi / 4}},
      {{-inf, -2}, {-pi / 2}},
      {{-1, inf}, {-0.0}},
      {{1, -inf}, {pi}},
      {{1e-30, -1e30}, {pi}},
      {{nan_a, 1}, {nan_a}},
      {{1, nan_b}, {nan_b}},
      {{nan_a, nan_b}, {nan_a}},
  });
}

}  // namespace
}  // namespace ve::test

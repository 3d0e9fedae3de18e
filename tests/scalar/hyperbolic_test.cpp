/*
 * Pins chosen results of the hypot, hyperbolic and inverse hyperbolic kernels, one row per case:
 * the arguments, the expected result and at times a note. Rows whose outcome depends on the
 * precision are held to float or double alone.
 */
#include "scalar/hyperbolic.h"

#include "scalar/hypot.h"
#include "support/rows.h"

namespace ve::test {
namespace {

TEST(Hypot, SpecialValuesAndScaling) {
  // Squared directly as floats, 3 and 4 times 2^-149 would vanish and 2e38 would overflow, though
  // the results, 5 * 2^-149 and about 2.8e38, both fit. Of two NaNs the second comes back, with
  // its sign cleared.
  ExpectBoth(KERNEL(HypotKernel), {
      {{-3, -0.0}, {3}},
      {{-0.0, -0.0}, {0}},
      {{-1e-40, 0}, {1e-40}},
      {{-inf, 1}, {inf}},
      {{inf, -inf}, {inf}},
      {{-inf, nan_a}, {nan_a}, "an infinity does not hide a NaN"},
      {{nan_a, inf}, {nan_a}},
      {{-nan_a, 0}, {nan_a}},
      {{0, nan_a}, {nan_a}},
      {{nan_b, nan_a}, {nan_a}},
      {{3 * 0x1p-149, 4 * 0x1p-149}, {5 * 0x1p-149}},
      {{2e38, 2e38}, {about(2e38 * std::numbers::sqrt2)}},
  });
  // The true 4.2e38 lies above the largest float, 3.4e38, but well inside double.
  ExpectFloat(KERNEL(HypotKernel), {{{3e38, 3e38}, {inf}}});
  ExpectDouble(KERNEL(HypotKernel),
               {{{1e300, 1e300}, {about(1e300 * std::numbers::sqrt2)}}, {{3e-320, 4e-320}, {5e-320}}});
}

TEST(Hyperbolic, SpecialValuesAndOverflow) {
  ExpectBoth(KERNEL(SinhKernel), {{{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{-800}, {-inf}}, {{nan_a}, {nan_a}}});
  ExpectBoth(KERNEL(CoshKernel), {{{-0.0}, {1}}, {{0x1p-60}, {1}}, {{-inf}, {inf}}, {{-nan_a}, {-nan_a}}});
  // 1 - tanh(22) is about 1.6e-19, too small to move even a double off 1.
  ExpectBoth(KERNEL(TanhKernel),
             {{{-0.0}, {-0.0}}, {{22}, {1}}, {{-22}, {-1}}, {{-inf}, {-1}}, {{-nan_a}, {-nan_a}}});
  for (const KernelPair& kernel : {KERNEL(SinhKernel), KERNEL(CoshKernel)}) {
    // Neighbouring doubles near 710.476 straddle the overflow. e^x alone overflows past 709.78, so
    // halving it afterwards would come too late.
    ExpectDouble(kernel,
                 {{{0x1.633ce8fb9f87dp9}, {about(1.7976931348621744e308)}}, {{0x1.633ce8fb9f87ep9}, {inf}}});
    ExpectFloat(kernel, {{{89.41598510742188}, {about(3.4028195e38)}}, {{89.4159927368164}, {inf}}});
  }
}

TEST(InverseHyperbolic, SpecialValues) {
  ExpectBoth(KERNEL(AsinhKernel), {{{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{-nan_a}, {-nan_a}}});
  // The next term, x^3/6 = 4.5e-15, is under half a float step here but would show in double.
  ExpectFloat(KERNEL(AsinhKernel), {{{3e-5}, {3e-5}}});
  ExpectBoth(KERNEL(AcoshKernel), {
      {{1}, {0}},
      {{inf}, {inf}},
      {{0.999}, {library_nan}},
      {{-0.0}, {library_nan}},
      {{-inf}, {library_nan}},
      {{nan_a}, {nan_a}},
      {{-nan_a}, {library_nan}},
  });
  ExpectBoth(KERNEL(AtanhKernel), {
      {{1}, {inf}},
      {{-1}, {-inf}},
      {{-0.0}, {-0.0}},
      {{3.7e-9}, {3.7e-9}},
      {{1 + 0x1p-23}, {library_nan}},
      {{nan_a}, {library_nan}},
  });
  // Narrowed to float, this argument would be 1, whose result is infinity.
  ExpectDouble(KERNEL(AtanhKernel), {{{1 + 0x1p-52}, {library_nan}, "differs from 1 in the low word only"}});
}

// The bits come from working each branch's formula with StrictMath's log, log1p and sqrt.
TEST(InverseHyperbolic, EachBranchOfTheDoubleKernels) {
  // Between 2 and 4 the high word steps by 2^-19, about 1.9e-6, so adding 1e-6 leaves it
  // unchanged.
  ExpectDouble(KERNEL(AsinhKernel), {
      {{-0.3}, {-0x1.2ec4ea565fcc1p-2}, "log1p"},
      {{2.000001}, {0x1.71921fb2017bbp0}, "still log1p: the high word is that of 2"},
      {{7.3}, {0x1.57c45e240ea38p1}, "log"},
      {{-3e200}, {-0x1.ce4f0c1457f12p8}, "the square would overflow"},
  });
  ExpectDouble(KERNEL(AcoshKernel), {
      {{1.0000001}, {0x1.d4effc065cae4p-12}, "log1p, no cancellation"},
      {{1.7}, {0x1.1f8c10d010fe6p0}, "log1p"},
      {{7.3}, {0x1.5690e5375d2e9p1}, "log"},
      {{3e200}, {0x1.ce4f0c1457f12p8}, "the square would overflow"},
  });
  ExpectDouble(KERNEL(AtanhKernel), {
      {{-0.3}, {-0x1.3cf2b50617c96p-2}, "below 0.5"},
      {{0.7}, {0x1.bc0ed0947fbe8p-1}, "above 0.5"},
      {{0.9999999}, {0x1.0cfad9b61ff69p3}, "near the pole"},
  });
}

}  // namespace
}  // namespace ve::test

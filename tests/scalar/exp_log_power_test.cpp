/*
 * Holds the exponential, logarithm and power kernels to their results at special values and at the
 * arguments where they overflow, underflow or turn into NaN. Each row pairs arguments with a
 * result. Rows true in both formats go through ExpectBoth; thresholds that depend on the format go
 * through ExpectDouble or ExpectFloat. The tests share no state and can run in any order.
 */
#include "scalar/exp.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "support/rows.h"

namespace ve::test {
namespace {

TEST(Exp, SpecialValuesAndThresholds) {
  ExpectBoth(KERNEL(ExpKernel),
             {{{nan_a}, {library_nan}}, {{inf}, {inf}}, {{-inf}, {0}}, {{-0.0}, {1}}, {{1e-30}, {1}}});
  // The arguments come in pairs of adjacent doubles, so a threshold that moves by one step fails.
  // The lower one is near the logarithm of 2^-1075, half the smallest double; the float one
  // further down is near that of 2^-149, the smallest float itself.
  ExpectDouble(KERNEL(ExpKernel), {
      {{0x1.62e42fefa39efp9}, {about(1.7976931348622732e308)}, "the last finite result"},
      {{0x1.62e42fefa39f0p9}, {inf}},
      {{-0x1.74910d52d3051p9}, {0x1p-1074}, "the last nonzero result"},
      {{-0x1.74910d52d3052p9}, {0}},
  });
  ExpectFloat(KERNEL(ExpKernel), {
      {{88.72283172607422}, {about(3.4027985e38)}, "the last finite result"},
      {{88.72283935546875}, {inf}},
      {{-103.2789306640625}, {0x1p-149}, "the last nonzero result"},
      {{-103.27893829345703}, {0}},
  });
}

TEST(Expm1, SpecialValuesAndThresholds) {
  ExpectBoth(KERNEL(Expm1Kernel), {
      {{nan_a}, {nan_a}},
      {{-nan_b}, {-nan_b}},
      {{inf}, {inf}},
      {{-inf}, {-1}},
      {{-40}, {-1}},
      {{-0.0}, {-0.0}},
      {{1e-20}, {1e-20}},
      {{710}, {inf}},
  });
  // e^-20 is about 2e-9, less than half a float step below 1, so the float result is -1. A double
  // would still show the difference.
  ExpectFloat(KERNEL(Expm1Kernel),
              {{{-20}, {-1}}, {{88.72283172607422}, {about(3.4027985e38)}}, {{88.72283935546875}, {inf}}});
}

TEST(Log, SpecialValues) {
  for (const KernelPair& kernel : {KERNEL(LogKernel), KERNEL(Log10Kernel), KERNEL(Log1pKernel)}) {
    ExpectBoth(kernel, {
        {{-1.5}, {library_nan}},
        {{-inf}, {library_nan}},
        {{inf}, {inf}},
        {{nan_a}, {nan_a}},
        {{-nan_a}, {library_nan}, "counts as negative"},
    });
  }
  // Log1pKernel is left out because its singular point is -1: at 0 it gives 0, not -inf.
  for (const KernelPair& kernel : {KERNEL(LogKernel), KERNEL(Log10Kernel)}) {
    ExpectBoth(kernel, {{{0}, {-inf}}, {{-0.0}, {-inf}}, {{1}, {0}}, {{-0x1p-149}, {library_nan}}});
  }
  ExpectDouble(KERNEL(LogKernel), {{{0x1p-1074}, {-744.4400719213812}}});
  ExpectBoth(KERNEL(Log1pKernel), {{{-1}, {-inf}}, {{-0.0}, {-0.0}}, {{1e-30}, {1e-30}}});
}

// The C library's pow gives 1 for the first two rows. A NaN base comes back as it is for the
// exponents 1, 2 and -1, but becomes library_nan for 3.
TEST(Power, NaNOperands) {
  ExpectBoth(KERNEL(PowerKernel), {
      {{nan_a, 0}, {library_nan}, "not 1"},
      {{1, nan_a}, {library_nan}, "not 1"},
      {{nan_a, 1}, {nan_a}},
      {{nan_a, 2}, {nan_a}},
      {{nan_a, -1}, {nan_a}},
      {{nan_a, 3}, {library_nan}},
  });
}

// An odd integer exponent keeps the sign of the base and any other drops it: -0 to the -3 is -inf,
// to the -2 is inf. 1e30 is even in both formats.
TEST(Power, ZerosOnesAndInfinities) {
  ExpectBoth(KERNEL(PowerKernel), {
      {{-inf, 0}, {1}},
      {{0, -0.0}, {1}},
      {{1, inf}, {library_nan}},
      {{-1, -inf}, {library_nan}},
      {{0.5, inf}, {0}},
      {{-0.5, -inf}, {inf}},
      {{2, -inf}, {0}},
      {{-2, inf}, {inf}},
      {{-0.0, -3}, {-inf}},
      {{-0.0, -2}, {inf}},
      {{-0.0, 3}, {-0.0}},
      {{-0.0, 0.5}, {0}},
      {{inf, 0.5}, {inf}},
      {{-inf, 0.5}, {inf}},
      {{-inf, 3}, {-inf}},
      {{-inf, -3}, {-0.0}},
      {{-1, 1e30}, {1}},
  });
}

TEST(Power, NegativeBasesAndTheEdgesOfTheRange) {
  ExpectBoth(KERNEL(PowerKernel), {
      {{-8, 1.0 / 3}, {library_nan}},
      {{-4, 0.5}, {library_nan}},
      {{-1, 1.5}, {library_nan}},
      {{-2, 3}, {-8}},
      {{-1, 0x1p24 - 1}, {-1}},
      {{2, 0.5}, {std::numbers::sqrt2}},
      {{-2, 1025}, {-inf}},
      {{1.5, 1e30}, {inf}},
      {{1.5, -1e30}, {0}},
  });
  // 2147483649 is 2^31 + 1, odd and too large for a 32-bit integer, so the sign shows whether
  // oddness is still seen there. A float would round it to the even 2^31.
  ExpectDouble(KERNEL(PowerKernel), {{{-2, 2147483649}, {-inf}}, {{-0.5, 2147483649}, {-0.0}}});
  // The last row is close to e^32, since 2^28 * 2^-23 = 32; the one before is close to e^256, far
  // past the largest float.
  ExpectFloat(KERNEL(PowerKernel), {
      {{2, 127}, {0x1p127}},
      {{2, 128}, {inf}},
      {{-2, 129}, {-inf}},
      {{2, -149}, {0x1p-149}},
      {{2, -150}, {0}},
      {{-2, -151}, {-0.0}},
      {{1 + 0x1p-20, 0x1p28}, {inf}, "the last base on the series path"},
      {{1 + 0x1p-23, 0x1p28}, {about(7.896281e13)}, "a finite result from the series"},
  });
}

}  // namespace
}  // namespace ve::test

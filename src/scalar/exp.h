// Exponentials.
#pragma once

#include "scalar/conventions.h"
#include "scalar/low_lane.h"

namespace ve {

// e^x. The library NaN for a NaN; +Inf on overflow; +0 on underflow and for -Inf.
template <class T>
VE_KERNEL T ExpKernel(T x);

// e^x - 1. A NaN comes back unchanged; +Inf on overflow; -1 for -Inf; zeros keep their sign.
template <class T>
VE_KERNEL T Expm1Kernel(T x);

// The high word of the logarithm of the largest finite value: exp cannot overflow below it.
template <class T>
constexpr int32_t exp_overflow_word = by_type<T>(0x42B17218, 0x40862E42);  // 88.72, 709.78

// The reduction x = k * ln2 + r of exp, which its lanes repeat. Up to the high word half_ln2_word k is 0,
// below three_halves_ln2_word it is 1 with the sign of x, else x / ln2 rounded half away from zero.
template <class T>
constexpr int32_t half_ln2_word = by_type<T>(0x3EB17217, 0x3FD62E42);  // 0.3465736, 0.3465735
template <class T>
constexpr int32_t three_halves_ln2_word = by_type<T>(0x3F851592, 0x3FF0A2B2);  // 1.0397208, 1.0397204

// ln2 as head + tail for the reduction. The head has 12 (float) or 32 (double) significant bits, so that
// k * head is exact for every k the reduction gives: |k| < 2^8 (float), 2^11 (double).
template <class T>
constexpr T ln2_hi_for_reduction = constant<T>(0x3F317000, 0x3FE62E42FEE00000);  // 0.69311523, 0.6931471804
template <class T>
constexpr T ln2_lo_for_reduction = constant<T>(0x3805FDF4, 0x3DEA39EF35793C76);  // 3.19462e-05, 1.90821e-10

// The polynomial of ExpCorrection.
template <class T>
constexpr auto exp_correction_p = constants<T>(
    {
        0x3E2AAAAB,  // 0.16666667
        0xBB360B70,  // -0.0027777813
        0x388A4F5F,  // 6.595137e-05
    },
    {
        0x3FC555555555553E,  // 0.16666666666666602
        0xBF66C16C16BEBD93,  // -0.0027777777777015593
        0x3F11566AAF25DE2C,  // 6.613756321437934e-05
        0xBEBBBD41C5D26BF1,  // -1.6533902205465252e-06
        0x3E66376972BEA4D0,  // 4.1381367970572385e-08
    });

// c(r) for |r| <= ln2 / 2, such that e^r = 1 + r + r * c / (2 - c). The power kernel ends with it too.
template <class T>
inline T ExpCorrection(T r) {
  const T t = r * r;
  return r - t * Horner(t, exp_correction_p<T>);
}

// ExpCorrection of a value in the low lane of an SSE register.
template <class T>
inline Lane<T> ExpCorrection(Lane<T> r) {
  const Lane<T> t = r * r;
  return r - t * Horner(t, exp_correction_p<T>);
}

}  // namespace ve

// Logarithms. The logarithm of zero is -Inf, and of anything negative (a NaN with the sign bit set included)
// the library NaN. +Inf and the other NaNs come back unchanged.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// ln2 as head + tail for the term k * ln2. The head has 15 (float) or 32 (double) significant bits, so that
// k * head is exact for every exponent k: |k| < 2^8 (float), 2^11 (double).
template <class T>
constexpr T ln2_hi_for_exponent = constant<T>(0x3F317200, 0x3FE62E42FEE00000);  // 0.69314575, 0.6931471804
template <class T>
constexpr T ln2_lo_for_exponent = constant<T>(0x35BFBE8E, 0x3DEA39EF35793C76);  // 1.4286068e-06, 1.90821e-10

// The fraction words of the significands from which log and log1p halve 1 + f, so that it lies between about
// sqrt(2) / 2 and sqrt(2). The two kernels draw the line a few units apart.
template <class T>
constexpr int32_t log_halving_fraction = by_type<T>(0x003504F3, 0x0006A09C);  // 1.4142135, 1.4142113
template <class T>
constexpr int32_t log1p_halving_fraction = by_type<T>(0x003504F7, 0x0006A09E);  // 1.4142140, 1.4142132

// The fraction words of the significands, about 1.38 and 1.42, between which the double log takes f^2 / 2
// out of its correction.
constexpr int32_t half_square_low_fraction = 0x6147A;   // 1.3799992
constexpr int32_t half_square_high_fraction = 0x6B851;  // 1.4199991

// R(z) = z * (lg[0] + z * lg[1] + ...).
template <class T>
constexpr auto lg = constants<T>(
    {
        0x3F2AAAAB,  // 0.6666667
        0x3ECCCCCA,  // 0.39999992
        0x3E92392D,  // 0.28559247
        0x3E6D49B7,  // 0.23172651
    },
    {
        0x3FE5555555555593,  // 0.6666666666666735
        0x3FD999999997FA04,  // 0.3999999999940942
        0x3FD2492494229359,  // 0.2857142874366239
        0x3FCC71C51D8E78AF,  // 0.22222198432149784
        0x3FC7466496CB03DE,  // 0.1818357216161805
        0x3FC39A09D078C69F,  // 0.15313837699209373
        0x3FC2F112DF3E5244,  // 0.14798198605116586
    });

// Within this many units of the fraction word of 1, log takes three terms of the series.
template <class T>
constexpr int32_t log_near_one_fraction = by_type<T>(15, 2);

template <class T>
VE_KERNEL T LogKernel(T x);

template <class T>
VE_KERNEL T Log10Kernel(T x);

// ln(1 + x); zeros keep their sign.
template <class T>
VE_KERNEL T Log1pKernel(T x);

}  // namespace ve

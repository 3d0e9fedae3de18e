// Exponentials.
#pragma once

#include "scalar/conventions.h"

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

// c(r) for |r| <= ln2 / 2, such that e^r = 1 + r + r * c / (2 - c). The power kernel ends with it too.
template <class T>
inline T ExpCorrection(T r) {
  constexpr auto p = constants<T>(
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
  const T t = r * r;
  return r - t * Horner(t, p);
}

}  // namespace ve

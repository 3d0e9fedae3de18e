// Method: asin x = x + x * R(x^2) for |x| < 0.5, with R rational. Above that, asin |x| = pi/2 - 2 * asin s
// with s = sqrt((1 - |x|) / 2), and where the rounding error of s would show it is carried as a tail.
// acos x = pi/2 - asin x, rearranged in each range so that nothing cancels.
//
// Largest float errors over every float: asin 0.9 ulps, acos 0.9 ulps.
#include "scalar/circular.h"

namespace ve {
namespace {

template <class T>
constexpr T pio2_hi = ScalarTraits<T>::Pi / 2;
template <class T>
constexpr T pio2_lo = ScalarTraits<T>::PiTail / 2;

template <class T>
constexpr auto asin_p = constants<T>(
    {
        0x3E2AAAAB,  // 0.16666667
        0xBDF4B1CB,  // -0.11947974
        0x3BB30EBC,  // 0.005464403
    },
    {
        0x3FC5555555555555,  // 0.16666666666666666
        0xBFD4D61203EB6F7D,  // -0.3255658186224009
        0x3FC9C1550E884455,  // 0.20121253213486293
        0xBFA48228B5688F3B,  // -0.04005553450067941
        0x3F49EFE07501B288,  // 0.0007915349942898145
        0x3F023DE10DFDF709,  // 3.479331075960212e-05
    });
template <class T>
constexpr auto asin_q = constants<T>(
    {
        0xBF955C3E,  // -1.1668775
        0x3E947AD3,  // 0.28999957
    },
    {
        0xC0033A271C8A2D4B,  // -2.403394911734414
        0x40002AE59C598AC8,  // 2.0209457602335057
        0xBFE6066C1B8D0159,  // -0.6882839716054533
        0x3FB3B8C5B12E9282,  // 0.07703815055590194
    });

template <class T>
inline T R(T z) {
  return (z * Horner(z, asin_p<T>)) / (1 + z * Horner(z, asin_q<T>));
}

// sqrt(z) - HighPart(s), for s the rounded square root of z.
template <class T>
inline T RootTail(T z, T s) {
  const T head = HighPart(s);
  return (z - head * head) / (s + head);
}

}  // namespace

template <class T>
VE_KERNEL T AsinKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= one_word<T>) return ClearSign(x) == 1 ? x * pio2_hi<T> + x * pio2_lo<T> : ScalarTraits<T>::NaN;
  if (hx < word_of<T>(0x1p-27)) return x;
  if (hx < word_of<T>(0.5)) return x + x * R(x * x);

  const T z = (1 - ClearSign(x)) * T{0.5};
  const T s = SqrtKernel(z);
  if (hx >= by_type<T>(0x3F79999A, 0x3FEF3333)) {  // |x| >= 0.975
    return CopySign(pio2_hi<T> - (2 * (s + s * R(z)) - pio2_lo<T>), x);
  }
  constexpr T pio4_hi = ScalarTraits<T>::Pi / 4;
  const T p = 2 * s * R(z) - (pio2_lo<T> - 2 * RootTail(z, s));
  const T q = pio4_hi - 2 * HighPart(s);
  return CopySign(pio4_hi - (p - q), x);
}

template <class T>
VE_KERNEL T AcosKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= one_word<T>) {
    if (x == 1) return 0;
    return x == -1 ? ScalarTraits<T>::Pi : ScalarTraits<T>::NaN;
  }
  if (hx <= word_of<T>(0x1p-57)) return pio2_hi<T>;
  if (hx < word_of<T>(0.5)) return pio2_hi<T> - (x - (pio2_lo<T> - x * R(x * x)));

  const T z = (1 - ClearSign(x)) * T{0.5};
  const T s = SqrtKernel(z);
  if (x < 0) return ScalarTraits<T>::Pi - 2 * (s + (R(z) * s - pio2_lo<T>));
  return 2 * (HighPart(s) + (R(z) * s + RootTail(z, s)));
}

VE_INSTANTIATE_KERNEL(AsinKernel);
VE_INSTANTIATE_KERNEL(AcosKernel);

}  // namespace ve

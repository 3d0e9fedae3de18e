// Sine, cosine and tangent of a reduced argument x + y, where |x| <= about pi/4 and y is the tail of x.
#pragma once

#include "scalar/conventions.h"

namespace ve {

// The polynomial S of SinCore.
template <class T>
constexpr auto sin_core_coefficients = constants<T>(
    {
        0xBE2AAAAB,  // -0.16666667
        0x3C088887,  // 0.008333332
        0xB95009C3,  // -0.00019840062
        0x3636D9C0,  // 2.724686e-06
    },
    {
        0xBFC5555555555549,  // -0.16666666666666632
        0x3F8111111110F8A6,  // 0.00833333333332249
        0xBF2A01A019C161D5,  // -0.0001984126982985795
        0x3EC71DE357B1FE7D,  // 2.7557313707070068e-06
        0xBE5AE5E68A2B9CEB,  // -2.5050760253406863e-08
        0x3DE5D93A5ACFD57C,  // 1.58969099521155e-10
    });

// The polynomial C of CosCore.
template <class T>
constexpr auto cos_core_coefficients = constants<T>(
    {
        0x3D2AAAAB,  // 0.041666668
        0xBAB60B60,  // -0.0013888888
        0x37D00AD5,  // 2.4800576e-05
        0xB4928E05,  // -2.7297952e-07
    },
    {
        0x3FA555555555554C,  // 0.0416666666666666
        0xBF56C16C16C15177,  // -0.001388888888887411
        0x3EFA01A019CB1590,  // 2.480158728947673e-05
        0xBE927E4F809C52AD,  // -2.7557314351390663e-07
        0x3E21EE9EBDB4B1C4,  // 2.087572321298175e-09
        0xBDA8FAE9BE8838D4,  // -1.1359647557788195e-11
    });

// Below this high word a core returns x (sine) or 1 (cosine).
template <class T>
constexpr int32_t negligible_core_word = word_of<T>(0x1p-27);

// CosCore's bounds: below 0.3 no short part comes off x^2 / 2; above 0.78125 the part is 0.28125.
template <class T>
constexpr int32_t cos_plain_word = by_type<T>(0x3E99999A, 0x3FD33333);
template <class T>
constexpr int32_t cos_fixed_part_word = word_of<T>(0.78125);

// Method: sin x = x + x^3 * S(x^2), and the tail adds y * (1 - x^2 / 2). With iy false, y is ignored.
template <class T>
inline T SinCore(T x, T y, bool iy) {
  constexpr auto& s = sin_core_coefficients<T>;
  if (magnitude_word(x) < negligible_core_word<T>) return x;
  const T z = x * x;
  const T v = z * x;
  const T r = Horner<1>(z, s);
  if (!iy) return x + v * (s[0] + z * r);
  return x - ((z * (T{0.5} * y - v * r) - y) - v * s[0]);
}

// Method: cos x = 1 - x^2 / 2 + x^4 * C(x^2), and the tail subtracts x * y. From |x| = 0.3 on, a short qx
// near x^2 / 2 is taken off both leading terms, exactly, to shrink the rounding error of their difference.
template <class T>
inline T CosCore(T x, T y) {
  const int32_t hx = magnitude_word(x);
  if (hx < negligible_core_word<T>) return 1;
  const T z = x * x;
  const T rest = z * (z * Horner(z, cos_core_coefficients<T>)) - x * y;
  if (hx < cos_plain_word<T>) return 1 - (T{0.5} * z - rest);
  const T qx = hx > cos_fixed_part_word<T> ? T{0.28125} : HighPart(ClearSign(x)) * T{0.25};
  return (1 - qx) - ((T{0.5} * z - qx) - rest);
}

// -1 / (x + y) without the rounding error of the sum: one Newton step on a short quotient.
template <class T>
inline T NegativeReciprocal(T x, T y) {
  const T w = x + y;
  const T wHi = HighPart(w);
  const T wLo = y - (wHi - x);
  const T a = -1 / w;
  const T aHi = HighPart(a);
  return aHi + a * ((1 + aHi * wHi) + aHi * wLo);
}

// tan(x + y) for k = 1, -1 / tan(x + y) for k = -1.
// Method: tan x = x + x^3 * P(x^2), and the tail adds y * (1 + x^2). From |x| = 0.6744 on, the polynomial
// takes u = pi/4 - |x| instead, and tan |x| = 1 - 2 * (tan u - tan^2 u / (1 + tan u)).
template <class T>
inline T TanCore(T x, T y, int32_t k) {
  constexpr auto p = constants<T>(
      {
          0x3EAAAAAA,  // 0.3333333
          0x3E088913,  // 0.1333354
          0x3D5CD8E8,  // 0.053917795
          0x3CB6D1BC,  // 0.022316806
          0x3BE8E61A,  // 0.0071075084
          0x3BD7F1BA,  // 0.0065900953
      },
      {
          0x3FD5555555555563,  // 0.3333333333333341
          0x3FC111111110FE7A,  // 0.13333333333320124
          0x3FABA1BA1BB341FE,  // 0.05396825397622605
          0x3F9664F48406D637,  // 0.021869488294859542
          0x3F8226E3E96E8493,  // 0.0088632398235993
          0x3F6D6D22C9560328,  // 0.0035920791075913124
          0x3F57DBC8FEE08315,  // 0.0014562094543252903
          0x3F4344D8F2F26501,  // 0.0005880412408202641
          0x3F3026F71A8D1068,  // 0.0002464631348184699
          0x3F147E88A03792A6,  // 7.817944429395571e-05
          0x3F12B80F32F0A7E9,  // 7.140724913826082e-05
          0xBEF375CBDB605373,  // -1.8558637485527546e-05
          0x3EFB2A7074BF7AD4,  // 2.590730518636337e-05
      });
  constexpr T pio4_hi = ScalarTraits<T>::Pi / 4;
  constexpr T pio4_lo = ScalarTraits<T>::PiTail / 4;
  constexpr int32_t reflect_word = by_type<T>(0x3F2CA57A, 0x3FE59428);  // 0.6744, 0.67433548

  const int32_t hx = magnitude_word(x);
  if (hx < negligible_square_word<T>) {
    if (k == 1) return x;
    if (x == 0) return ScalarTraits<T>::Infinity;
    return is_float<T> ? -1 / x : NegativeReciprocal(x, y);
  }
  const bool reflected = hx >= reflect_word;
  const T sign = CopySign<T>(1, x);
  if (reflected) {
    x = (pio4_hi - sign * x) + (pio4_lo - sign * y);
    y = 0;
  }
  const T z = x * x;
  const T z2 = z * z;
  const T s = z * x;
  const T r = (y + z * (s * (Horner<1, 2>(z2, p) + z * Horner<2, 2>(z2, p)) + y)) + p[0] * s;
  const T w = x + r;
  if (reflected) {
    const auto v = static_cast<T>(k);
    return sign * (v - 2 * (x - (w * w / (w + v) - r)));
  }
  return k == 1 ? w : NegativeReciprocal(x, r);
}

}  // namespace ve

// Method: atan t = t - t^3 * A(t^2) for |t| < 7/16. A larger |x| is moved there by the addition theorem
// around the nearest of 0.5, 1, 1.5 and infinity, whose arctangents are tabled in two parts. atan2 takes the
// arctangent of |y / x| and reflects it into the quadrant of (x, y).
//
// Largest float errors: atan 0.9 ulps over every float, atan2 1.5 ulps over 2^32 sampled pairs.
#include "scalar/circular.h"

namespace ve {
namespace {

// The arctangents of 0.5, 1, 1.5 and infinity.
template <class T>
constexpr auto atan_hi = constants<T>(
    {
        0x3EED6000,  // 0.46362305
        0x3F490000,  // 0.78515625
        0x3F7B9000,  // 0.982666
        0x3FC90000,  // 1.5703125
    },
    {
        0x3FDDAC670561BB4F,  // 0.4636476090008061
        0x3FE921FB54442D18,  // 0.7853981633974483
        0x3FEF730BD281F69B,  // 0.982793723247329
        0x3FF921FB54442D18,  // 1.5707963267948966
    });
template <class T>
constexpr auto atan_lo = constants<T>(
    {
        0x37CE0AC3,  // 2.4562125e-05
        0x397DAA22,  // 0.0002419134
        0x3905E941,  // 0.00012770762
        0x39FDAA22,  // 0.0004838268
    },
    {
        0x3C7A2B7F222F65E2,  // 2.2698777452961687e-17
        0x3C81A62633145C07,  // 3.061616997868383e-17
        0x3C7007887AF0CBBD,  // 1.3903311031230998e-17
        0x3C91A62633145C07,  // 6.123233995736766e-17
    });

template <class T>
constexpr auto atan_a = constants<T>(
    {
        0x3EAAAAAA,  // 0.3333333
        0xBE4CCB05,  // -0.19999321
        0x3E11FCE2,  // 0.14256623
        0xBDDA7B04,  // -0.106679946
        0x3D7E7ADE,  // 0.062128894
    },
    {
        0x3FD555555555550D,  // 0.3333333333333293
        0xBFC999999998EBC4,  // -0.19999999999876483
        0x3FC24924920083FF,  // 0.14285714272503466
        0xBFBC71C6FE231671,  // -0.11111110405462356
        0x3FB745CDC54C206E,  // 0.09090887133436507
        0xBFB3B0F2AF749A6D,  // -0.0769187620504483
        0x3FB10D66A0D03D51,  // 0.06661073137387531
        0xBFADDE2D52DEFD9A,  // -0.058335701337905735
        0x3FA97B4B24760DEB,  // 0.049768779946159324
        0xBFA2B4442C6A6C2F,  // -0.036531572744216916
        0x3F90AD3AE322DA11,  // 0.016285820115365782
    });

// t - atan t.
template <class T>
inline T AtanDeficit(T t) {
  const T z = t * t;
  const T w = z * z;
  return t * (z * Horner<0, 2>(w, atan_a<T>) + w * Horner<1, 2>(w, atan_a<T>));
}

// The angle of (x, y) for y >= 0, not both zero.
template <class T>
inline T UpperHalfAngle(T y, T x) {
  constexpr T pi = ScalarTraits<T>::Pi;
  constexpr T pi_lo = ScalarTraits<T>::PiTail;
  constexpr T three_quarter_pi = constant<T>(0x4016CBE4, 0x4002D97C7F3321D2);  // 2.3561945, 2.356194490192345
  if (IsInfValue(x) && IsInfValue(y)) return x < 0 ? three_quarter_pi : pi / 4;
  if (y == 0 || IsInfValue(x)) return x < 0 ? pi : 0;
  if (x == 0 || IsInfValue(y)) return pi / 2;

  const int exponentGap = (magnitude_word(y) - magnitude_word(x)) >> word_fraction_bits<T>;
  T z;
  if (exponentGap > 60) {
    z = pi / 2;
  } else if (x < 0 && exponentGap < -60) {
    z = 0;
  } else {
    z = AtanKernel(ClearSign(y / x));
  }
  return x < 0 ? pi - (z - pi_lo) : z;
}

}  // namespace

template <class T>
VE_KERNEL T AtanKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= word_of<T>(0x1p66)) {
    return IsNaNValue(x) ? ScalarTraits<T>::NaN : CopySign(ScalarTraits<T>::Pi / 2, x);
  }
  if (hx < word_of<T>(0x1p-29)) return x;
  if (hx < word_of<T>(0.4375)) return x - AtanDeficit(x);

  const auto around = [x](int point, T t) {
    return CopySign(atan_hi<T>[point] - ((AtanDeficit(t) - atan_lo<T>[point]) - t), x);
  };
  const T a = ClearSign(x);
  if (hx < word_of<T>(0.6875)) return around(0, (2 * a - 1) / (2 + a));
  if (hx < word_of<T>(1.1875)) return around(1, (a - 1) / (a + 1));
  if (hx < word_of<T>(2.4375)) return around(2, (a - T{1.5}) / (1 + T{1.5} * a));
  return around(3, -1 / a);
}

template <class T>
VE_KERNEL T Atan2Kernel(T y, T x) {
  if (IsNaNValue(x) || IsNaNValue(y)) return OrderedSum(y, x);
  if (x == 1) return AtanKernel(y);
  if (x == 0 && y == 0) return 0;
  return CopySign(UpperHalfAngle(ClearSign(y), x), y);
}

VE_INSTANTIATE_KERNEL(AtanKernel);
VE_INSTANTIATE_KERNEL(Atan2Kernel);

}  // namespace ve

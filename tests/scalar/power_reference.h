// The power kernel as it was before its common path was made faster, kept as the reference that the faster
// kernel must match bit for bit. Only the namespace differs from that code; the helpers it calls (rounding,
// scaling, the exponential's correction) are the library's.
#pragma once

#include "scalar/conventions.h"
#include "scalar/exp.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace ve::test::power_reference {

template <class T>
constexpr T inv_ln2_hi = constant<T>(0x3FB8A000, 0x3FF7154760000000);  // 1.4423828, 1.4426950216293335
template <class T>
constexpr T inv_ln2_lo = constant<T>(0x39A3B296, 0x3E54AE0BF85DDF44);  // 0.0003122284, 1.9259629911266175e-08
// ln2 as head + tail for Exp2, where the head multiplies a value of 12 (float) or 21 (double) significant
// bits. The double head has 21 bits, so that this product is exact; the float head has 15.
template <class T>
constexpr T ln2_hi_for_exp2 = constant<T>(0x3F317200, 0x3FE62E4300000000);  // 0.69314575, 0.6931471825
template <class T>
constexpr T ln2_lo_for_exp2 = constant<T>(0x35BFBE8C, 0xBE205C610CA86C39);  // 1.4286065e-06, -1.9046543e-09
template <class T>
constexpr T one_third = constant<T>(0x3EAAAAAB, 0x3FD5555555555555);

// log2(1.5).
template <class T>
constexpr T dp_hi = constant<T>(0x3F15C000, 0x3FE2B80340000000);  // 0.58496094, 0.5849624872207642
template <class T>
constexpr T dp_lo = constant<T>(0x35D1CFDC, 0x3E4CFDEB43CFD006);  // 1.5632208e-06, 1.350039202129749e-08

// 2 / (3 ln2).
template <class T>
constexpr T cp = constant<T>(0x3F76384F, 0x3FEEC709DC3A03FD);  // 0.9617967, 0.9617966939259756

// The constants that keep the heads of Log2 exact. An error there is multiplied by y.
template <class T>
struct Log2Splits {
  // cp in two parts. The float head has 12 bits, so that its product with another head fits in 24.
  static constexpr T cp_hi = constant<T>(0x3F764000, 0x3FEEC709E0000000);  // 0.96191406, 0.9617967009544373
  static constexpr T cp_lo = constant<T>(0xB8F623C6, 0xBE3E2FE0145B01F5);  // -0.00011736857, -7.0284617e-09
  // The top fraction bit: it turns the halved bits of m into those of m + 1.
  static constexpr int32_t plus_one = by_type<T>(0x00400000, 0x00080000);
};

// How far below the overflow exponent the product must stay for the result to round to a finite value.
template <class T>
constexpr T overflow_margin = constant<T>(0x3338AA3C, 0x3C971547652B82FE);  // 4.2995666e-08, 8.0085663e-17

// (3/2) * ln((1 + s) / (1 - s)) = 3s + s^3 + s^5 * (l[0] + s^2 * l[1] + ...).
template <class T>
constexpr auto log_l = constants<T>(
    {
        0x3F19999A,  // 0.6
        0x3EDB6B88,  // 0.42855477
        0x3EACDAD6,  // 0.3376071
    },
    {
        0x3FE3333333333303,  // 0.5999999999999946
        0x3FDB6DB6DB6FABFF,  // 0.4285714285785502
        0x3FD55555518F264D,  // 0.33333332981837743
        0x3FD17460A91D4101,  // 0.272728123808534
        0x3FCD864A93C9DB65,  // 0.23066074577556175
        0x3FCA7E284A454EEF,  // 0.20697501780033842
    });

// hi + lo, where hi has few enough bits for its product with another head to be exact.
template <class T>
struct Split {
  T hi, lo;
};

template <class T>
inline Split<T> SplitSum(T larger, T smaller) {
  const T hi = HighPart(larger + smaller);
  return {hi, smaller - (hi - larger)};
}

// log2 x for |x - 1| below about 2^-20, from four terms of the Taylor series.
template <class T>
inline Split<T> Log2NearOne(T x) {
  const T t = x - 1;
  const T w = (t * t) * (T{0.5} - t * (one_third<T> - t * T{0.25}));
  return SplitSum(inv_ln2_hi<T> * t, t * inv_ln2_lo<T> - w * ScalarTraits<T>::InvLn2);
}

// log2 x for a positive finite x = 2^n * m, with m expanded around the base point 1 or 1.5.
template <class T, class Splits>
inline Split<T> Log2(T x) {
  const int e = Normalize(x);
  const int32_t fraction = high_word(x) & word_fraction_mask<T>;
  const int halved = fraction >= by_type<T>(0x005DB3D7, 0x000BB67A);       // m >= sqrt(3)
  const int k = !halved && fraction > by_type<T>(0x001CC471, 0x0003988E);  // m > sqrt(3/2)
  const T m = WithExponent(x, -halved);
  const T base = k ? T{1.5} : T{1};

  // s = (m - base) / (m + base) as sHi + sLo. The head of m + base comes from halving the bits of m.
  const T u = m - base;
  const T v = 1 / (m + base);
  const T s = u * v;
  const T sHi = HighPart(s);
  const T sumHi = HighPart(from_high_word<T>(((high_word(m) >> 1) | 0x20000000) + Splits::plus_one +
                                             (k << (word_fraction_bits<T> - 2))));
  const T sumLo = m - (sumHi - base);
  const T sLo = v * ((u - sHi * sumHi) - sHi * sumLo);

  // p = s * t with t = 3 + s^2 + r.
  const T s2 = s * s;
  const T r = (s2 * s2) * Horner(s2, log_l<T>) + sLo * (sHi + s);
  const T sHi2 = sHi * sHi;
  const T tHi = HighPart(3 + sHi2 + r);
  const T tLo = r - ((tHi - 3) - sHi2);
  const Split<T> p = SplitSum(sHi * tHi, sLo * tHi + tLo * s);

  // log2 x = n + log2(base) + cp * p.
  const T baseHi = k ? dp_hi<T> : 0;
  const T baseLo = k ? dp_lo<T> : 0;
  const T zHi = Splits::cp_hi * p.hi;
  const T zLo = Splits::cp_lo * p.hi + p.lo * cp<T> + baseLo;
  const auto n = static_cast<T>(e + halved);
  const T hi = HighPart(((zHi + zLo) + baseHi) + n);
  return {hi, zLo - (((hi - n) - baseHi) - zHi)};
}

// 2^(hi + lo).
template <class T>
inline T Exp2(T hi, T lo) {
  constexpr T overflow_exponent = exponent_bias<T> + 1;
  constexpr T underflow_exponent = -(exponent_bias<T> + fraction_bits<T>);
  const T sum = lo + hi;
  if (sum > overflow_exponent || (sum == overflow_exponent && sum - hi < lo + overflow_margin<T>)) {
    return ScalarTraits<T>::Infinity;
  }
  if (sum < underflow_exponent || (sum == underflow_exponent && lo <= sum - hi)) return 0;

  const T n = magnitude_word(sum) > word_of<T>(0.5) ? RoundKernel(sum) : 0;
  hi -= n;
  // z + w = (hi + lo) * ln2.
  const T t = HighPart(lo + hi);
  const T u = t * ln2_hi_for_exp2<T>;
  const T v = (lo - (t - hi)) * ScalarTraits<T>::Ln2 + t * ln2_lo_for_exp2<T>;
  const T z = u + v;
  const T w = v - (z - u);
  const T c = ExpCorrection(z);
  const T r = (z * c) / (c - 2) - (w + z * w);
  return ScalbnKernel(1 - (r - z), static_cast<int32_t>(n));
}

// x^y for x >= 0 and a finite nonzero y.
template <class T, class Splits = Log2Splits<T>>
inline T PowerOfMagnitude(T x, T y) {
  if (x == 0 || x == 1 || IsInfValue(x)) return y < 0 ? 1 / x : x;

  Split<T> log2x;
  if (magnitude_word(y) > by_type<T>(0x4D000000, 0x41E00000)) {  // |y| > 2^27, 2^31
    // Only an x very near 1 stays in range, and no double does once |y| exceeds 2^64. The words bound x
    // within about 2^-20 of 1: from 0.99999905 to 1.0000010 in float, 0.99999952 to 1.0000010 in double.
    constexpr int32_t below_one_word = by_type<T>(0x3F7FFFF0, 0x3FEFFFFF);
    constexpr int32_t above_one_word = by_type<T>(0x3F800008, 0x3FF00000);
    const int32_t hx = high_word(x);
    if (hx < below_one_word || hx > above_one_word ||
        (!is_float<T> && magnitude_word(y) > word_of<T>(0x1p64))) {
      return (x > 1) == (y > 0) ? ScalarTraits<T>::Infinity : 0;
    }
    log2x = Log2NearOne(x);
  } else {
    log2x = Log2<T, Splits>(x);
  }
  const T yHi = HighPart(y);
  return Exp2(yHi * log2x.hi, (y - yHi) * log2x.hi + y * log2x.lo);
}

template <class T>
VE_KERNEL inline T PowerKernel(T x, T y) {
  if (y == 2) return x * x;
  if (y == 1) return x;
  if (y == 0 && !IsNaNValue(x)) return 1;
  if (y == -1) return 1 / x;
  if (IsNaNValue(x) || IsNaNValue(y)) return ScalarTraits<T>::NaN;

  const T magnitude = ClearSign(x);
  if (IsInfValue(y)) {
    if (magnitude == 1) return ScalarTraits<T>::NaN;
    return (magnitude > 1) == (y > 0) ? ScalarTraits<T>::Infinity : 0;
  }

  bool negate = false;
  if (!sign_bit(x)) {
    if (y == T{0.5}) return SqrtKernel(x);
  } else if (FloorKernel(y) == y) {
    const T half = y * T{0.5};
    negate = FloorKernel(half) != half;
  } else if (x != 0 && IsFiniteValue(x)) {
    return ScalarTraits<T>::NaN;
  }
  const T result = PowerOfMagnitude(magnitude, y);
  return negate ? -result : result;
}

}  // namespace ve::test::power_reference

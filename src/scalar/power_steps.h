// The power of a non-negative base.
//
// Method: x^y = 2^(y * log2 |x|). The logarithm is computed as a short head and a tail, and y is split
// likewise, so that the product of the heads is exact. The nearest whole number n is taken off the product,
// the exponential of the rest is found as in exp, and the result is scaled by 2^n.
//
// Largest float error over 2^30 sampled bases and exponents: 1.1 ulps.
#pragma once

#include <emmintrin.h>

#include <array>

#include "scalar/conventions.h"
#include "scalar/exp.h"
#include "scalar/low_lane.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace ve::power_steps {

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

// The fraction bits of the high word of m above which m is expanded around 1.5, and above which it is halved
// and expanded around 1 again.
template <class T>
constexpr int32_t base_one_and_half_above = by_type<T>(0x001CC471, 0x0003988E);
template <class T>
constexpr int32_t halved_above = by_type<T>(0x005DB3D6, 0x000BB679);

// log2(base), head and tail, for the base points 1 and 1.5.
template <class T>
constexpr std::array<T, 2> base_log2_hi = {0, dp_hi<T>};
template <class T>
constexpr std::array<T, 2> base_log2_lo = {0, dp_lo<T>};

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

// HighPart without leaving the SSE register: the round trip through an integer register would add to the
// latency of every step that splits a value, and each step waits on the one before.
template <class T>
inline Lane<T> Head(Lane<T> x) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_and_ps(x.v, _mm_castsi128_ps(LowLaneMask<T>(0xFFFFF000))));
  } else {
    return Lane<T>(_mm_and_pd(x.v, _mm_castsi128_pd(LowLaneMask<T>(0xFFFFFFFF00000000))));
  }
}

template <class T>
inline Split<Lane<T>> SplitSum(Lane<T> larger, Lane<T> smaller) {
  const Lane<T> hi = Head(larger + smaller);
  return {hi, smaller - (hi - larger)};
}

// log2 x for |x - 1| below about 2^-20, from four terms of the Taylor series.
template <class T>
inline Split<Lane<T>> Log2NearOne(T x) {
  const Lane<T> t = Lane<T>::Of(x) - T{1};
  const Lane<T> w = (t * t) * (T{0.5} - t * (one_third<T> - t * T{0.25}));
  return SplitSum(inv_ln2_hi<T> * t, t * inv_ln2_lo<T> - w * ScalarTraits<T>::InvLn2);
}

template <class T>
struct Reduced {
  Lane<T> m, base;
};

// What the division of Log2 waits on, found from the bits of a positive normal x with SSE2 integer
// operations: the division need not wait for a round trip through an integer register, and the steps that
// read the bits of m again find them where they are.
template <class T>
inline Reduced<T> ReduceInRegister(T x) {
  const __m128i bits = InRegister(x);
  // The tests read the high word where it is, in the first 32-bit lane of a float and the second of a double,
  // the lane that the steps after them read.
  const __m128i fraction = HighWordFraction<T>(bits);
  const __m128i halved = _mm_cmpgt_epi32(fraction, _mm_set1_epi32(halved_above<T>));
  const __m128i k =
      _mm_andnot_si128(halved, _mm_cmpgt_epi32(fraction, _mm_set1_epi32(base_one_and_half_above<T>)));
  if constexpr (is_float<T>) {
    const __m128i base = _mm_or_si128(_mm_set1_epi32(one_word<T>), _mm_and_si128(k, _mm_set1_epi32(1 << 22)));
    return {SignificandOf<T>(bits, halved), Lane<T>(base)};
  } else {
    constexpr auto one = static_cast<long long>(to_bits(T{1}));
    const __m128i base = _mm_or_si128(_mm_set1_epi64x(one), _mm_and_si128(k, _mm_set1_epi64x(1LL << 51)));
    return {SignificandOf<T>(bits, halved), Lane<T>(base)};
  }
}

// log2 x for a positive finite x = 2^n * m, with m expanded around the base point 1 or 1.5.
template <class T, class Splits = Log2Splits<T>>
inline Split<Lane<T>> Log2(T x) {
  const int e = Normalize(x);
  const auto [m, base] = ReduceInRegister(x);
  // What the steps after the division read, from the same tests on the high word in an integer register,
  // beside the SSE steps: n, log2(base), and the head of m + base. That is the high word of m halved, with
  // the exponent of the sum and the top fraction bit of 1 or 1.5 added: the bit of 2^29 is clear in the
  // halved word of an m below 2, so adding it sets it as an or would.
  const int32_t fraction = high_word(x) & word_fraction_mask<T>;
  const bool halved = fraction > halved_above<T>;
  const bool aroundOneAndHalf = !halved & (fraction > base_one_and_half_above<T>);
  const size_t at = aroundOneAndHalf;
  const Lane<T> baseHi(base_log2_hi<T>[at]);
  const Lane<T> baseLo(base_log2_lo<T>[at]);
  const Lane<T> n = Lane<T>::Of(static_cast<T>(e + halved));
  constexpr int32_t sum_word_bits = 0x20000000 + Splits::plus_one;
  constexpr int32_t base_bit = int32_t{1} << (word_fraction_bits<T> - 2);
  const int32_t mExponent = halved ? one_word<T> - min_normal_word<T> : one_word<T>;
  const int32_t sumWord = ((fraction | mExponent) >> 1) + sum_word_bits + (aroundOneAndHalf ? base_bit : 0);
  const Lane<T> sumHi = Lane<T>::Of(HighPart(from_high_word<T>(sumWord)));

  // s = (m - base) / (m + base) as sHi + sLo. The head of m + base comes from halving the bits of m.
  const Lane<T> u = m - base;
  const Lane<T> v = T{1} / (m + base);
  const Lane<T> s = u * v;
  const Lane<T> sHi = Head(s);
  const Lane<T> sumLo = m - (sumHi - base);
  const Lane<T> sLo = v * ((u - sumHi * sHi) - sumLo * sHi);

  // p = s * t with t = 3 + s^2 + r.
  const Lane<T> s2 = s * s;
  const Lane<T> r = (s2 * s2) * Horner(s2, log_l<T>) + (sHi + s) * sLo;
  const Lane<T> sHi2 = sHi * sHi;
  const Lane<T> tHi = Head(T{3} + sHi2 + r);
  const Lane<T> tLo = r - ((tHi - T{3}) - sHi2);
  const Split<Lane<T>> p = SplitSum(sHi * tHi, sLo * tHi + tLo * s);

  // log2 x = n + log2(base) + cp * p.
  const Lane<T> zHi = Splits::cp_hi * p.hi;
  const Lane<T> zLo = Splits::cp_lo * p.hi + p.lo * cp<T> + baseLo;
  const Lane<T> hi = Head(((zHi + zLo) + baseHi) + n);
  return {hi, zLo - (((hi - n) - baseHi) - zHi)};
}

// x * 2^n for an x in [0.5, 2). Where the result is normal, the product is exact: it is n added to the
// exponent bits, which the SSE register does in one integer addition, shorter than the multiplication. A
// negative n wraps round the 64 (float: 32) bits, which takes it from the exponent.
template <class T>
inline T ScaleNearOne(Lane<T> x, int32_t n) {
  if (n >= 2 - exponent_bias<T> && n <= exponent_bias<T>) {
    // n in the exponent field, shifted in the integer register where it has the bits for it.
    if constexpr (is_float<T>) {
      const __m128i step =
          _mm_cvtsi32_si128(static_cast<int32_t>(static_cast<uint32_t>(n) << fraction_bits<T>));
      return Lane<T>(_mm_add_epi32(BitsOf(x.v), step)).value();
    } else {
#ifdef __x86_64__
      const __m128i step = _mm_cvtsi64_si128(
          static_cast<long long>(static_cast<uint64_t>(static_cast<int64_t>(n)) << fraction_bits<T>));
#else
      const __m128i step = _mm_slli_epi64(_mm_cvtsi32_si128(n), fraction_bits<T>);
#endif
      return Lane<T>(_mm_add_epi64(BitsOf(x.v), step)).value();
    }
  }
  return ScalbnKernel(x.value(), n);
}

// RoundMagnitude(x, Magnitude::Nearest) for 1 <= |x| < 2^23, on the bits in the SSE register: a round trip
// through an integer register would lie on the path of every step after it.
template <class T>
inline Lane<T> RoundNearestInRegister(Lane<T> x) {
  constexpr int sign_place = 8 * sizeof(T) - 1;
  constexpr int exponent_width = sign_place - fraction_bits<T>;
  const __m128i bits = BitsOf(x.v);
  // The unbiased exponent of the low lane alone, in 64 bits: the count of the shift that follows.
  const __m128i e = _mm_sub_epi64(_mm_srli_epi64(_mm_slli_epi64(bits, 64 - sign_place), 64 - exponent_width),
                                  _mm_set_epi64x(0, exponent_bias<T>));
  // belowOne, and bits + (belowOne / 2 + 1) with belowOne cleared. belowOne / 2 + 1 is the bit of one half,
  // 2^(fraction_bits - 1) >> e, for every e up to fraction_bits - 1.
  constexpr Bits<T> half_bit = Bits<T>{1} << (fraction_bits<T> - 1);
  if constexpr (is_float<T>) {
    const __m128i belowOne = _mm_srl_epi32(_mm_set1_epi32(fraction_mask<T>), e);
    const __m128i half = _mm_srl_epi32(_mm_set1_epi32(half_bit), e);
    return Lane<T>(_mm_andnot_si128(belowOne, _mm_add_epi32(bits, half)));
  } else {
    const __m128i belowOne = _mm_srl_epi64(_mm_set1_epi64x(static_cast<long long>(fraction_mask<T>)), e);
    const __m128i half = _mm_srl_epi64(_mm_set1_epi64x(static_cast<long long>(half_bit)), e);
    return Lane<T>(_mm_andnot_si128(belowOne, _mm_add_epi64(bits, half)));
  }
}

// high_word of a lane, read where it is: one move of the whole value and a shift in the integer register
// where the target has 64-bit registers, a shuffle and a move of the high word where it has not.
template <class T>
inline int32_t HighWord(Lane<T> x) {
  if constexpr (is_float<T>) {
    return _mm_cvtsi128_si32(BitsOf(x.v));
  } else {
#ifdef __x86_64__
    return static_cast<int32_t>(_mm_cvtsi128_si64(BitsOf(x.v)) >> 32);
#else
    return _mm_cvtsi128_si32(_mm_shuffle_epi32(BitsOf(x.v), _MM_SHUFFLE(1, 1, 1, 1)));
#endif
  }
}

// The whole number nearest x, half away from zero, from its high word in an integer register, for
// 1 <= |x| < 2^(word_fraction_bits - 1): its units bit and the bit of one half are both in that word. That is
// the value of RoundNearestInRegister, as an integer, without the conversion waiting on it.
template <class T>
inline int32_t NearestWhole(int32_t word) {
  const int32_t magnitudeWord = word & static_cast<int32_t>(~sign_mask<float>);
  const int biased = magnitudeWord >> word_fraction_bits<T>;
  const int e = biased - exponent_bias<T>;
  const int32_t significand = (magnitudeWord & word_fraction_mask<T>) | min_normal_word<T>;
  const int32_t magnitude = (significand + ((min_normal_word<T> >> 1) >> e)) >> (word_fraction_bits<T> - e);
  const int32_t sign = word >> 31;  // -1 for a negative x, without a branch on it
  return (magnitude ^ sign) - sign;
}

// 2^(hi + lo).
template <class T>
VE_I686_INLINE T Exp2(Lane<T> hi, Lane<T> lo) {
  constexpr T overflow_exponent = exponent_bias<T> + 1;
  constexpr T underflow_exponent = -(exponent_bias<T> + fraction_bits<T>);
  const Lane<T> sumLane = lo + hi;
  const T sum = sumLane.value();
  // From 1 up to 2^8 (float) or 2^10 (double) in size, sum is in range and n is found from its bits: one
  // unsigned test on the word sees the common case.
  constexpr int32_t range_word = word_of<T>(exponent_bias<T> + 1);
  const int32_t highWord = HighWord(sumLane);
  const int32_t word = highWord & static_cast<int32_t>(~sign_mask<float>);  // magnitude_word(sum)
  Lane<T> n = T{0};
  int32_t k;  // n as an integer; |n| is at most 2^11
  if (static_cast<uint32_t>(word - one_word<T>) < static_cast<uint32_t>(range_word - one_word<T>)) {
    n = RoundNearestInRegister(sumLane);
    k = NearestWhole<T>(highWord);
  } else {
    if (word >= range_word) {
      if (sum > overflow_exponent ||
          (sum == overflow_exponent && (sum - hi.value()) < (lo + overflow_margin<T>).value())) {
        return ScalarTraits<T>::Infinity;
      }
      if (sum < underflow_exponent || (sum == underflow_exponent && lo.value() <= sum - hi.value())) return 0;
    }
    // RoundKernel, inline: 0 up to |sum| = 0.5, as the high word tells, and +-1 below 1.
    if (word > word_of<T>(0.5))
      n = word < one_word<T> ? Lane<T>::Of(CopySign<T>(1, sum)) : RoundNearestInRegister(sumLane);
    k = static_cast<int32_t>(n.value());
  }
  hi = hi - n;
  // z + w = (hi + lo) * ln2.
  const Lane<T> t = Head(lo + hi);
  const Lane<T> u = t * ln2_hi_for_exp2<T>;
  const Lane<T> v = (lo - (t - hi)) * ScalarTraits<T>::Ln2 + t * ln2_lo_for_exp2<T>;
  const Lane<T> z = u + v;
  const Lane<T> w = v - (z - u);
  const Lane<T> c = ExpCorrection(z);
  const Lane<T> r = (c * z) / (c - T{2}) - (w + z * w);
  return ScaleNearOne(T{1} - (r - z), k);
}

// 2^(y * log2x).
template <class T>
inline T PowerFromLog2(T y, Split<Lane<T>> log2x) {
  const Lane<T> yLane = Lane<T>::Of(y);
  const Lane<T> yHi = Head(yLane);
  return Exp2(yHi * log2x.hi, (yLane - yHi) * log2x.hi + log2x.lo * yLane);
}

// Up to this high word of |y|, 2^27 (float) or 2^31 (double), x^y is found from Log2 for every x.
template <class T>
constexpr int32_t moderate_y_word = by_type<T>(0x4D000000, 0x41E00000);

// x^y for x >= 0 and a finite nonzero y.
template <class T, class Splits = Log2Splits<T>>
inline T PowerOfMagnitude(T x, T y) {
  if (x == 0 || x == 1 || IsInfValue(x)) return y < 0 ? 1 / x : x;

  if (magnitude_word(y) > moderate_y_word<T>) {
    // Only an x very near 1 stays in range, and no double does once |y| exceeds 2^64. The words bound x
    // within about 2^-20 of 1: from 0.99999905 to 1.0000010 in float, 0.99999952 to 1.0000010 in double.
    constexpr int32_t below_one_word = by_type<T>(0x3F7FFFF0, 0x3FEFFFFF);
    constexpr int32_t above_one_word = by_type<T>(0x3F800008, 0x3FF00000);
    const int32_t hx = high_word(x);
    if (hx < below_one_word || hx > above_one_word ||
        (!is_float<T> && magnitude_word(y) > word_of<T>(0x1p64))) {
      return (x > 1) == (y > 0) ? ScalarTraits<T>::Infinity : 0;
    }
    return PowerFromLog2(y, Log2NearOne(x));
  }
  return PowerFromLog2(y, Log2<T, Splits>(x));
}

}  // namespace ve::power_steps

// Method: write the argument as 2^k * (1 + f) with 1 + f between sqrt(2) / 2 and sqrt(2). With
// s = f / (2 + f), ln(1 + f) = 2s + s * R(s^2) for a polynomial R, and k * ln2 is added in two parts of which
// the first is exact. For |f| < 2^-20 three terms of the Taylor series do. log1p also carries the rounding
// error of 1 + x; log10 scales the natural logarithm of the significand.
//
// Largest float errors over every float: log 1.0 ulp, log10 2.1 ulps, log1p 1.6 ulps.
#include "scalar/log.h"

#include "scalar/low_lane.h"
#include "scalar/scaling.h"

namespace ve {
namespace {

template <class T>
constexpr T inv_ln10 = constant<T>(0x3EDE5BD9, 0x3FDBCB7B1526E50E);  // 0.4342945, 0.4342944819032518
template <class T>
constexpr T log10_2_hi = constant<T>(0x3E9A2000, 0x3FD34413509F6000);  // 0.3010254, 0.30102999566361177
template <class T>
constexpr T log10_2_lo = constant<T>(0x369A84FC, 0x3D59FEF311F12B36);  // 4.605039e-06, 3.694239077158931e-13
template <class T>
constexpr T one_third = constant<T>(0x3EAAAAAB, 0x3FD5555555555555);
template <class T>
constexpr T two_thirds = constant<T>(0x3F2AAAAB, 0x3FE5555555555555);

// Below this high word, 2^24 (float) or 2^53 (double), adding 1 to x changes it.
template <class T>
constexpr int32_t one_counts_word = high_word(power_of_two<T>(fraction_bits<T> + 1));

template <class T>
inline bool IsPositiveFinite(T x) {
  return to_bits(x) - 1 < to_bits(ScalarTraits<T>::MaxFinite);
}

// The logarithm of an x that is not positive and finite.
template <class T>
inline T LogOfSpecial(T x) {
  if (x == 0) return -ScalarTraits<T>::Infinity;
  return sign_bit(x) ? ScalarTraits<T>::NaN : x;
}

}  // namespace

template <class T>
VE_KERNEL T LogKernel(T x) {
  if (!IsPositiveFinite(x)) return LogOfSpecial(x);
  int k = Normalize(x);
  const int32_t m = high_word(x) & word_fraction_mask<T>;
  const int halved = m >= log_halving_fraction<T>;
  k += halved;
  // f = WithExponent(x, -halved) - 1, from the bits in the SSE register: f heads the chain of dependent
  // steps, and a trip of the bits through an integer register and back would come first on it.
  const __m128i bits = InRegister(x);
  const __m128i halvedMask =
      _mm_cmpgt_epi32(HighWordFraction<T>(bits), _mm_set1_epi32(log_halving_fraction<T> - 1));
  const T f = (SignificandOf<T>(bits, halvedMask) - T{1}).value();
  const auto dk = static_cast<T>(k);
  const T kHi = dk * ln2_hi_for_exponent<T>;
  const T kLo = dk * ln2_lo_for_exponent<T>;

  constexpr int32_t near_one = log_near_one_fraction<T>;
  if (((m + near_one) & word_fraction_mask<T>) <= near_one) {
    if (f == 0) return k == 0 ? 0 : kHi + kLo;
    const T r = (f * f) * (T{0.5} - one_third<T> * f);
    return k == 0 ? f - r : kHi - ((r - kLo) - f);
  }

  const T s = f / (2 + f);
  const T z = s * s;
  const T w = z * z;
  const T r = z * Horner<0, 2>(w, lg<T>) + w * Horner<1, 2>(w, lg<T>);
  // Near the ends of the interval.
  if (!is_float<T> && m >= half_square_low_fraction && m <= half_square_high_fraction) {
    const T halfSquare = T{0.5} * f * f;
    if (k == 0) return f - (halfSquare - s * (halfSquare + r));
    return kHi - ((halfSquare - (s * (halfSquare + r) + kLo)) - f);
  }
  return k == 0 ? f - s * (f - r) : kHi - ((s * (f - r) - kLo) - f);
}

template <class T>
VE_KERNEL T Log10Kernel(T x) {
  if (!IsPositiveFinite(x)) return LogOfSpecial(x);
  const int k = Normalize(x);
  // Below 1 the significand is taken in [0.5, 1), so that the terms share a sign and cannot cancel.
  const int halved = k < 0;
  const auto y = static_cast<T>(k + halved);
  const T rest = LogKernel(WithExponent(x, -halved)) * inv_ln10<T> + y * log10_2_lo<T>;
  return rest + y * log10_2_hi<T>;
}

template <class T>
VE_KERNEL T Log1pKernel(T x) {
  const int32_t hx = high_word(x);
  if (hx < 0 && magnitude_word(x) >= one_word<T>) {
    return x == -1 ? -ScalarTraits<T>::Infinity : ScalarTraits<T>::NaN;
  }
  if (hx >= infinity_word<T>) return x;
  if (magnitude_word(x) < word_of<T>(0x1p-54)) return x;
  if (magnitude_word(x) < word_of<T>(0x1p-29)) return x - x * x * T{0.5};

  int k = 0;
  T f = x;
  T c = 0;  // the relative rounding error of 1 + x
  bool tinyF = false;
  const bool needsReduction = hx < 0 ? hx > by_type<T>(0xBE95F618, 0xBFD2BEC3)    // x < sqrt(2) / 2 - 1
                                     : hx >= by_type<T>(0x3ED413D0, 0x3FDA827A);  // x > sqrt(2) - 1
  if (needsReduction) {
    const bool oneCounts = hx < one_counts_word<T>;
    const T u = oneCounts ? 1 + x : x;
    k = exponent_of(u);
    if (oneCounts) c = (k > 0 ? 1 - (u - x) : x - (u - 1)) / u;
    const int32_t m = high_word(u) & word_fraction_mask<T>;
    const int halved = m >= log1p_halving_fraction<T>;
    k += halved;
    f = WithExponent(u, -halved) - 1;
    tinyF = halved ? min_normal_word<T> - m < 4 : m == 0;
  }

  const auto dk = static_cast<T>(k);
  const T kHi = dk * ln2_hi_for_exponent<T>;
  const T tail = dk * ln2_lo_for_exponent<T> + c;
  const T halfSquare = T{0.5} * f * f;
  if (tinyF) {
    if (f == 0) return k == 0 ? 0 : kHi + tail;
    const T r = halfSquare * (1 - two_thirds<T> * f);
    return k == 0 ? f - r : kHi - ((r - tail) - f);
  }
  const T s = f / (2 + f);
  const T z = s * s;
  const T correction = s * (halfSquare + z * Horner(z, lg<T>));
  return k == 0 ? f - (halfSquare - correction) : kHi - ((halfSquare - (correction + tail)) - f);
}

VE_INSTANTIATE_KERNEL(LogKernel);
VE_INSTANTIATE_KERNEL(Log10Kernel);
VE_INSTANTIATE_KERNEL(Log1pKernel);

}  // namespace ve

// Method: write the argument as 2^k * (1 + f) with 1 + f between sqrt(2) / 2 and sqrt(2). With
// s = f / (2 + f), ln(1 + f) = 2s + s * R(s^2) for a polynomial R, and k * ln2 is added in two parts of which
// the first is exact. For |f| < 2^-20 three terms of the Taylor series do. log1p also carries the rounding
// error of 1 + x; log10 scales the natural logarithm of the significand.
#include "scalar/log.h"

#include "scalar/scaling.h"

namespace ve {
namespace {

template <class T>
constexpr T ln2_hi = constant<T>(0x3F317200, 0x3FE62E42FEE00000);  // 0.69314575, 0.6931471803691238
template <class T>
constexpr T ln2_lo = constant<T>(0x35BFBE8E, 0x3DEA39EF35793C76);  // 1.4286068e-06, 1.9082149292705877e-10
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
  // The sum carries when the significand exceeds sqrt(2), which is then halved.
  const int halved = (m + by_type<T>(0x004AFB0D, 0x00095F64)) >> word_fraction_bits<T>;
  k += halved;
  const T f = WithExponent(x, -halved) - 1;
  const auto dk = static_cast<T>(k);

  constexpr int32_t near_one = by_type<T>(15, 2);
  if (((m + near_one) & word_fraction_mask<T>) <= near_one) {
    if (f == 0) return k == 0 ? 0 : dk * ln2_hi<T> + dk * ln2_lo<T>;
    const T r = (f * f) * (T{0.5} - one_third<T> * f);
    return k == 0 ? f - r : dk * ln2_hi<T> - ((r - dk * ln2_lo<T>) - f);
  }

  const T s = f / (2 + f);
  const T z = s * s;
  const T w = z * z;
  const T r = z * Horner<0, 2>(w, lg<T>) + w * Horner<1, 2>(w, lg<T>);
  // Near the ends of the interval the double kernel takes f^2 / 2 out of the correction.
  if (!is_float<T> && m >= 0x6147A && m <= 0x6B851) {
    const T halfSquare = T{0.5} * f * f;
    if (k == 0) return f - (halfSquare - s * (halfSquare + r));
    return dk * ln2_hi<T> - ((halfSquare - (s * (halfSquare + r) + dk * ln2_lo<T>)) - f);
  }
  return k == 0 ? f - s * (f - r) : dk * ln2_hi<T> - ((s * (f - r) - dk * ln2_lo<T>) - f);
}

template <class T>
VE_KERNEL T Log10Kernel(T x) {
  if (!IsPositiveFinite(x)) return LogOfSpecial(x);
  const int k = Normalize(x);
  // Below 1 the significand is taken in [0.5, 1), so that the terms share a sign and cannot cancel.
  const int halved = k < 0;
  const auto y = static_cast<T>(k + halved);
  return (LogKernel(WithExponent(x, -halved)) * inv_ln10<T> + y * log10_2_lo<T>) + y * log10_2_hi<T>;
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
    const bool oneCounts = hx < by_type<T>(0x4B800000, 0x43400000);  // x < 2^24, 2^53
    const T u = oneCounts ? 1 + x : x;
    k = exponent_of(u);
    if (oneCounts) c = (k > 0 ? 1 - (u - x) : x - (u - 1)) / u;
    const int32_t m = high_word(u) & word_fraction_mask<T>;
    const int halved = m >= by_type<T>(0x003504F7, 0x0006A09E);  // the significand exceeds sqrt(2)
    k += halved;
    f = WithExponent(u, -halved) - 1;
    tinyF = halved ? min_normal_word<T> - m < 4 : m == 0;
  }

  const auto dk = static_cast<T>(k);
  const T tail = dk * ln2_lo<T> + c;
  const T halfSquare = T{0.5} * f * f;
  if (tinyF) {
    if (f == 0) return k == 0 ? 0 : dk * ln2_hi<T> + tail;
    const T r = halfSquare * (1 - two_thirds<T> * f);
    return k == 0 ? f - r : dk * ln2_hi<T> - ((r - tail) - f);
  }
  const T s = f / (2 + f);
  const T z = s * s;
  const T correction = s * (halfSquare + z * Horner(z, lg<T>));
  return k == 0 ? f - (halfSquare - correction) : dk * ln2_hi<T> - ((halfSquare - (correction + tail)) - f);
}

VE_INSTANTIATE_KERNEL(LogKernel);
VE_INSTANTIATE_KERNEL(Log10Kernel);
VE_INSTANTIATE_KERNEL(Log1pKernel);

}  // namespace ve

// Method: reduce x to k * ln2 + r with |r| <= ln2 / 2, holding r as hi - lo, with k times the head of ln2
// exact. A rational approximation gives e^r or e^r - 1, and k goes into the exponent field.
//
// Largest float errors over every float: exp 1.0 ulp, expm1 0.8 ulps.
#include "scalar/exp.h"

namespace ve {
namespace {

template <class T>
constexpr T overflow_threshold = constant<T>(0x42B17217, 0x40862E42FEFA39EF);  // 88.72283, 709.782712893384
template <class T>
constexpr T underflow_threshold = constant<T>(0xC2CE8ED0, 0xC0874910D52D3051);  // -103.27893, -745.13322

template <class T>
constexpr auto expm1_q = constants<T>(
    {
        0xBD088889,  // -0.033333335
        0x3AD00CB9,  // 0.0015872932
        0xB8A5ACB7,  // -7.899984e-05
    },
    {
        0xBFA11111111110F4,  // -0.03333333333333313
        0x3F5A01A019FE5585,  // 0.0015873015872548146
        0xBF14CE199EAADBB7,  // -7.93650757867488e-05
        0x3ED0CFCA86E65239,  // 4.008217827329362e-06
        0xBE8AFDB76E09C32D,  // -2.0109921818362437e-07
    });

// x = k * ln2 + (hi - lo).
template <class T>
struct Reduced {
  int k;
  T hi, lo;
};

template <class T>
inline Reduced<T> ReduceByLn2(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx <= half_ln2_word<T>) return {0, x, 0};
  const int k = hx < three_halves_ln2_word<T>
                    ? (sign_bit(x) ? -1 : 1)
                    : static_cast<int>(x * ScalarTraits<T>::InvLn2 + CopySign<T>(0.5, x));
  const auto dk = static_cast<T>(k);
  return {k, x - dk * ln2_hi_for_reduction<T>, dk * ln2_lo_for_reduction<T>};
}

// e^(k * ln2 + hi - lo) for k other than 0, with k in the low 32 bits of the register. The steps stay in
// the SSE register: k goes into the exponent field there.
template <class T>
inline T ScaledExp(__m128i k, Lane<T> hi, Lane<T> lo) {
  const Lane<T> r = hi - lo;
  const Lane<T> c = ExpCorrection(r);
  const Lane<T> y = T{1} - ((lo - (r * c) / (T{2} - c)) - hi);
  const int32_t n = _mm_cvtsi128_si32(k);
  if (n >= 2 - exponent_bias<T>) return AddToExponent(y, k).value();
  // A result that may be subnormal is rounded by a multiplication.
  constexpr int lift = by_type<T>(100, 1000);
  return add_to_exponent(y.value(), n + lift) * power_of_two<T>(-lift);
}

}  // namespace

template <class T>
VE_KERNEL T ExpKernel(T x) {
  const int32_t hx = magnitude_word(x);
  // Most arguments need neither a test of the other ranges nor the shortcuts of ReduceByLn2. Their reduction
  // is that of ReduceByLn2, on the SSE register.
  constexpr int32_t main_words = exp_overflow_word<T> - three_halves_ln2_word<T>;
  if (static_cast<uint32_t>(hx - three_halves_ln2_word<T>) < main_words) {
    const Lane<T> xLane = Lane<T>::Of(x);
    const __m128i k = TruncateToInt(xLane * ScalarTraits<T>::InvLn2 + WithSignOf(T{0.5}, xLane));
    const Lane<T> dk = FromInt<T>(k);
    return ScaledExp(k, xLane - dk * ln2_hi_for_reduction<T>, dk * ln2_lo_for_reduction<T>);
  }
  if (hx >= exp_overflow_word<T>) {
    if (IsNaNValue(x)) return ScalarTraits<T>::NaN;
    if (x > overflow_threshold<T>) return ScalarTraits<T>::Infinity;
    if (x < underflow_threshold<T>) return 0;
  }
  if (hx < negligible_square_word<T>) return 1 + x;

  const auto [k, hi, lo] = ReduceByLn2(x);
  if (k == 0) {
    const T r = hi - lo;
    const T c = ExpCorrection(r);
    return 1 - ((r * c) / (c - 2) - r);
  }
  return ScaledExp(_mm_cvtsi32_si128(k), Lane<T>::Of(hi), Lane<T>::Of(lo));
}

template <class T>
VE_KERNEL T Expm1Kernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= by_type<T>(0x4195B844, 0x4043687A)) {  // |x| >= 27 ln2, 56 ln2
    if (IsNaNValue(x)) return x;
    if (x > overflow_threshold<T>) return ScalarTraits<T>::Infinity;
    if (x < 0) return -1;
  }
  if (is_float<T> ? hx == 0 : hx < word_of<T>(0x1p-54)) return x;

  const auto [k, hi, lo] = ReduceByLn2(x);
  const T r = hi - lo;
  const T halfR = T{0.5} * r;
  const T halfSquare = r * halfR;
  const T r1 = 1 + halfSquare * Horner(halfSquare, expm1_q<T>);
  const T t = 3 - r1 * halfR;
  T e = halfSquare * ((r1 - t) / (6 - r * t));
  if (k == 0) return r - (r * e - halfSquare);

  // Now e^r - 1 = r - e, with the rounding error c of the reduction folded in. Each range of k subtracts
  // the 1 where that loses least.
  const T c = (hi - r) - lo;
  e = (r * (e - c) - c) - halfSquare;
  if (k == -1) return T{0.5} * (r - e) - T{0.5};
  if (k == 1) return r < T{-0.25} ? -2 * (e - (r + T{0.5})) : 1 + 2 * (r - e);
  if (k <= -2 || k > 56) return add_to_exponent(1 - (e - r), k) - 1;
  if (k < word_fraction_bits<T>) return add_to_exponent((1 - power_of_two<T>(-k)) - (e - r), k);
  return add_to_exponent((r - (e + power_of_two<T>(-k))) + 1, k);
}

VE_INSTANTIATE_KERNEL(ExpKernel);
VE_INSTANTIATE_KERNEL(Expm1Kernel);

}  // namespace ve

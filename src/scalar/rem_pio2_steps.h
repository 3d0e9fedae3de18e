// The steps of RemPio2, inline for the kernels that reduce every argument they take.
//
// Method (Cody and Waite): subtract n * pi/2 with pi/2 in up to three parts, each short enough for its
// product with n to be exact. The second and third are used only when the first subtraction cancels.
// Arguments beyond 2^7 * pi/2 (float) or 2^19 * pi/2 (double) go to RemPio2Huge, which gives the bits of
// RemPio2Large faster.
#pragma once

#include "scalar/low_lane.h"
#include "scalar/rem_pio2.h"

namespace ve::rem_pio2_steps {

template <class T>
constexpr T inv_pio2 = constant<T>(0x3F22F984, 0x3FE45F306DC9C883);  // 0.6366198, 0.6366197723675814

// The parts of pi/2, and what is left of it after each.
template <class T>
constexpr T pio2_1 = constant<T>(0x3FC90F80, 0x3FF921FB54400000);  // 1.5707855, 1.5707963267341256
template <class T>
constexpr T pio2_1t = constant<T>(0x37354443, 0x3DD0B4611A626331);  // 1.0804334e-05, 6.077100506506192e-11
template <class T>
constexpr T pio2_2 = constant<T>(0x37354400, 0x3DD0B4611A600000);  // 1.0804273e-05, 6.077100506303966e-11
template <class T>
constexpr T pio2_2t = constant<T>(0x2E85A308, 0x3BA3198A2E037073);  // 6.0771e-11, 2.0222662487959506e-21
template <class T>
constexpr T pio2_3 = constant<T>(0x2E85A300, 0x3BA3198A2E000000);  // 6.0770944e-11, 2.0222662487111665e-21
template <class T>
constexpr T pio2_3t = constant<T>(0x248D3132, 0x397B839A252049C1);  // 6.123234e-17, 8.4784276603689e-32

// The medium reduction takes the second part of pi/2 when the first subtraction loses more than this many
// bits.
template <class T>
constexpr int cancelled_bits = by_type<T>(8, 16);

// Entry n - 1 is the leading bits of n * pi/2. An argument that differs in them cannot cancel badly.
template <class T>
constexpr int32_t quadrant_mask = by_type<T>(0xFFFFFF00, 0xFFFFFFFF);
template <class T>
constexpr auto quadrant_words = []() consteval {
  std::array<int32_t, 32> words{};
  for (size_t i = 0; i < words.size(); ++i) {
    words[i] = high_word(static_cast<T>((i + 1) * (ScalarTraits<double>::Pi / 2))) & quadrant_mask<T>;
  }
  return words;
}
();

// The three ranges take a positive x.

template <class T>
inline int32_t ReduceOneQuadrant(T x, T y[2]) {
  constexpr int32_t near_mask = by_type<T>(0xFFFFFFF0, 0xFFFFFFFF);
  T r = x - pio2_1<T>;
  T w = pio2_1t<T>;
  if ((high_word(x) & near_mask) == (high_word(ScalarTraits<T>::Pi / 2) & near_mask)) {
    r -= pio2_2<T>;
    w = pio2_2t<T>;
  }
  y[0] = r - w;
  y[1] = (r - y[0]) - w;
  return 1;
}

template <class T>
inline int32_t ReduceMedium(T x, T y[2]) {
  // n = x * inv_pio2 + 0.5, truncated, and fn = n. A double is converted in the SSE register, and n moves out
  // beside the steps that read fn; the float kernels ran no faster that way.
  int32_t n;
  T fn;
  if constexpr (is_float<T>) {
    n = static_cast<int32_t>(x * inv_pio2<T> + T{0.5});
    fn = static_cast<T>(n);
  } else {
    const __m128i truncated = TruncateToInt(Lane<T>::Of(x) * inv_pio2<T> + T{0.5});
    n = _mm_cvtsi128_si32(truncated);
    fn = FromInt<T>(truncated).value();
  }
  T r = x - fn * pio2_1<T>;
  T w = fn * pio2_1t<T>;
  const auto bitsLost = [&] { return exponent_of(x) - exponent_of(r - w); };
  const auto refine = [&](T part, T rest) {
    const T before = r;
    r = before - fn * part;
    w = fn * rest - ((before - r) - fn * part);
  };
  const bool mayCancel = n >= 32 || (high_word(x) & quadrant_mask<T>) == quadrant_words<T>[n - 1];
  if (mayCancel && bitsLost() > cancelled_bits<T>) {
    refine(pio2_2<T>, pio2_2t<T>);
    if (bitsLost() > by_type<T>(25, 49)) refine(pio2_3<T>, pio2_3t<T>);
  }
  y[0] = r - w;
  y[1] = (r - y[0]) - w;
  return n;
}

// RemPio2 itself.
template <class T>
inline int32_t Reduce(T x, T y[2]) {
  const int32_t hx = magnitude_word(x);
  if (hx <= quarter_pi_word<T>) {
    y[0] = x;
    y[1] = 0;
    return 0;
  }
  if (hx >= infinity_word<T>) {
    y[0] = y[1] = ScalarTraits<T>::NaN;
    return 0;
  }

  const T magnitude = ClearSign(x);
  int32_t n;
  if (hx < three_quarters_pi_word<T>) {
    n = ReduceOneQuadrant(magnitude, y);
  } else if (hx <= medium_reduction_word<T>) {
    n = ReduceMedium(magnitude, y);
  } else {
    n = RemPio2Huge(magnitude, y);
  }
  if (!sign_bit(x)) return n;
  y[0] = -y[0];
  y[1] = -y[1];
  return -n;
}

}  // namespace ve::rem_pio2_steps

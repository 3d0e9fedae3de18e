// Access to the bits of floats and doubles, constants defined from their bits, and the widening of a float.
//
// The high word of a double is its upper 32 bits: sign, exponent and the top 20 fraction bits. The high word
// of a float is the whole float, so that one kernel can classify both types by the same word tests.
#pragma once

#include <emmintrin.h>

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ve {

template <class T>
constexpr bool is_float = std::is_same_v<T, float>;

// The types whose bits these helpers know: IEEE binary32 and binary64. An integer or a long double would
// otherwise get a bit layout it does not have.
template <class T>
concept FloatOrDouble = std::same_as<T, float> || std::same_as<T, double>;

template <FloatOrDouble T>
using Bits = std::conditional_t<is_float<T>, uint32_t, uint64_t>;

template <FloatOrDouble T>
constexpr int fraction_bits = std::numeric_limits<T>::digits - 1;
template <FloatOrDouble T>
constexpr int exponent_bias = std::numeric_limits<T>::max_exponent - 1;
template <FloatOrDouble T>
constexpr Bits<T> fraction_mask = ~(~Bits<T>{0} << fraction_bits<T>);
template <FloatOrDouble T>
constexpr Bits<T> sign_mask = ~(~Bits<T>{0} >> 1);

// The same layout as the high word sees it.
template <FloatOrDouble T>
constexpr int low_word_bits = is_float<T> ? 0 : 32;
template <FloatOrDouble T>
constexpr int word_fraction_bits = fraction_bits<T> - low_word_bits<T>;
template <FloatOrDouble T>
constexpr int32_t min_normal_word = 1 << word_fraction_bits<T>;
template <FloatOrDouble T>
constexpr int32_t word_fraction_mask = min_normal_word<T> - 1;
template <FloatOrDouble T>
constexpr int32_t one_word = exponent_bias<T> << word_fraction_bits<T>;
template <FloatOrDouble T>
constexpr int32_t infinity_word = (2 * exponent_bias<T> + 1) << word_fraction_bits<T>;

// i686 keeps a 64-bit integer in two 32-bit registers. Moving one into an SSE register through memory, as
// the compiler does, takes two 32-bit stores read back by one 64-bit load, which cannot take its value from
// the stores and waits for them. InSseRegister moves the halves over one by one instead; the bit casts of a
// double go the same way on i686.
inline __m128i InSseRegister(uint64_t v) {
#ifdef __i386__
  return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(static_cast<uint32_t>(v))),
                            _mm_cvtsi32_si128(static_cast<int>(static_cast<uint32_t>(v >> 32))));
#else
  return _mm_cvtsi64_si128(static_cast<long long>(v));
#endif
}

template <FloatOrDouble T>
constexpr Bits<T> to_bits(T x) {
#ifdef __i386__
  if constexpr (!is_float<T>) {
    if (!std::is_constant_evaluated()) {
      const __m128i v = _mm_castpd_si128(_mm_set_sd(x));
      const auto low = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
      const auto high = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_epi64(v, 32)));
      return (uint64_t{high} << 32) | low;
    }
  }
#endif
  return std::bit_cast<Bits<T>>(x);
}

template <FloatOrDouble T>
constexpr T from_bits(Bits<T> bits) {
#ifdef __i386__
  if constexpr (!is_float<T>) {
    if (!std::is_constant_evaluated()) {
      return _mm_cvtsd_f64(_mm_castsi128_pd(InSseRegister(bits)));
    }
  }
#endif
  return std::bit_cast<T>(bits);
}

// x as a double, a signalling float NaN quieted. The compiler would drop a cast that is narrowed again.
inline double Widen(float x) { return _mm_cvtsd_f64(_mm_cvtps_pd(_mm_set_ss(x))); }
inline double Widen(double x) { return x; }

// Negative exactly when the sign bit of x is set.
template <FloatOrDouble T>
constexpr int32_t high_word(T x) {
  return static_cast<int32_t>(to_bits(x) >> low_word_bits<T>);
}

// The high word of |x|.
template <FloatOrDouble T>
constexpr int32_t magnitude_word(T x) {
  return high_word(x) & 0x7FFFFFFF;
}

template <FloatOrDouble T>
constexpr bool sign_bit(T x) {
  return high_word(x) < 0;
}

// The exponent field without its bias.
template <FloatOrDouble T>
constexpr int exponent_of(T x) {
  const int biased = magnitude_word(x) >> word_fraction_bits<T>;
  return biased - exponent_bias<T>;
}

// The value with this high word and a zero low word.
template <FloatOrDouble T>
constexpr T from_high_word(int32_t word) {
  return from_bits<T>(Bits<T>{static_cast<uint32_t>(word)} << low_word_bits<T>);
}

template <FloatOrDouble T>
constexpr T with_high_word(T x, int32_t word) {
  constexpr Bits<T> low_word_mask = ~(~Bits<T>{0} << low_word_bits<T>);
  return from_bits<T>(to_bits(from_high_word<T>(word)) | (to_bits(x) & low_word_mask));
}

// Adds k to the exponent field, unchecked: x * 2^k when x and the result are both normal.
template <FloatOrDouble T>
constexpr T add_to_exponent(T x, int k) {
  return from_bits<T>(to_bits(x) + (static_cast<Bits<T>>(k) << fraction_bits<T>));
}

// 2^k for k in the range of normal exponents.
template <FloatOrDouble T>
constexpr T power_of_two(int k) {
  return add_to_exponent(T{1}, k);
}

// Per-type constants are written as pairs: the float form first, the double form second.

template <FloatOrDouble T>
consteval T constant(uint32_t floatBits, uint64_t doubleBits) {
  return from_bits<T>(static_cast<Bits<T>>(is_float<T> ? floatBits : doubleBits));
}

// A threshold on the high word, or any other integer that differs by type.
template <FloatOrDouble T>
consteval int32_t by_type(uint32_t forFloat, uint32_t forDouble) {
  return static_cast<int32_t>(is_float<T> ? forFloat : forDouble);
}

// A table whose length may differ by type.
template <FloatOrDouble T, size_t FloatCount, size_t DoubleCount>
consteval auto constants(const uint32_t (&floatBits)[FloatCount], const uint64_t (&doubleBits)[DoubleCount]) {
  std::array<T, is_float<T> ? FloatCount : DoubleCount> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = from_bits<T>(static_cast<Bits<T>>(is_float<T> ? floatBits[i] : doubleBits[i]));
  }
  return values;
}

// The high word of a threshold that is exact in both types.
template <FloatOrDouble T>
consteval int32_t word_of(double value) {
  return high_word(static_cast<T>(value));
}

}  // namespace ve

// Plus, Minus and Times of two vectors of integer lanes, each lane the exact result clamped to [MIN, MAX],
// as IntPlusFtor, IntMinusFtor and IntTimesFtor give it for two elements of the type.
#pragma once

#include <concepts>
#include <type_traits>

#include "int_rules/lanes/blocks.h"

namespace ve {

// The int32 lanes of a wrapped sum or difference, with MIN or MAX where the sign bit of overflow is set: the
// true result then lies beyond the limit on the side of a's sign, MIN for a negative a and MAX otherwise.
inline __m128i SaturateOnOverflow(__m128i a, __m128i wrapped, __m128i overflow) {
  const __m128i overflowed = _mm_srai_epi32(overflow, 31);
  const __m128i limit = _mm_xor_si128(_mm_srai_epi32(a, 31), _mm_set1_epi32(0x7FFFFFFF));
  return _mm_or_si128(_mm_and_si128(overflowed, limit), _mm_andnot_si128(overflowed, wrapped));
}

// SaturatingAdd(a, b) in every lane.
// 8 and 16 bits: PADDSB, PADDUSB, PADDSW, PADDUSW are the rule. int32: SSE2 has no 32-bit saturation, so the
// sum wraps; it overflowed where it has the other sign than both a and b. uint32: a > NOT b = MAX - b,
// unsigned, is the carry out, whose mask ORed into the wrapped sum makes it all ones.
template <NarrowLane T>
inline Packed<T> IntPlusLanes(Packed<T> a, Packed<T> b) {
  if constexpr (sizeof(T) <= 2) {
    return SaturatingAdd(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    const __m128i sum = _mm_add_epi32(a.v, b.v);
    return {SaturateOnOverflow(a.v, sum, _mm_and_si128(_mm_xor_si128(a.v, sum), _mm_xor_si128(b.v, sum)))};
  } else {
    return WrappingAdd(a, b) | UnsignedGreaterLanes(a, ~b);
  }
}

// SaturatingSub(a, b) in every lane.
// 8 and 16 bits: PSUBSB, PSUBUSB, PSUBSW, PSUBUSW. int32: the difference wraps; it overflowed where a and b
// differ in sign and the difference has the other sign than a. uint32: the wrapped difference ANDed with the
// mask of a > b, unsigned, so that a <= b gives 0.
template <NarrowLane T>
inline Packed<T> IntMinusLanes(Packed<T> a, Packed<T> b) {
  if constexpr (sizeof(T) <= 2) {
    return SaturatingSubtract(a, b);
  } else if constexpr (std::is_signed_v<T>) {
    const __m128i difference = _mm_sub_epi32(a.v, b.v);
    return {SaturateOnOverflow(a.v, difference,
                               _mm_and_si128(_mm_xor_si128(a.v, b.v), _mm_xor_si128(a.v, difference)))};
  } else {
    return WrappingSubtract(a, b) & UnsignedGreaterLanes(a, b);
  }
}

// The product clamped to T in every lane; 32-bit lanes have no lane form.
// 8 bits: SSE2 multiplies 16-bit lanes only, so both operands are widened and multiplied keeping the low 16
// bits (PMULLW), exact for 8-bit factors (int8 products lie in [-16256, 16384], uint8 ones up to 65025), and
// the halves narrowed with saturation. 16 bits: SaturatingMulLanes.
template <SmallLane T>
inline Packed<T> IntTimesLanes(Packed<T> a, Packed<T> b) {
  if constexpr (std::same_as<T, int8_t>) {
    const auto x = WidenSignedLanes(a), y = WidenSignedLanes(b);
    return SaturatingNarrow(MultiplyLow(x.low, y.low), MultiplyLow(x.high, y.high));
  } else if constexpr (std::same_as<T, uint8_t>) {
    const auto x = WidenUnsignedLanes(a), y = WidenUnsignedLanes(b);
    return SaturatingPackUnsignedLanes(MultiplyLow(x.low, y.low), MultiplyLow(x.high, y.high));
  } else {
    return SaturatingMulLanes(a, b);
  }
}

}  // namespace ve

// The eight integer element types, their limits, and the double bounds a value is tested against before it is
// converted.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "common/bits.h"

namespace ve {

// The 64-bit element types, spelled as the exports spell them, so that both builds mangle them alike.
using int64 = long long;
using uint64 = unsigned long long;

template <class T>
concept IntegerElement = std::same_as<T, int8_t> || std::same_as<T, uint8_t> || std::same_as<T, int16_t> ||
    std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int64> || std::same_as<T, uint64>;

// A double cannot hold every value of these: they get exact rules of their own.
template <class T>
constexpr bool is_64_bit = sizeof(T) == 8;

template <class T>
concept NarrowInteger = IntegerElement<T> && !is_64_bit<T>;

constexpr double two_to_63 = from_bits<double>(0x43E0000000000000);  // 9223372036854775808
constexpr double two_to_64 = from_bits<double>(0x43F0000000000000);  // 18446744073709551616
constexpr uint64 two_to_63_integer = uint64{1} << 63;

template <IntegerElement T>
struct IntegerLimits {
  static constexpr T Min = std::numeric_limits<T>::min();
  static constexpr T Max = std::numeric_limits<T>::max();
  // A double x fits T when LowerBound <= x and x <= UpperBound (8 to 32 bits) or x < UpperBound (64 bits,
  // whose MAX is no double). The narrow bounds are MIN and MAX themselves, which convert exactly.
  static constexpr double LowerBound = std::is_same_v<T, int64> ? -two_to_63 : static_cast<double>(Min);
  static constexpr double UpperBound = std::is_same_v<T, int64>    ? two_to_63
                                       : std::is_same_v<T, uint64> ? two_to_64
                                                                   : static_cast<double>(Max);
};

// The type twice as wide as an 8- or 16-bit T, where a product of two values of T always fits.
template <class T>
using Wider = std::conditional_t<sizeof(T) == 1, std::conditional_t<std::is_signed_v<T>, int16_t, uint16_t>,
                                 std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>>;

// a < 0, which no unsigned a is.
template <IntegerElement T>
constexpr bool IsNegative(T a) {
  if constexpr (std::is_signed_v<T>) {
    return a < 0;
  } else {
    return false;
  }
}

// |a| as an unsigned value of 64 bits; |MIN| = 2^63 fits.
template <IntegerElement T>
inline uint64 MagnitudeOf(T a) {
  if constexpr (std::is_signed_v<T>) {
    return a < 0 ? 0 - static_cast<uint64>(a) : static_cast<uint64>(a);
  } else {
    return a;
  }
}

}  // namespace ve

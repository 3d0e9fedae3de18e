// The exact sum of 64-bit integers and doubles, in every build (32-bit x86 has no 128-bit integer, and GMP is
// for 64-bit builds only): a fixed-point number of 256 bits in two's complement with 128 bits after the
// point, kept in 32-bit words. It holds every integer of the eight types and every double d with
// 2^-75 <= |d| < 2^127 exactly; smaller doubles are cut to zero, which leaves the sum with any integer on the
// same nearest integer.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "common/bits.h"
#include "int_rules/limits.h"

namespace ve::test {

class ExactSum {
 public:
  template <IntegerElement T>
  static ExactSum Of(T a) {
    ExactSum x;
    const auto bits = static_cast<uint64>(a);
    x.words_[4] = static_cast<uint32_t>(bits);
    x.words_[5] = static_cast<uint32_t>(bits >> 32);
    const uint32_t extension = std::is_signed_v<T> && a < 0 ? ~uint32_t{0} : 0;
    x.words_[6] = x.words_[7] = extension;
    return x;
  }

  // A finite d with |d| < 2^127.
  static ExactSum Of(double d) {
    const uint64 bits = to_bits(d);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    uint64 significand = bits & fraction_mask<double>;
    if (biased != 0) significand |= uint64{1} << 52;
    // d = significand * 2^(position - 128): the bit position of the significand's last bit in the words.
    int position = (biased == 0 ? 1 : biased) - 1075 + 128;
    if (position < 0) {
      significand = position <= -64 ? 0 : significand >> -position;
      position = 0;
    }
    ExactSum x;
    for (int bit = 0; bit < 53; ++bit) {
      if (significand >> bit & 1) x.words_[(position + bit) / 32] |= uint32_t{1} << ((position + bit) % 32);
    }
    return sign_bit(d) ? -x : x;
  }

  ExactSum operator-() const {
    ExactSum x;
    uint64 carry = 1;
    for (int i = 0; i < 8; ++i) {
      carry += static_cast<uint32_t>(~words_[i]);
      x.words_[i] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    return x;
  }

  ExactSum operator+(const ExactSum& y) const {
    ExactSum x;
    uint64 carry = 0;
    for (int i = 0; i < 8; ++i) {
      carry += uint64{words_[i]} + y.words_[i];
      x.words_[i] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    return x;
  }

  ExactSum operator-(const ExactSum& y) const { return *this + -y; }

  bool operator==(const ExactSum&) const = default;

  bool Negative() const { return words_[7] >> 31 != 0; }

  // The nearest integer, halves away from zero, clamped to [MIN, MAX] of T.
  template <IntegerElement T>
  T Rounded() const {
    using Limits = IntegerLimits<T>;
    const bool negative = Negative();
    const ExactSum magnitude = negative ? -*this : *this;
    // The whole part, with the half rounded away from zero.
    uint64 low = magnitude.words_[4] | uint64{magnitude.words_[5]} << 32;
    bool beyond = magnitude.words_[6] != 0 || magnitude.words_[7] != 0;
    if (magnitude.words_[3] >> 31 != 0) {
      beyond = beyond || low == ~uint64{0};
      low += 1;
    }
    if (negative) {
      if (beyond || low > MagnitudeOf(Limits::Min)) return Limits::Min;
      return static_cast<T>(0 - low);
    }
    if (beyond || low > static_cast<uint64>(Limits::Max)) return Limits::Max;
    return static_cast<T>(low);
  }

 private:
  std::array<uint32_t, 8> words_{};  // the lowest first
};

// The exact a + d, a - d and d - a for an integer a and a double d, rounded half away from zero and clamped
// to T. NaN gives 0; an infinite d, or one of 2^126 or more, gives the bound on its side.
enum class Combination { Plus, Minus, MinusFromDouble };

template <IntegerElement T>
T ExactlyRounded(Combination combination, T a, double d) {
  using Limits = IntegerLimits<T>;
  if (d != d) return 0;
  const bool subtracted = combination == Combination::Minus;
  if (!(d > -0x1p126 && d < 0x1p126)) return (d > 0) != subtracted ? Limits::Max : Limits::Min;
  const ExactSum x = ExactSum::Of(a), y = ExactSum::Of(d);
  const ExactSum result = combination == Combination::Plus ? x + y : subtracted ? x - y : y - x;
  return result.template Rounded<T>();
}

}  // namespace ve::test

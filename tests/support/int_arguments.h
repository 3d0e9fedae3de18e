// Pseudo-random operands for the integer rules, the same in every build: doubles weighted to where integer
// conversions and the exact 64-bit functions change (2^52, 2^53, 2^63, 2^64, halves and their neighbours, the
// special values), and integers weighted to the edges of their type; and the list of those edges.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "common/bits.h"
#include "int_rules/conversions.h"
#include "int_rules/limits.h"

namespace ve::test {

class IntegerArguments {
 public:
  uint64 Bits() { return engine_(); }

  int Between(int low, int high) {
    return low + static_cast<int>(Bits() % static_cast<uint64>(high - low + 1));
  }

  bool Coin() { return Bits() & 1; }

  // A random integer of at most this many bits.
  uint64 OfWidth(int bits) { return bits == 0 ? 0 : Bits() >> (64 - bits); }

  // x moved by steps units in the last place, through zero if need be.
  static double Ulps(double x, int steps) {
    auto rank = static_cast<int64>(sign_bit(x) ? 0 - (to_bits(x) & ~sign_mask<double>) : to_bits(x));
    rank += steps;
    return rank < 0 ? from_bits<double>(sign_mask<double> | static_cast<uint64>(-rank))
                    : from_bits<double>(static_cast<uint64>(rank));
  }

  double Double() {
    static constexpr std::array<double, 14> thresholds = {
        0x1p52, 0x1p53, 0x1p63, 0x1p64, 0x1p62, 0x1p65, 0x1p31, 0x1p32, 1, 0.5,  // and below one half:
        0x1p-53, 0x1p-64, 0x1p-65, 0x1p-116};
    static constexpr std::array<double, 12> special = {
        0.0, -0.0, inf, -inf, nan, 0x1p-1074, 0x1p-1022 - 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp1023,
        0.49999999999999994, -0.49999999999999994, 0x1p64 - 2048};
    const double sign = Coin() ? -1 : 1;
    switch (Between(0, 9)) {
      case 0: return from_bits<double>(Bits());  // anything, NaNs and subnormals included
      case 1: return sign * Scaled(-70, 70);
      case 2:
      case 3: return Ulps(sign * thresholds[Between(0, thresholds.size() - 1)], Between(-3, 3));
      case 4:
      case 5: return Ulps(sign * (static_cast<double>(OfWidth(Between(0, 52))) + 0.5), Between(-1, 1));
      case 6:
      case 7: return Ulps(sign * static_cast<double>(OfWidth(Between(0, 64))), Between(-1, 1));
      case 8: return sign * Scaled(-1074, -1023);  // subnormals
      default: return special[Between(0, special.size() - 1)];
    }
  }

  // A finite double > 0 (the divisors of the remainders).
  double PositiveFinite() {
    for (;;) {
      const double d = ClearSign(Double());
      if (d > 0 && d < inf) return d;
    }
  }

  // Positive, with an exponent in [low, high] and a random fraction; [-1074, -1023] gives subnormals.
  double Scaled(int low, int high) {
    const int e = Between(low, high);
    const uint64 fraction = Bits() & fraction_mask<double>;
    if (e < -1022) return from_bits<double>(fraction >> (-1022 - e));
    const auto biased = static_cast<uint64>(e + exponent_bias<double>);
    return from_bits<double>(fraction | biased << fraction_bits<double>);
  }

  template <IntegerElement T>
  T Integer() {
    using Limits = IntegerLimits<T>;
    constexpr int bits = 8 * sizeof(T);
    switch (Between(0, 3)) {
      case 0: {
        const T edges[] = {Limits::Min, static_cast<T>(Limits::Min + 1), static_cast<T>(-1), 0, 1,
                           static_cast<T>(Limits::Max - 1), Limits::Max};
        return edges[Between(0, 6)];
      }
      case 1: {  // a power of two or a neighbour, either sign
        const uint64 near = (uint64{1} << Between(0, bits - 1)) + static_cast<uint64>(Between(-1, 1));
        return static_cast<T>(Coin() ? 0 - near : near);
      }
      case 2: return static_cast<T>(Bits());
      default: {
        const auto magnitude = static_cast<T>(OfWidth(Between(0, bits - std::is_signed_v<T>)));
        return std::is_signed_v<T> && Coin() ? static_cast<T>(0 - magnitude) : magnitude;
      }
    }
  }

  // An integer close to d, or to -d, so that a sum, a difference or a comparison of the two is close.
  template <IntegerElement T>
  T Near(double d) {
    const T whole = RoundToInt<T>(Coin() ? d : FlipSign(d));
    return static_cast<T>(static_cast<uint64>(whole) + static_cast<uint64>(Between(-2, 2)));
  }

 private:
  static constexpr double inf = std::numeric_limits<double>::infinity();
  static constexpr double nan = std::numeric_limits<double>::quiet_NaN();

  std::mt19937_64 engine_;
};

// MIN, MIN + 1, -1, 0, 1, MAX - 1, MAX, and the powers of two with their neighbours, of either sign.
template <IntegerElement T>
std::vector<T> Edges() {
  using Limits = IntegerLimits<T>;
  std::vector<T> edges = {Limits::Min, static_cast<T>(Limits::Min + 1), static_cast<T>(-1), 0, 1,
                          static_cast<T>(Limits::Max - 1), Limits::Max};
  for (int k = 1; k < 8 * static_cast<int>(sizeof(T)); ++k) {
    for (const uint64 near : {(uint64{1} << k) - 1, uint64{1} << k, (uint64{1} << k) + 1}) {
      edges.insert(edges.end(), {static_cast<T>(near), static_cast<T>(0 - near)});
    }
  }
  return edges;
}

}  // namespace ve::test

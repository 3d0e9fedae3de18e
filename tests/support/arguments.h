// Pseudo-random arguments that are the same in every build.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <random>

#include "common/bits.h"
#include "support/rows.h"

namespace ve::test {

template <class T>
class Arguments {
 public:
  Arguments() = default;
  // Sources with different seeds give different values.
  explicit Arguments(uint64_t seed) : engine_(seed) {}

  int Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<uint32_t>(high - low + 1));
  }

  // Either sign, with an exponent in [low, high].
  T Scaled(int low, int high) {
    const auto signAndFraction = static_cast<Bits<T>>(engine_()) & (sign_mask<T> | fraction_mask<T>);
    return from_bits<T>(signAndFraction | to_bits(power_of_two<T>(Between(low, high))));
  }

  // Spread over the whole finite range, with more weight where the functions change fastest and near 1.
  T Finite() {
    switch (Between(0, 3)) {
      case 0: return Scaled(-exponent_bias<T>, exponent_bias<T>);  // the lowest exponent gives subnormals
      case 1: return Scaled(-30, 10);
      case 2: return Scaled(-3, 6);
      default: return 1 + Scaled(-fraction_bits<T>, -1);
    }
  }

  // Ordinary values mixed with those that rules single out. There is one NaN only: which of two different
  // payloads an arithmetic result carries is not fixed.
  T Mixed() requires std::floating_point<T> {
    constexpr std::array<double, 10> singled_out = {0.0, -0.0, 0.0, 1, -1, 0.5, 3, inf, -inf, library_nan};
    if (Between(0, 2) != 0) return Scaled(-3, 3);
    return static_cast<T>(singled_out[Between(0, singled_out.size() - 1)]);
  }

  // Any bits, mixed with the values that integer rules single out.
  T Mixed() requires std::integral<T> {
    using Limits = std::numeric_limits<T>;
    constexpr std::array<T, 6> singled_out = {
        0, 1, static_cast<T>(-1), Limits::min(), Limits::max(), static_cast<T>(Limits::min() + 1)};
    if (Between(0, 2) != 0) return static_cast<T>(engine_());
    return singled_out[Between(0, singled_out.size() - 1)];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ve::test

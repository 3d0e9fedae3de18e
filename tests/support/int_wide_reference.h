// Exact results of an integer with a double, in plain 64-bit integer arithmetic, so that they hold in the
// 32-bit build too: a finite double is m * 2^e with an integer m below 2^53, and the product of a 64-bit
// integer and m is formed in 128 bits from 32-bit halves. These are the references of the array tests; the
// rules themselves are also checked against rational arithmetic where GMP is available.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "common/bits.h"
#include "int_rules/limits.h"

namespace ve::test::wide {

struct Uint128 {
  uint64 hi = 0, lo = 0;
};

inline Uint128 Multiply(uint64 a, uint64 b) {
  constexpr uint64 low32 = 0xFFFFFFFF;
  const uint64 a0 = a & low32, a1 = a >> 32, b0 = b & low32, b1 = b >> 32;
  const uint64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64 middle = (p00 >> 32) + (p01 & low32) + (p10 & low32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & low32)};
}

// A finite |x| as m * 2^e.
struct Significand {
  uint64 m;
  int e;
};

inline Significand Split(double x) {
  const uint64 bits = to_bits(x) & ~sign_mask<double>;
  const uint64 fraction = bits & fraction_mask<double>;
  const int biased = static_cast<int>(bits >> fraction_bits<double>);
  if (biased == 0) return {fraction, -1074};
  return {fraction | (fraction_mask<double> + 1), biased - 1075};
}

// A magnitude as an integer, saturated when it is 2^64 or more.
struct Magnitude {
  uint64 value;
  bool saturated;
};

// u * |v| for a finite v, rounded to the nearest integer with halves up.
inline Magnitude RoundedProduct(uint64 u, double v) {
  const auto [m, e] = Split(v);
  const Uint128 p = Multiply(u, m);
  if (e >= 0) {
    if (p.hi != 0 || (p.lo != 0 && (e >= 64 || (e > 0 && p.lo >> (64 - e) != 0)))) return {0, true};
    return {e >= 64 ? 0 : p.lo << e, false};
  }
  const int s = -e;
  if (s >= 128) return {0, false};  // p < 2^117, so p / 2^s < 1/2
  const uint64 whole_hi = s >= 64 ? 0 : p.hi >> s;
  const uint64 whole_lo = s >= 64 ? p.hi >> (s - 64) : (p.lo >> s) | (s == 0 ? 0 : p.hi << (64 - s));
  const uint64 half = s - 1 >= 64 ? p.hi >> (s - 65) & 1 : p.lo >> (s - 1) & 1;
  if (whole_hi != 0 || (half != 0 && whole_lo == ~uint64{0})) return {0, true};
  return {whole_lo + half, false};
}

// A signed magnitude clamped to [MIN, MAX] of T.
template <IntegerElement T>
T Clamp(bool negative, Magnitude x) {
  using Limits = IntegerLimits<T>;
  if (x.value == 0 && !x.saturated) return 0;
  if (!negative) return x.saturated || x.value > static_cast<uint64>(Limits::Max) ? Limits::Max : static_cast<T>(x.value);
  if constexpr (std::is_unsigned_v<T>) {
    return 0;
  } else {
    const uint64 limit = uint64{0} - static_cast<uint64>(static_cast<int64>(Limits::Min));
    return x.saturated || x.value > limit ? Limits::Min : static_cast<T>(uint64{0} - x.value);
  }
}

// x rounded to the nearest integer, halves away from zero, and clamped to T; NaN gives 0.
template <IntegerElement T>
T Rounded(double x) {
  if (std::isnan(x)) return 0;
  if (std::isinf(x)) return Clamp<T>(x < 0, {0, true});
  return Clamp<T>(x < 0, RoundedProduct(1, x));
}

template <IntegerElement T>
uint64 MagnitudeOf(T i) {
  if constexpr (std::is_signed_v<T>) {
    return i < 0 ? uint64{0} - static_cast<uint64>(static_cast<int64>(i)) : static_cast<uint64>(i);
  } else {
    return i;
  }
}

// The exact product i * d, rounded half away from zero and clamped to T: NaN and zero factors give 0, also
// against an infinity.
template <IntegerElement T>
T Product(T i, double d) {
  if (std::isnan(d) || i == 0 || d == 0) return 0;
  const bool negative = (i < 0) != (d < 0);
  if (std::isinf(d)) return Clamp<T>(negative, {0, true});
  return Clamp<T>(negative, RoundedProduct(MagnitudeOf(i), d));
}

// d compared with i, exactly: -1, 0 or 1, and 2 for a NaN.
template <IntegerElement T>
int Compare(double d, T i) {
  if (std::isnan(d)) return 2;
  const int signOfI = i < 0 ? -1 : i > 0;
  const int signOfD = d < 0 ? -1 : d > 0;
  if (signOfD != signOfI) return signOfD < signOfI ? -1 : 1;
  if (signOfD == 0) return 0;
  int order;  // of the magnitudes
  if (std::isinf(d) || ClearSign(d) >= 0x1p64) {
    order = 1;
  } else {
    const auto [m, e] = Split(d);
    const uint64 whole = e >= 0 ? m << e : (-e >= 64 ? 0 : m >> -e);
    const bool fraction = e < 0 && (-e >= 64 ? m != 0 : (m & ((uint64{1} << -e) - 1)) != 0);
    const uint64 magnitude = MagnitudeOf(i);
    order = whole != magnitude ? (whole < magnitude ? -1 : 1) : fraction;
  }
  return signOfD < 0 ? -order : order;
}

}  // namespace ve::test::wide

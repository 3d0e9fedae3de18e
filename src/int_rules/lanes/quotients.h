// Quotients of integer lanes in floating point, for the lane forms of Rdivide, Rem and Mod: SSE2 has no
// integer division. 8- and 16-bit lanes are widened to int32 and divided in float, four lanes per DIVPS;
// int32 lanes are divided in double, two per DIVPD.
//
// Exact for every b != 0, because |a|, |b| <= 65535 in float and <= 2^31 in double:
// - a and b convert exactly, and q = a / b differs from a / b by at most 2^-24 |a / b| (2^-53 in double). A
//   whole a / b comes out exact; any other lies at least 1 / |b| from every integer, more than that error
//   since |a| < 2^24 (2^53). So trunc(q) and floor(q) are those of a / b, and trunc(q) != q exactly when a /
//   b is not whole.
// - Rdivide: a half-integer a / b gives q and q +- 0.5 exactly; any other lies at least 1 / (2|b|) from every
//   half-integer, and the errors of the division and of adding 0.5 stay below (2|a| + |b|) 2^-24 / |b| (2^-53
//   in double), which is less since 2|a| + |b| < 2^23 (2^52).
// - t * b, f * b and a less them are integers of magnitude at most |a| + |b|, below 2^24 (2^53): exact.
// A lane with b = 0 divides into an infinity or a NaN, whose truncation gives 0x80000000: the lane forms
// replace those lanes by masks. They rely on the floating-point exceptions being masked, the processor's
// default, and neither read nor clear the status flags.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "common/bits.h"
#include "int_rules/lanes/blocks.h"

namespace ve {

// The lane types with lane forms of Rdivide, Rem and Mod: uint32 quotients do not fit the int32 conversions.
template <class T>
concept DivisionLane = NarrowLane<T> && !std::same_as<T, uint32_t>;

// The operands in F, their quotient q rounded once, and q truncated toward zero, back in F.
template <FloatOrDouble F>
struct QuotientLanes {
  Packed<F> a, b, q, truncated;
};

template <FloatOrDouble F>
inline QuotientLanes<F> DivideLanes(Packed<int32_t> a, Packed<int32_t> b) {
  const Packed<F> x = ToFloatingLanes<F>(a), y = ToFloatingLanes<F>(b);
  const Packed<F> q = x / y;
  return {x, y, q, ToFloatingLanes<F>(TruncateToInt32(q))};
}

// a - trunc(a / b) * b.
template <FloatOrDouble F>
inline Packed<int32_t> RemLanesIn(Packed<int32_t> a, Packed<int32_t> b) {
  const QuotientLanes<F> d = DivideLanes<F>(a, b);
  return TruncateToInt32(d.a - d.truncated * d.b);
}

// a - floor(a / b) * b: the truncated quotient less 1 where q < 0 and is not whole.
template <FloatOrDouble F>
inline Packed<int32_t> ModLanesIn(Packed<int32_t> a, Packed<int32_t> b) {
  constexpr F minus_one = constant<F>(0xBF800000, 0xBFF0000000000000);
  const QuotientLanes<F> d = DivideLanes<F>(a, b);
  const Packed<F> belowWhole = Less(d.q, Packed<F>::Broadcast(0)) & NotEqual(d.truncated, d.q);
  const Packed<F> floor = d.truncated + (belowWhole & Packed<F>::Broadcast(minus_one));
  return TruncateToInt32(d.a - floor * d.b);
}

// a / b rounded half away from zero: trunc(q + 0.5) where 0 <= q, trunc(q - 0.5) elsewhere.
template <FloatOrDouble F>
inline Packed<int32_t> RdivideLanesIn(Packed<int32_t> a, Packed<int32_t> b) {
  constexpr F half = constant<F>(0x3F000000, 0x3FE0000000000000);
  constexpr F minus_half = constant<F>(0xBF000000, 0xBFE0000000000000);
  const Packed<F> q = ToFloatingLanes<F>(a) / ToFloatingLanes<F>(b);
  const Packed<F> away = Select(LessEqual(Packed<F>::Broadcast(0), q), Packed<F>::Broadcast(half),
                                Packed<F>::Broadcast(minus_half));
  return TruncateToInt32(q + away);
}

// a / b rounded half up, for a, b >= 0: trunc(q + 0.5).
template <FloatOrDouble F>
inline Packed<int32_t> RdivideUnsignedLanesIn(Packed<int32_t> a, Packed<int32_t> b) {
  constexpr F half = constant<F>(0x3F000000, 0x3FE0000000000000);
  return TruncateToInt32(ToFloatingLanes<F>(a) / ToFloatingLanes<F>(b) + Packed<F>::Broadcast(half));
}

// Four int32 lanes a and b to four int32 lanes, the quotient in float.
inline Packed<int32_t> FloatRemLanes(Packed<int32_t> a, Packed<int32_t> b) { return RemLanesIn<float>(a, b); }
inline Packed<int32_t> FloatModLanes(Packed<int32_t> a, Packed<int32_t> b) { return ModLanesIn<float>(a, b); }
inline Packed<int32_t> FloatRdivideLanes(Packed<int32_t> a, Packed<int32_t> b) {
  return RdivideLanesIn<float>(a, b);
}
inline Packed<int32_t> FloatRdivideUnsignedLanes(Packed<int32_t> a, Packed<int32_t> b) {
  return RdivideUnsignedLanesIn<float>(a, b);
}

// Lanes 0 and 1 of a and b to lanes 0 and 1, the quotient in double; lanes 2 and 3 of the result are 0.
inline Packed<int32_t> DoubleRemLanes(Packed<int32_t> a, Packed<int32_t> b) {
  return RemLanesIn<double>(a, b);
}
inline Packed<int32_t> DoubleModLanes(Packed<int32_t> a, Packed<int32_t> b) {
  return ModLanesIn<double>(a, b);
}
inline Packed<int32_t> DoubleRdivideLanes(Packed<int32_t> a, Packed<int32_t> b) {
  return RdivideLanesIn<double>(a, b);
}

// The lanes of an 8- or 16-bit vector as int32 lanes, by the sign or zero extension of T, in groups of four
// in lane order: four groups for 8 bits, two for 16 bits.
template <SmallLane T>
using Int32Groups = std::array<Packed<int32_t>, 4 / sizeof(T)>;

template <SmallLane T>
inline Int32Groups<T> WidenToInt32(Packed<T> a) {
  const auto widen = [](auto x) {
    if constexpr (std::is_signed_v<T>) {
      return WidenSignedLanes(x);
    } else {
      return WidenUnsignedLanes(x);
    }
  };
  if constexpr (sizeof(T) == 2) {
    const auto words = widen(a);
    return {AsLanes<int32_t>(words.low), AsLanes<int32_t>(words.high)};
  } else {
    const auto halves = widen(a);
    const auto low = widen(halves.low), high = widen(halves.high);
    return {AsLanes<int32_t>(low.low), AsLanes<int32_t>(low.high), AsLanes<int32_t>(high.low),
            AsLanes<int32_t>(high.high)};
  }
}

// The groups narrowed back in lane order. int8: PACKSSDW, then PACKSSWB; uint8: PACKSSDW, then PACKUSWB;
// int16: PACKSSDW; uint16: TruncatingPackLanes, since quotients up to 65535 would saturate in PACKSSDW. The
// saturation changes only MIN / -1 of int8 and int16 (128 and 32768), into the rule's MAX.
template <SmallLane T>
inline Packed<T> NarrowFromInt32(const Int32Groups<T>& r) {
  if constexpr (std::same_as<T, int8_t>) {
    return SaturatingNarrow(SaturatingNarrow(r[0], r[1]), SaturatingNarrow(r[2], r[3]));
  } else if constexpr (std::same_as<T, uint8_t>) {
    return SaturatingNarrowUnsigned(SaturatingNarrow(r[0], r[1]), SaturatingNarrow(r[2], r[3]));
  } else if constexpr (std::same_as<T, int16_t>) {
    return SaturatingNarrow(r[0], r[1]);
  } else {
    return TruncatingPackLanes(r[0], r[1]);
  }
}

// block applied to the lanes of a and b as int32 lanes, and the results put back in lane order: 8 and 16 bits
// one float block per group of four; int32 one double block on lanes 0 and 1 and one on lanes 2 and 3, moved
// down by an 8-byte shift.
template <auto block, DivisionLane T>
inline Packed<T> InQuotientLanes(Packed<T> a, Packed<T> b) {
  if constexpr (sizeof(T) == 4) {
    const auto x = AsLanes<int32_t>(a), y = AsLanes<int32_t>(b);
    return JoinLowHalves(block(x, y), block(UpperHalf(x), UpperHalf(y)));
  } else {
    const Int32Groups<T> x = WidenToInt32(a), y = WidenToInt32(b);
    return [&]<size_t... g>(std::index_sequence<g...>) {
      return NarrowFromInt32<T>(Int32Groups<T>{block(x[g], y[g])...});
    }
    (std::make_index_sequence<std::tuple_size_v<Int32Groups<T>>>());
  }
}

}  // namespace ve

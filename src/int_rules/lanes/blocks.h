// The building blocks of the integer lane forms: unsigned compares, widening to lanes of twice the width,
// the saturating 16-bit product, and the packs that narrow lanes back.
//
// Every block is a pure function of its vectors, and lane i of a result depends only on lane i of the
// operands (on the lanes it is widened from or narrowed into). No block branches on lane values.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "common/packed.h"
#include "int_rules/limits.h"

namespace ve {

// The lane types that have a lane form of some rule.
template <class T>
concept NarrowLane = std::same_as<T, int8_t> || std::same_as<T, uint8_t> || std::same_as<T, int16_t> ||
    std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t>;

template <class T>
concept SmallLane = NarrowLane<T> && sizeof(T) <= 2;

template <class T>
concept WordLane = std::same_as<T, int16_t> || std::same_as<T, uint16_t>;

// The unsigned types whose compares SSE2 lacks, and that have no PMAXU/PMINU of their own.
template <class T>
concept UnsignedWideLane = std::same_as<T, uint16_t> || std::same_as<T, uint32_t>;

template <NarrowLane T>
inline Packed<T> Ones() {
  return Packed<T>::Broadcast(1);
}

template <NarrowLane T>
inline Packed<T> Zeros() {
  return Packed<T>::Broadcast(0);
}

// a > b as unsigned numbers. SSE2 compares only signed: flipping the top bit of both operands maps the
// unsigned order onto the signed one.
template <UnsignedWideLane T>
inline Packed<T> UnsignedGreaterLanes(Packed<T> a, Packed<T> b) {
  using Signed = std::make_signed_t<T>;
  const auto flip = Packed<Signed>::Broadcast(IntegerLimits<Signed>::Min);
  return AsLanes<T>(Greater(AsLanes<Signed>(a) ^ flip, AsLanes<Signed>(b) ^ flip));
}

// a < b as unsigned numbers, by the same flip.
template <UnsignedWideLane T>
inline Packed<T> UnsignedLessLanes(Packed<T> a, Packed<T> b) {
  return UnsignedGreaterLanes(b, a);
}

// Lanes 0 to L/2 - 1 and lanes L/2 to L - 1 of a vector, each in a lane of twice the width.
template <class Wide>
struct WideHalves {
  Packed<Wide> low, high;
};

// Sign extension, int8 to int16 and int16 to int32: each lane is interleaved with its sign mask (0 > a).
template <class T>
requires(std::same_as<T, int8_t> ||
         std::same_as<T, int16_t>) inline WideHalves<Wider<T>> WidenSignedLanes(Packed<T> a) {
  const Packed<T> sign = Greater(Zeros<T>(), a);
  return {AsLanes<Wider<T>>(InterleaveLow(a, sign)), AsLanes<Wider<T>>(InterleaveHigh(a, sign))};
}

// Zero extension, uint8 to uint16 and uint16 to uint32: each lane is interleaved with zero.
template <class T>
requires(std::same_as<T, uint8_t> ||
         std::same_as<T, uint16_t>) inline WideHalves<Wider<T>> WidenUnsignedLanes(Packed<T> a) {
  return {AsLanes<Wider<T>>(InterleaveLow(a, Zeros<T>())), AsLanes<Wider<T>>(InterleaveHigh(a, Zeros<T>()))};
}

// The 16-bit product clamped to T.
// int16: lo (PMULLW) and hi (PMULHW) side by side are the exact 32-bit products, and PACKSSDW clamps them.
// uint16: lo where hi (PMULHUW) is 0; otherwise the product is above 65535, and the lane all ones.
template <WordLane T>
inline Packed<T> SaturatingMulLanes(Packed<T> a, Packed<T> b) {
  const Packed<T> low = MultiplyLow(a, b), high = MultiplyHigh(a, b);
  if constexpr (std::is_signed_v<T>) {
    return SaturatingNarrow(AsLanes<int32_t>(InterleaveLow(low, high)),
                            AsLanes<int32_t>(InterleaveHigh(low, high)));
  } else {
    return low | ~Equal(high, Zeros<T>());
  }
}

// Unsigned 16-bit lanes to uint8 lanes, those above 255 giving 255; the lanes of first come first.
// PACKUSWB reads its lanes as signed, so that 32768 and more would give 0: lanes above 255 first become
// 0x7fff (the mask of v > 255 ORed into v, then the top bit cleared), which it turns into 255.
inline Packed<uint8_t> SaturatingPackUnsignedLanes(Packed<uint16_t> first, Packed<uint16_t> second) {
  const auto bound = Packed<uint16_t>::Broadcast(IntegerLimits<uint8_t>::Max);
  const auto keepBelowTopBit = Packed<uint16_t>::Broadcast(IntegerLimits<int16_t>::Max);
  const auto clamp = [&](Packed<uint16_t> v) {
    return AsLanes<int16_t>((v | UnsignedGreaterLanes(v, bound)) & keepBelowTopBit);
  };
  return SaturatingNarrowUnsigned(clamp(first), clamp(second));
}

// The low 16 bits of every 32-bit lane, those of first first. For 16-bit results up to 65535, which PACKSSDW
// would clamp at 32767: the word shuffles 0, 2, 1, 3 in each 64-bit half and the dword shuffle 0, 2, 1, 3
// (PSHUFLW, PSHUFHW, PSHUFD with the order code 0xD8) collect the low halves in the low 64 bits, and
// PUNPCKLQDQ joins the two vectors' collections.
inline Packed<uint16_t> TruncatingPackLanes(Packed<int32_t> first, Packed<int32_t> second) {
  const auto collect = [](Packed<int32_t> v) {
    constexpr int order = 0xD8;  // 0, 2, 1, 3
    return Packed<uint16_t>{
        _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_shufflelo_epi16(v.v, order), order), order)};
  };
  return JoinLowHalves(collect(first), collect(second));
}

}  // namespace ve

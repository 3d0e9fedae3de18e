// One SSE2 register of lanes of one element type. Every operator applies the scalar operator to each lane;
// the integer operations say how they treat a result outside the lane type (wrapping or saturating).
//
// LaneTraits<T> names the register of a lane type, its number of lanes and the instruction of each operation;
// Packed<T> is written once on top of them and offers the operations that the traits of T name.
#pragma once

#include <emmintrin.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ve {

inline bool IsAligned16(const void* p) { return reinterpret_cast<uintptr_t>(p) % 16 == 0; }
inline bool IsAligned16(const void* p, const void* q) { return IsAligned16(p) && IsAligned16(q); }

// Load and Store need 16-byte aligned addresses, LoadUnaligned and StoreUnaligned take any address.
// Comparisons give a mask: all ones in the lanes where they hold. AndNot(mask, b) keeps b in the lanes
// outside the mask.
template <class T>
struct LaneTraits;

template <>
struct LaneTraits<float> {
  using Register = __m128;
  static constexpr size_t Lanes = 4;

  static Register Load(const float* p) { return _mm_load_ps(p); }
  static Register Broadcast(float x) { return _mm_set1_ps(x); }
  static void Store(float* p, Register v) { _mm_store_ps(p, v); }
  static Register LoadUnaligned(const float* p) { return _mm_loadu_ps(p); }
  static void StoreUnaligned(float* p, Register v) { _mm_storeu_ps(p, v); }

  static Register Add(Register a, Register b) { return _mm_add_ps(a, b); }
  static Register Subtract(Register a, Register b) { return _mm_sub_ps(a, b); }
  static Register Multiply(Register a, Register b) { return _mm_mul_ps(a, b); }
  static Register Divide(Register a, Register b) { return _mm_div_ps(a, b); }

  static Register And(Register a, Register b) { return _mm_and_ps(a, b); }
  static Register AndNot(Register mask, Register b) { return _mm_andnot_ps(mask, b); }
  static Register Or(Register a, Register b) { return _mm_or_ps(a, b); }
  static Register Xor(Register a, Register b) { return _mm_xor_ps(a, b); }

  static Register Equal(Register a, Register b) { return _mm_cmpeq_ps(a, b); }
  static Register Less(Register a, Register b) { return _mm_cmplt_ps(a, b); }
  static Register LessEqual(Register a, Register b) { return _mm_cmple_ps(a, b); }
  static Register NotEqual(Register a, Register b) { return _mm_cmpneq_ps(a, b); }  // true for a NaN
  static Register Unordered(Register a, Register b) { return _mm_cmpunord_ps(a, b); }
};

template <>
struct LaneTraits<double> {
  using Register = __m128d;
  static constexpr size_t Lanes = 2;

  static Register Load(const double* p) { return _mm_load_pd(p); }
  static Register Broadcast(double x) { return _mm_set1_pd(x); }
  static void Store(double* p, Register v) { _mm_store_pd(p, v); }
  static Register LoadUnaligned(const double* p) { return _mm_loadu_pd(p); }
  static void StoreUnaligned(double* p, Register v) { _mm_storeu_pd(p, v); }

  // Two neighbouring elements of a mixed-precision form, at any address: floats are widened on the way in
  // and rounded on the way out.
  static Register LoadPair(const double* p) { return _mm_loadu_pd(p); }
  static Register LoadPair(const float* p) { return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadu_si64(p))); }
  static void StorePair(float* p, Register v) { _mm_storeu_si64(p, _mm_castps_si128(_mm_cvtpd_ps(v))); }

  static Register Add(Register a, Register b) { return _mm_add_pd(a, b); }
  static Register Subtract(Register a, Register b) { return _mm_sub_pd(a, b); }
  static Register Multiply(Register a, Register b) { return _mm_mul_pd(a, b); }
  static Register Divide(Register a, Register b) { return _mm_div_pd(a, b); }

  static Register And(Register a, Register b) { return _mm_and_pd(a, b); }
  static Register AndNot(Register mask, Register b) { return _mm_andnot_pd(mask, b); }
  static Register Or(Register a, Register b) { return _mm_or_pd(a, b); }
  static Register Xor(Register a, Register b) { return _mm_xor_pd(a, b); }

  static Register Equal(Register a, Register b) { return _mm_cmpeq_pd(a, b); }
  static Register Less(Register a, Register b) { return _mm_cmplt_pd(a, b); }
  static Register LessEqual(Register a, Register b) { return _mm_cmple_pd(a, b); }
  static Register NotEqual(Register a, Register b) { return _mm_cmpneq_pd(a, b); }  // true for a NaN
  static Register Unordered(Register a, Register b) { return _mm_cmpunord_pd(a, b); }
};

// The eight integer element types, 8 to 64 bits, signed and unsigned.
template <class T>
concept IntegerLane = std::integral<T> && !std::same_as<T, bool>;

// One register type serves every integer width; the width shows in the instructions that need it.
template <IntegerLane T>
struct LaneTraits<T> {
  using Register = __m128i;
  static constexpr size_t Lanes = sizeof(Register) / sizeof(T);

  static Register Load(const T* p) { return _mm_load_si128(reinterpret_cast<const Register*>(p)); }
  static void Store(T* p, Register v) { _mm_store_si128(reinterpret_cast<Register*>(p), v); }
  static Register LoadUnaligned(const T* p) { return _mm_loadu_si128(reinterpret_cast<const Register*>(p)); }
  static void StoreUnaligned(T* p, Register v) { _mm_storeu_si128(reinterpret_cast<Register*>(p), v); }
  static Register Broadcast(T x) {
    if constexpr (sizeof(T) == 1) {
      return _mm_set1_epi8(static_cast<char>(x));
    } else if constexpr (sizeof(T) == 2) {
      return _mm_set1_epi16(static_cast<short>(x));
    } else if constexpr (sizeof(T) == 4) {
      return _mm_set1_epi32(static_cast<int>(x));
    } else {
      static_assert(sizeof(T) == 8);
      return _mm_set1_epi64x(static_cast<long long>(x));
    }
  }

  static Register And(Register a, Register b) { return _mm_and_si128(a, b); }
  static Register AndNot(Register mask, Register b) { return _mm_andnot_si128(mask, b); }
  static Register Or(Register a, Register b) { return _mm_or_si128(a, b); }
  static Register Xor(Register a, Register b) { return _mm_xor_si128(a, b); }

  // The low bits of the exact sum or difference.
  static Register WrappingAdd(Register a, Register b) {
    if constexpr (sizeof(T) == 1) return _mm_add_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_add_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_add_epi32(a, b);
    if constexpr (sizeof(T) == 8) return _mm_add_epi64(a, b);
  }
  static Register WrappingSubtract(Register a, Register b) {
    if constexpr (sizeof(T) == 1) return _mm_sub_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_sub_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_sub_epi32(a, b);
    if constexpr (sizeof(T) == 8) return _mm_sub_epi64(a, b);
  }

  // The exact sum or difference clamped to T. SSE2 saturates 8- and 16-bit lanes only.
  static Register SaturatingAdd(Register a, Register b) requires(sizeof(T) <= 2) {
    if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? _mm_adds_epi8(a, b) : _mm_adds_epu8(a, b);
    if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? _mm_adds_epi16(a, b) : _mm_adds_epu16(a, b);
  }
  static Register SaturatingSubtract(Register a, Register b) requires(sizeof(T) <= 2) {
    if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? _mm_subs_epi8(a, b) : _mm_subs_epu8(a, b);
    if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? _mm_subs_epi16(a, b) : _mm_subs_epu16(a, b);
  }

  // SSE2 compares lanes of up to 32 bits, and orders them as signed numbers only.
  static Register Equal(Register a, Register b) requires(sizeof(T) <= 4) {
    if constexpr (sizeof(T) == 1) return _mm_cmpeq_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_cmpeq_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_cmpeq_epi32(a, b);
  }
  static Register Greater(Register a, Register b) requires(std::is_signed_v<T> && sizeof(T) <= 4) {
    if constexpr (sizeof(T) == 1) return _mm_cmpgt_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_cmpgt_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_cmpgt_epi32(a, b);
  }

  // SSE2 has these for unsigned bytes and signed words only.
  static Register Max(Register a, Register b) requires(std::same_as<T, uint8_t> || std::same_as<T, int16_t>) {
    if constexpr (sizeof(T) == 1) return _mm_max_epu8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_max_epi16(a, b);
  }
  static Register Min(Register a, Register b) requires(std::same_as<T, uint8_t> || std::same_as<T, int16_t>) {
    if constexpr (sizeof(T) == 1) return _mm_min_epu8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_min_epi16(a, b);
  }

  // The low and the high 16 bits of the 32-bit product of 16-bit lanes, the high ones signed or unsigned as
  // T.
  static Register MultiplyLow(Register a, Register b) requires(sizeof(T) == 2) {
    return _mm_mullo_epi16(a, b);
  }
  static Register MultiplyHigh(Register a, Register b) requires(sizeof(T) == 2) {
    return std::is_signed_v<T> ? _mm_mulhi_epi16(a, b) : _mm_mulhi_epu16(a, b);
  }

  // Zeros come in at the bottom. SSE2 shifts lanes of 16 bits and more.
  static Register ShiftLeft(Register a, int bits) requires(sizeof(T) >= 2) {
    if constexpr (sizeof(T) == 2) return _mm_slli_epi16(a, bits);
    if constexpr (sizeof(T) == 4) return _mm_slli_epi32(a, bits);
    if constexpr (sizeof(T) == 8) return _mm_slli_epi64(a, bits);
  }

  // Zeros come in at the top. SSE2 shifts lanes of 16 bits and more.
  static Register ShiftRightLogical(Register a, int bits) requires(sizeof(T) >= 2) {
    if constexpr (sizeof(T) == 2) return _mm_srli_epi16(a, bits);
    if constexpr (sizeof(T) == 4) return _mm_srli_epi32(a, bits);
    if constexpr (sizeof(T) == 8) return _mm_srli_epi64(a, bits);
  }

  // The lanes of the low (or high) halves of a and b in turn, a's first: each pair is one lane of twice the
  // width, with a's lane in its low bits.
  static Register InterleaveLow(Register a, Register b) {
    if constexpr (sizeof(T) == 1) return _mm_unpacklo_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_unpacklo_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_unpacklo_epi32(a, b);
    if constexpr (sizeof(T) == 8) return _mm_unpacklo_epi64(a, b);
  }
  static Register InterleaveHigh(Register a, Register b) {
    if constexpr (sizeof(T) == 1) return _mm_unpackhi_epi8(a, b);
    if constexpr (sizeof(T) == 2) return _mm_unpackhi_epi16(a, b);
    if constexpr (sizeof(T) == 4) return _mm_unpackhi_epi32(a, b);
    if constexpr (sizeof(T) == 8) return _mm_unpackhi_epi64(a, b);
  }
};

// The groups of operations that a lane type may have beyond load, store, broadcast and the bitwise ones.
template <class Traits>
concept ArithmeticLanes = requires(typename Traits::Register r) {
  Traits::Add(r, r);
  Traits::Subtract(r, r);
  Traits::Multiply(r, r);
  Traits::Divide(r, r);
};

template <class Traits>
concept OrderedLanes = requires(typename Traits::Register r) {
  Traits::Less(r, r);
  Traits::LessEqual(r, r);
  Traits::NotEqual(r, r);
  Traits::Unordered(r, r);
};

template <class Traits>
concept IntegerLanes = requires(typename Traits::Register r) {
  Traits::WrappingAdd(r, r);
  Traits::InterleaveLow(r, r);
};

template <class T>
struct Packed {
  using Traits = LaneTraits<T>;
  static constexpr size_t Lanes = Traits::Lanes;

  typename Traits::Register v;

  static Packed Load(const T* p) { return {Traits::Load(p)}; }
  static Packed Broadcast(T x) { return {Traits::Broadcast(x)}; }
  void Store(T* p) const { Traits::Store(p, v); }
  static Packed LoadUnaligned(const T* p) { return {Traits::LoadUnaligned(p)}; }
  void StoreUnaligned(T* p) const { Traits::StoreUnaligned(p, v); }

  static Packed LoadPair(const auto* p) requires std::same_as<T, double> { return {Traits::LoadPair(p)}; }
  void StorePair(float* p) const requires std::same_as<T, double> { Traits::StorePair(p, v); }

  friend Packed operator+(Packed a, Packed b) requires ArithmeticLanes<Traits> {
    return {Traits::Add(a.v, b.v)};
  }
  friend Packed operator-(Packed a, Packed b) requires ArithmeticLanes<Traits> {
    return {Traits::Subtract(a.v, b.v)};
  }
  friend Packed operator*(Packed a, Packed b) requires ArithmeticLanes<Traits> {
    return {Traits::Multiply(a.v, b.v)};
  }
  friend Packed operator/(Packed a, Packed b) requires ArithmeticLanes<Traits> {
    return {Traits::Divide(a.v, b.v)};
  }

  friend Packed operator&(Packed a, Packed b) { return {Traits::And(a.v, b.v)}; }
  friend Packed operator|(Packed a, Packed b) { return {Traits::Or(a.v, b.v)}; }
  friend Packed operator^(Packed a, Packed b) { return {Traits::Xor(a.v, b.v)}; }
  // a in the lanes of the mask, b in the others.
  friend Packed Select(Packed mask, Packed a, Packed b) {
    return {Traits::Or(Traits::And(mask.v, a.v), Traits::AndNot(mask.v, b.v))};
  }

  // The sign bit cleared or inverted, every other bit kept: NaNs too.
  friend Packed ClearSign(Packed a) requires std::floating_point<T> {
    return {Traits::AndNot(Traits::Broadcast(T{-0.0}), a.v)};
  }
  friend Packed FlipSign(Packed a) requires std::floating_point<T> {
    return {Traits::Xor(Traits::Broadcast(T{-0.0}), a.v)};
  }

  // b in the lanes outside the mask, 0 in the others.
  friend Packed AndNot(Packed mask, Packed b) { return {Traits::AndNot(mask.v, b.v)}; }

  friend Packed Less(Packed a, Packed b) requires OrderedLanes<Traits> { return {Traits::Less(a.v, b.v)}; }
  friend Packed LessEqual(Packed a, Packed b) requires OrderedLanes<Traits> {
    return {Traits::LessEqual(a.v, b.v)};
  }
  friend Packed NotEqual(Packed a, Packed b) requires OrderedLanes<Traits> {
    return {Traits::NotEqual(a.v, b.v)};
  }
  friend Packed NaNLanes(Packed a) requires OrderedLanes<Traits> { return {Traits::Unordered(a.v, a.v)}; }

  // Integer lanes. The operations that SSE2 offers for some widths only exist for those.
  friend Packed operator~(Packed a) requires IntegerLanes<Traits> {
    return a ^ Broadcast(static_cast<T>(~T{0}));
  }
  friend Packed WrappingAdd(Packed a, Packed b) requires IntegerLanes<Traits> {
    return {Traits::WrappingAdd(a.v, b.v)};
  }
  friend Packed WrappingSubtract(Packed a, Packed b) requires IntegerLanes<Traits> {
    return {Traits::WrappingSubtract(a.v, b.v)};
  }
  friend Packed SaturatingAdd(Packed a, Packed b) requires requires { Traits::SaturatingAdd(a.v, b.v); }
  { return {Traits::SaturatingAdd(a.v, b.v)}; }
  friend Packed SaturatingSubtract(Packed a, Packed b) requires requires {
    Traits::SaturatingSubtract(a.v, b.v);
  }
  { return {Traits::SaturatingSubtract(a.v, b.v)}; }
  friend Packed Equal(Packed a, Packed b) requires requires { Traits::Equal(a.v, b.v); }
  { return {Traits::Equal(a.v, b.v)}; }
  friend Packed Greater(Packed a, Packed b) requires requires { Traits::Greater(a.v, b.v); }
  { return {Traits::Greater(a.v, b.v)}; }
  friend Packed Max(Packed a, Packed b) requires requires { Traits::Max(a.v, b.v); }
  { return {Traits::Max(a.v, b.v)}; }
  friend Packed Min(Packed a, Packed b) requires requires { Traits::Min(a.v, b.v); }
  { return {Traits::Min(a.v, b.v)}; }
  friend Packed MultiplyLow(Packed a, Packed b) requires requires { Traits::MultiplyLow(a.v, b.v); }
  { return {Traits::MultiplyLow(a.v, b.v)}; }
  friend Packed MultiplyHigh(Packed a, Packed b) requires requires { Traits::MultiplyHigh(a.v, b.v); }
  { return {Traits::MultiplyHigh(a.v, b.v)}; }
  friend Packed ShiftLeft(Packed a, int bits) requires requires { Traits::ShiftLeft(a.v, bits); }
  { return {Traits::ShiftLeft(a.v, bits)}; }
  friend Packed ShiftRightLogical(Packed a, int bits) requires requires {
    Traits::ShiftRightLogical(a.v, bits);
  }
  { return {Traits::ShiftRightLogical(a.v, bits)}; }
  friend Packed InterleaveLow(Packed a, Packed b) requires IntegerLanes<Traits> {
    return {Traits::InterleaveLow(a.v, b.v)};
  }
  friend Packed InterleaveHigh(Packed a, Packed b) requires IntegerLanes<Traits> {
    return {Traits::InterleaveHigh(a.v, b.v)};
  }
};

// The 128 bits of a register as integer lanes, and back as lanes of U.
inline __m128i RegisterBits(__m128i v) { return v; }
inline __m128i RegisterBits(__m128 v) { return _mm_castps_si128(v); }
inline __m128i RegisterBits(__m128d v) { return _mm_castpd_si128(v); }

template <class U>
inline auto FromRegisterBits(__m128i v) {
  if constexpr (std::same_as<U, float>) {
    return _mm_castsi128_ps(v);
  } else if constexpr (std::same_as<U, double>) {
    return _mm_castsi128_pd(v);
  } else {
    return v;
  }
}

// The same 128 bits as lanes of another type.
template <class U, class T>
inline Packed<U> AsLanes(Packed<T> x) {
  return {FromRegisterBits<U>(RegisterBits(x.v))};
}

// Whether a mask has any lane set, or every lane.
template <class T>
inline bool AnyLane(Packed<T> mask) {
  return _mm_movemask_epi8(AsLanes<uint8_t>(mask).v) != 0;
}
template <class T>
inline bool AllLanes(Packed<T> mask) {
  return _mm_movemask_epi8(AsLanes<uint8_t>(mask).v) == 0xFFFF;
}

// The high words of the two double lanes in int32 lanes 0 and 1, and again in lanes 2 and 3.
inline Packed<int32_t> HighWords(Packed<double> x) {
  return {_mm_shuffle_epi32(_mm_castpd_si128(x.v), _MM_SHUFFLE(3, 1, 3, 1))};
}

// The high words of the lanes of a in int32 lanes 0 and 1, those of b in lanes 2 and 3.
inline Packed<int32_t> HighWords(Packed<double> a, Packed<double> b) {
  return {_mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(a.v), _mm_castpd_ps(b.v), _MM_SHUFFLE(3, 1, 3, 1)))};
}

// int32 lanes 2 and 3 of x in lanes 0 and 1, and again in lanes 2 and 3.
inline Packed<int32_t> UpperPair(Packed<int32_t> x) {
  return {_mm_shuffle_epi32(x.v, _MM_SHUFFLE(3, 2, 3, 2))};
}

// Each lane of x through a function of one element: a vector rule's way to the element rule for the lanes
// it does not cover. Out of line, so that the loops that seldom come here keep their main path's registers.
template <class T, class F>
[[gnu::noinline]] inline Packed<T> ApplyToEachLane(Packed<T> x, F f) {
  alignas(16) T lanes[Packed<T>::Lanes];
  x.Store(lanes);
  for (T& lane : lanes) lane = f(lane);
  return Packed<T>::Load(lanes);
}

// Horner's scheme of scalar/conventions.h on lanes, in the same order:
// c[First] + x * (c[First + Step] + x * (...)).
template <size_t First = 0, size_t Step = 1, class T, size_t Count>
inline Packed<T> Horner(Packed<T> x, const std::array<T, Count>& c) {
  if constexpr (First + Step >= Count) {
    return Packed<T>::Broadcast(c[First]);
  } else {
    return Packed<T>::Broadcast(c[First]) + x * Horner<First + Step, Step>(x, c);
  }
}

// The upper eight bytes moved down, zeros above them.
template <IntegerLane T>
inline Packed<T> UpperHalf(Packed<T> x) {
  return {_mm_srli_si128(x.v, 8)};
}

// The lower eight bytes of low, then the lower eight bytes of high.
template <IntegerLane T>
inline Packed<T> JoinLowHalves(Packed<T> low, Packed<T> high) {
  return {_mm_unpacklo_epi64(low.v, high.v)};
}

// Two vectors of signed lanes as one vector of lanes half as wide, each value clamped to the narrower type,
// the lanes of first before those of second.
inline Packed<int8_t> SaturatingNarrow(Packed<int16_t> first, Packed<int16_t> second) {
  return {_mm_packs_epi16(first.v, second.v)};
}
inline Packed<int16_t> SaturatingNarrow(Packed<int32_t> first, Packed<int32_t> second) {
  return {_mm_packs_epi32(first.v, second.v)};
}
// Signed 16-bit lanes clamped to [0, 255].
inline Packed<uint8_t> SaturatingNarrowUnsigned(Packed<int16_t> first, Packed<int16_t> second) {
  return {_mm_packus_epi16(first.v, second.v)};
}

// Exact below 2^24 in magnitude.
inline Packed<float> ConvertToFloat(Packed<int32_t> x) { return {_mm_cvtepi32_ps(x.v)}; }
// Lanes 0 and 1, exactly.
inline Packed<double> ConvertLowPairToDouble(Packed<int32_t> x) { return {_mm_cvtepi32_pd(x.v)}; }
// int32 lanes as T: all four as floats, exact below 2^24 in magnitude; lanes 0 and 1 as doubles, exact.
template <class T>
inline Packed<T> ToFloatingLanes(
    Packed<int32_t> x) requires std::same_as<T, float> || std::same_as<T, double> {
  if constexpr (std::same_as<T, float>) {
    return ConvertToFloat(x);
  } else {
    return ConvertLowPairToDouble(x);
  }
}
// Toward zero. A NaN, or a lane outside the range of int32, gives 0x80000000.
inline Packed<int32_t> TruncateToInt32(Packed<float> x) { return {_mm_cvttps_epi32(x.v)}; }
// Into lanes 0 and 1, lanes 2 and 3 zero. A NaN, or a lane outside the range of int32, gives 0x80000000.
inline Packed<int32_t> TruncateToInt32(Packed<double> x) { return {_mm_cvttpd_epi32(x.v)}; }

}  // namespace ve

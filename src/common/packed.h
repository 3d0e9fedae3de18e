// One SSE2 register of lanes of one element type. Every operator applies the scalar operator to each lane.
//
// LaneTraits<T> names the register of a lane type, its number of lanes and the instruction of each operation;
// Packed<T> is written once on top of them and offers the operations that the traits of T name.
#pragma once

#include <emmintrin.h>

#include <concepts>
#include <cstddef>
#include <cstdint>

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

  static Register Less(Register a, Register b) { return _mm_cmplt_ps(a, b); }
  static Register LessEqual(Register a, Register b) { return _mm_cmple_ps(a, b); }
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

  static Register Less(Register a, Register b) { return _mm_cmplt_pd(a, b); }
  static Register LessEqual(Register a, Register b) { return _mm_cmple_pd(a, b); }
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
  Traits::Unordered(r, r);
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

  friend Packed Less(Packed a, Packed b) requires OrderedLanes<Traits> { return {Traits::Less(a.v, b.v)}; }
  friend Packed LessEqual(Packed a, Packed b) requires OrderedLanes<Traits> {
    return {Traits::LessEqual(a.v, b.v)};
  }
  friend Packed NaNLanes(Packed a) requires OrderedLanes<Traits> { return {Traits::Unordered(a.v, a.v)}; }
};

}  // namespace ve

// One SSE2 register of floats or doubles. Every operator applies the scalar operator to each lane.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace ve {

inline bool IsAligned16(const void* p) { return reinterpret_cast<uintptr_t>(p) % 16 == 0; }
inline bool IsAligned16(const void* p, const void* q) { return IsAligned16(p) && IsAligned16(q); }

// Load and Store need 16-byte aligned addresses. Comparisons give a mask: all ones in the lanes where they
// hold. Select takes a in the lanes of the mask and b in the others.
template <class T>
struct Packed;

template <>
struct Packed<float> {
  static constexpr size_t Lanes = 4;
  __m128 v;

  static Packed Load(const float* p) { return {_mm_load_ps(p)}; }
  static Packed Broadcast(float x) { return {_mm_set1_ps(x)}; }
  void Store(float* p) const { _mm_store_ps(p, v); }

  friend Packed operator+(Packed a, Packed b) { return {_mm_add_ps(a.v, b.v)}; }
  friend Packed operator-(Packed a, Packed b) { return {_mm_sub_ps(a.v, b.v)}; }
  friend Packed operator*(Packed a, Packed b) { return {_mm_mul_ps(a.v, b.v)}; }
  friend Packed operator/(Packed a, Packed b) { return {_mm_div_ps(a.v, b.v)}; }
  friend Packed operator|(Packed a, Packed b) { return {_mm_or_ps(a.v, b.v)}; }
  friend Packed LessEqual(Packed a, Packed b) { return {_mm_cmple_ps(a.v, b.v)}; }
  friend Packed NaNLanes(Packed a) { return {_mm_cmpunord_ps(a.v, a.v)}; }
  friend Packed Select(Packed mask, Packed a, Packed b) {
    return {_mm_or_ps(_mm_and_ps(mask.v, a.v), _mm_andnot_ps(mask.v, b.v))};
  }
};

template <>
struct Packed<double> {
  static constexpr size_t Lanes = 2;
  __m128d v;

  static Packed Load(const double* p) { return {_mm_load_pd(p)}; }
  static Packed Broadcast(double x) { return {_mm_set1_pd(x)}; }
  void Store(double* p) const { _mm_store_pd(p, v); }

  // Two neighbouring elements of a mixed-precision form, at any address: floats are widened on the way in
  // and rounded on the way out.
  static Packed LoadPair(const double* p) { return {_mm_loadu_pd(p)}; }
  static Packed LoadPair(const float* p) { return {_mm_cvtps_pd(_mm_castsi128_ps(_mm_loadu_si64(p)))}; }
  void StorePair(float* p) const { _mm_storeu_si64(p, _mm_castps_si128(_mm_cvtpd_ps(v))); }

  friend Packed operator+(Packed a, Packed b) { return {_mm_add_pd(a.v, b.v)}; }
  friend Packed operator-(Packed a, Packed b) { return {_mm_sub_pd(a.v, b.v)}; }
  friend Packed operator*(Packed a, Packed b) { return {_mm_mul_pd(a.v, b.v)}; }
  friend Packed operator/(Packed a, Packed b) { return {_mm_div_pd(a.v, b.v)}; }
  friend Packed operator|(Packed a, Packed b) { return {_mm_or_pd(a.v, b.v)}; }
  friend Packed LessEqual(Packed a, Packed b) { return {_mm_cmple_pd(a.v, b.v)}; }
  friend Packed NaNLanes(Packed a) { return {_mm_cmpunord_pd(a.v, a.v)}; }
  friend Packed Select(Packed mask, Packed a, Packed b) {
    return {_mm_or_pd(_mm_and_pd(mask.v, a.v), _mm_andnot_pd(mask.v, b.v))};
  }
};

}  // namespace ve

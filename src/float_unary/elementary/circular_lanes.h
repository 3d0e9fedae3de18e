// SinKernel and CosKernel on the lanes of a vector: the same operations in the same order, with the same
// constants, so that every lane gets the kernel's bits. The lanes cover |x| up to the bound of the medium
// reduction: no reduction below pi/4, else one subtraction of n * pi/2 in two parts, then the core of the
// quadrant. A vector with a lane outside that bound (NaN and infinities too), or with a lane whose first
// subtraction cancels so far that the kernel may take pi/2 in three parts, goes to the kernel lane by lane.
#pragma once

#include <array>
#include <cstddef>

#include "common/packed.h"
#include "float_unary/elementary/lane_constants.h"
#include "float_unary/elementary/word_lanes.h"
#include "scalar/circular.h"
#include "scalar/circular_cores.h"
#include "scalar/rem_pio2_steps.h"

namespace ve {

// HighPart on every lane: the low 12 (float) or 32 (double) bits cleared.
template <class T>
inline Packed<T> HighPartLanes(Packed<T> x) {
  constexpr int dropped_bits = by_type<T>(12, 32);
  return x & AsLanes<T>(Splat<Bits<T>{~Bits<T>{0} << dropped_bits}>());
}

// CircularLanes on each vector of a group: for one vector the kernel on each lane.
template <class T, int32_t Offset, size_t N, class Kernel>
inline std::array<Packed<T>, N> CircularOfEachVector(const std::array<Packed<T>, N>& x, Kernel kernel);

// With x = n * pi/2 + hi + lo on every lane, sin(q * pi/2 + hi + lo) for q = n + Offset: Offset 0 gives the
// sine of x, 1 its cosine, on N vectors, one step on every vector before the next, so that their chains of
// operations overlap. One test of all N vectors for each way off the main path; a group with a vector off it
// goes on vector by vector, and kernel takes the vectors the lanes do not cover.
template <class T, int32_t Offset, size_t N, class Kernel>
inline std::array<Packed<T>, N> CircularLanes(const std::array<Packed<T>, N>& x, Kernel kernel) {
  using V = Packed<T>;
  using W = Packed<int32_t>;
  std::array<V, N> magnitude;
  for (size_t i = 0; i < N; ++i) magnitude[i] = ClearSign(x[i]);
  V inRange = Less(magnitude[0], Splat<LeastOfHighWord<T>(medium_reduction_word<T> + 1)>());
  for (size_t i = 1; i < N; ++i)
    inRange = inRange & Less(magnitude[i], Splat<LeastOfHighWord<T>(medium_reduction_word<T> + 1)>());
  if (!AllLanes(inRange)) return CircularOfEachVector<T, Offset>(x, kernel);

  // n: 0 up to pi/4, +-1 up to 3 pi/4, then x * 2/pi rounded half away from zero. The kernel reduces |x| and
  // negates n and both parts for a negative x; rounding to nearest is symmetric, so reducing x by the signed
  // n gives the same bits. Below pi/4 the parts come out as x and +0, what the kernel's cores take there.
  std::array<V, N> small, fn, hi, lo, hiMagnitude;
  for (size_t i = 0; i < N; ++i)
    small[i] = Less(magnitude[i], Splat<LeastOfHighWord<T>(quarter_pi_word<T> + 1)>());
  {
    std::array<V, N> sign, quotient, r, w;
    for (size_t i = 0; i < N; ++i) sign[i] = x[i] & Splat<T{-0.0}>();
    for (size_t i = 0; i < N; ++i)
      quotient[i] = ToFloatingLanes<T>(
          TruncateToInt32(x[i] * Splat<rem_pio2_steps::inv_pio2<T>>() + (Splat<T{0.5}>() | sign[i])));
    for (size_t i = 0; i < N; ++i) {
      const V oneQuadrant = Less(magnitude[i], Splat<LeastOfHighWord<T>(three_quarters_pi_word<T>)>());
      fn[i] = AndNot(small[i], Select(oneQuadrant, Splat<T{1}>() | sign[i], quotient[i]));
    }
    for (size_t i = 0; i < N; ++i) r[i] = x[i] - fn[i] * Splat<rem_pio2_steps::pio2_1<T>>();
    for (size_t i = 0; i < N; ++i) w[i] = fn[i] * Splat<rem_pio2_steps::pio2_1t<T>>();
    for (size_t i = 0; i < N; ++i) hi[i] = r[i] - w[i];
    for (size_t i = 0; i < N; ++i) lo[i] = (r[i] - hi[i]) - w[i];
  }
  // The kernel's test of the lost bits, exponent_of(x) - exponent_of(r - w), as |r - w| below a power of two.
  // It takes the second part of pi/2 on fewer lanes (near pi/2 and when n or the high word says cancellation
  // is possible); those lanes are among these.
  for (size_t i = 0; i < N; ++i) hiMagnitude[i] = ClearSign(hi[i]);
  std::array<V, N> cancelled;
  for (size_t i = 0; i < N; ++i) {
    const V lostBits = Less(hiMagnitude[i], (magnitude[i] & Splat<ScalarTraits<T>::Infinity>()) *
                                                Splat<power_of_two<T>(-rem_pio2_steps::cancelled_bits<T>)>());
    cancelled[i] = AndNot(small[i], lostBits);
  }
  for (size_t i = 1; i < N; ++i) cancelled[0] = cancelled[0] | cancelled[i];
  if (AnyLane(cancelled[0])) return CircularOfEachVector<T, Offset>(x, kernel);

  const V one = Splat<T{1}>();
  const V half = Splat<T{0.5}>();
  std::array<V, N> z, v, sr, sine, cosine, result;
  for (size_t i = 0; i < N; ++i) z[i] = hi[i] * hi[i];

  // SinCore: without the tail below pi/4, with it after a reduction.
  for (size_t i = 0; i < N; ++i) v[i] = z[i] * hi[i];
  sr = HornerOfConstants<sin_core_coefficients<T>, 1>(z);
  for (size_t i = 0; i < N; ++i) {
    const V negligible = Less(hiMagnitude[i], Splat<LeastOfHighWord<T>(negligible_core_word<T>)>());
    const V sinPlain = hi[i] + v[i] * (Splat<sin_core_coefficients<T>[0]>() + z[i] * sr[i]);
    const V sinWithTail = hi[i] - ((z[i] * (half * lo[i] - v[i] * sr[i]) - lo[i]) -
                                   v[i] * Splat<sin_core_coefficients<T>[0]>());
    sine[i] = Select(negligible, hi[i], Select(small[i], sinPlain, sinWithTail));
  }

  // CosCore.
  const std::array<V, N> cr = HornerOfConstants<cos_core_coefficients<T>>(z);
  for (size_t i = 0; i < N; ++i) {
    const V negligible = Less(hiMagnitude[i], Splat<LeastOfHighWord<T>(negligible_core_word<T>)>());
    const V rest = z[i] * (z[i] * cr[i]) - hi[i] * lo[i];
    const V halfSquare = half * z[i];
    const V cosPlain = one - (halfSquare - rest);
    const V qx = Select(Less(hiMagnitude[i], Splat<LeastOfHighWord<T>(cos_fixed_part_word<T> + 1)>()),
                        HighPartLanes(hiMagnitude[i]) * Splat<T{0.25}>(), Splat<T{0.28125}>());
    const V cosWithPart = (one - qx) - ((halfSquare - qx) - rest);
    cosine[i] = Select(
        negligible, one,
        Select(Less(hiMagnitude[i], Splat<LeastOfHighWord<T>(cos_plain_word<T>)>()), cosPlain, cosWithPart));
  }

  for (size_t i = 0; i < N; ++i) {
    const W quadrant = WrappingAdd(TruncateToInt32(fn[i]), Splat<Offset>());
    const V odd = LanesOf<T>(Equal(quadrant & Splat<int32_t{1}>(), Splat<int32_t{1}>()));
    const V flipped = LanesOf<T>(Equal(quadrant & Splat<int32_t{2}>(), Splat<int32_t{2}>()));
    result[i] = Select(odd, cosine[i], sine[i]) ^ (flipped & Splat<T{-0.0}>());
  }
  return result;
}

template <class T, int32_t Offset, size_t N, class Kernel>
inline std::array<Packed<T>, N> CircularOfEachVector(const std::array<Packed<T>, N>& x, Kernel kernel) {
  std::array<Packed<T>, N> y;
  if constexpr (N == 1) {
    y[0] = ApplyToEachLane(x[0], kernel);
  } else {
    for (size_t i = 0; i < N; ++i) y[i] = CircularLanes<T, Offset, 1>({x[i]}, kernel)[0];
  }
  return y;
}

// The kernels on one lane, for the vectors the lanes do not cover.
struct SinOfLane {
  template <class T>
  T operator()(T lane) const {
    return SinKernel(lane);
  }
};

struct CosOfLane {
  template <class T>
  T operator()(T lane) const {
    return CosKernel(lane);
  }
};

template <class T, size_t N>
inline std::array<Packed<T>, N> SinLanes(const std::array<Packed<T>, N>& x) {
  return CircularLanes<T, 0>(x, SinOfLane{});
}

template <class T>
inline Packed<T> SinLanes(Packed<T> x) {
  return SinLanes<T, 1>({x})[0];
}

// The cosine is the sine one quadrant on.
template <class T, size_t N>
inline std::array<Packed<T>, N> CosLanes(const std::array<Packed<T>, N>& x) {
  return CircularLanes<T, 1>(x, CosOfLane{});
}

template <class T>
inline Packed<T> CosLanes(Packed<T> x) {
  return CosLanes<T, 1>({x})[0];
}

}  // namespace ve

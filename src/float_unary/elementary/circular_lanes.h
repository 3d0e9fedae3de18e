// SinKernel and CosKernel on the lanes of a vector: the same operations in the same order, with the same
// constants, so that every lane gets the kernel's bits. The lanes cover |x| up to the bound of the medium
// reduction: no reduction below pi/4, else one subtraction of n * pi/2 in two parts, then the core of the
// quadrant. A vector with a lane outside that bound (NaN and infinities too), or with a lane whose first
// subtraction cancels so far that the kernel may take pi/2 in three parts, goes to the kernel lane by lane.
#pragma once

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

// With x = n * pi/2 + hi + lo on every lane, sin(q * pi/2 + hi + lo) for q = n + Offset: Offset 0 gives the
// sine of x, 1 its cosine. kernel takes the vectors the lanes do not cover.
template <class T, int32_t Offset, class Kernel>
inline Packed<T> CircularLanes(Packed<T> x, Kernel kernel) {
  using V = Packed<T>;
  using W = Packed<int32_t>;
  const V magnitude = ClearSign(x);
  const V inRange = Less(magnitude, Splat<LeastOfHighWord<T>(medium_reduction_word<T> + 1)>());
  if (!AllLanes(inRange)) return ApplyToEachLane(x, kernel);

  // n: 0 up to pi/4, +-1 up to 3 pi/4, then x * 2/pi rounded half away from zero. The kernel reduces |x| and
  // negates n and both parts for a negative x; rounding to nearest is symmetric, so reducing x by the signed
  // n gives the same bits. Below pi/4 the parts come out as x and +0, what the kernel's cores take there.
  const V small = Less(magnitude, Splat<LeastOfHighWord<T>(quarter_pi_word<T> + 1)>());
  const V oneQuadrant = Less(magnitude, Splat<LeastOfHighWord<T>(three_quarters_pi_word<T>)>());
  const V sign = x & Splat<T{-0.0}>();
  const W rounded = TruncateToInt32(x * Splat<rem_pio2_steps::inv_pio2<T>>() + (Splat<T{0.5}>() | sign));
  const V quotient = ToFloatingLanes<T>(rounded);
  const V fn = AndNot(small, Select(oneQuadrant, Splat<T{1}>() | sign, quotient));
  const V r = x - fn * Splat<rem_pio2_steps::pio2_1<T>>();
  const V w = fn * Splat<rem_pio2_steps::pio2_1t<T>>();
  const V hi = r - w;
  const V lo = (r - hi) - w;
  // The kernel's test of the lost bits, exponent_of(x) - exponent_of(r - w), as |r - w| below a power of two.
  // It takes the second part of pi/2 on fewer lanes (near pi/2 and when n or the high word says cancellation
  // is possible); those lanes are among these.
  const V exponentBits = Splat<ScalarTraits<T>::Infinity>();
  const V hiMagnitude = ClearSign(hi);
  const V cancelled =
      AndNot(small, Less(hiMagnitude, (magnitude & exponentBits) *
                                          Splat<power_of_two<T>(-rem_pio2_steps::cancelled_bits<T>)>()));
  if (AnyLane(cancelled)) return ApplyToEachLane(x, kernel);
  const W quadrant = WrappingAdd(TruncateToInt32(fn), Splat<Offset>());

  const V one = Splat<T{1}>();
  const V half = Splat<T{0.5}>();
  const V negligible = Less(hiMagnitude, Splat<LeastOfHighWord<T>(negligible_core_word<T>)>());
  const V z = hi * hi;

  // SinCore: without the tail below pi/4, with it after a reduction.
  const V v = z * hi;
  const V sr = HornerOfConstants<sin_core_coefficients<T>, 1>(z);
  const V sinPlain = hi + v * (Splat<sin_core_coefficients<T>[0]>() + z * sr);
  const V sinWithTail = hi - ((z * (half * lo - v * sr) - lo) - v * Splat<sin_core_coefficients<T>[0]>());
  const V sine = Select(negligible, hi, Select(small, sinPlain, sinWithTail));

  // CosCore.
  const V rest = z * (z * HornerOfConstants<cos_core_coefficients<T>>(z)) - hi * lo;
  const V halfSquare = half * z;
  const V cosPlain = one - (halfSquare - rest);
  const V qx = Select(Less(hiMagnitude, Splat<LeastOfHighWord<T>(cos_fixed_part_word<T> + 1)>()),
                      HighPartLanes(hiMagnitude) * Splat<T{0.25}>(), Splat<T{0.28125}>());
  const V cosWithPart = (one - qx) - ((halfSquare - qx) - rest);
  const V cosine = Select(
      negligible, one,
      Select(Less(hiMagnitude, Splat<LeastOfHighWord<T>(cos_plain_word<T>)>()), cosPlain, cosWithPart));

  const V odd = LanesOf<T>(Equal(quadrant & Splat<int32_t{1}>(), Splat<int32_t{1}>()));
  const V flipped = LanesOf<T>(Equal(quadrant & Splat<int32_t{2}>(), Splat<int32_t{2}>()));
  return Select(odd, cosine, sine) ^ (flipped & Splat<T{-0.0}>());
}

template <class T>
inline Packed<T> SinLanes(Packed<T> x) {
  return CircularLanes<T, 0>(x, [](T lane) { return SinKernel(lane); });
}

// The cosine is the sine one quadrant on.
template <class T>
inline Packed<T> CosLanes(Packed<T> x) {
  return CircularLanes<T, 1>(x, [](T lane) { return CosKernel(lane); });
}

}  // namespace ve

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
#include "scalar/rem_pio2.h"

namespace ve {

// The constants of the kernels' reduction and cores, with the kernels' bits.

template <class T>
constexpr T two_over_pi = constant<T>(0x3F22F984, 0x3FE45F306DC9C883);  // 0.6366198, 0.6366197723675814
// The first part of pi/2, short enough for its product with n to be exact, and what it leaves of pi/2.
template <class T>
constexpr T half_pi_first_part = constant<T>(0x3FC90F80,
                                             0x3FF921FB54400000);  // 1.5707855, 1.5707963267341256
template <class T>
constexpr T half_pi_first_rest = constant<T>(0x37354443,
                                             0x3DD0B4611A626331);  // 1.0804334e-05, 6.077100506506192e-11

// Below this high word |x| is within one quadrant of pi/2, n = 1; up to the second the medium reduction runs.
template <class T>
constexpr int32_t three_quarters_pi_word = by_type<T>(0x4016CBE3, 0x4002D97C);  // 3 pi/4
template <class T>
constexpr int32_t medium_reduction_word = by_type<T>(0x43490F80, 0x413921FB);  // 2^7 * pi/2, 2^19 * pi/2

// The kernel takes the second part of pi/2 when the first subtraction loses more than this many bits.
template <class T>
constexpr int cancelled_bits = by_type<T>(8, 16);

// Below this high word a core returns x (sine) or 1 (cosine).
template <class T>
constexpr int32_t negligible_core_word = word_of<T>(0x1p-27);

// The cosine core's bounds: below 0.3 no short part comes off x^2 / 2; above 0.78125 the part is 0.28125.
template <class T>
constexpr int32_t cos_plain_word = by_type<T>(0x3E99999A, 0x3FD33333);
template <class T>
constexpr int32_t cos_fixed_part_word = word_of<T>(0.78125);

template <class T>
constexpr auto sin_core_coefficients = constants<T>(
    {
        0xBE2AAAAB,  // -0.16666667
        0x3C088887,  // 0.008333332
        0xB95009C3,  // -0.00019840062
        0x3636D9C0,  // 2.724686e-06
    },
    {
        0xBFC5555555555549,  // -0.16666666666666632
        0x3F8111111110F8A6,  // 0.00833333333332249
        0xBF2A01A019C161D5,  // -0.0001984126982985795
        0x3EC71DE357B1FE7D,  // 2.7557313707070068e-06
        0xBE5AE5E68A2B9CEB,  // -2.5050760253406863e-08
        0x3DE5D93A5ACFD57C,  // 1.58969099521155e-10
    });

template <class T>
constexpr auto cos_core_coefficients = constants<T>(
    {
        0x3D2AAAAB,  // 0.041666668
        0xBAB60B60,  // -0.0013888888
        0x37D00AD5,  // 2.4800576e-05
        0xB4928E05,  // -2.7297952e-07
    },
    {
        0x3FA555555555554C,  // 0.0416666666666666
        0xBF56C16C16C15177,  // -0.001388888888887411
        0x3EFA01A019CB1590,  // 2.480158728947673e-05
        0xBE927E4F809C52AD,  // -2.7557314351390663e-07
        0x3E21EE9EBDB4B1C4,  // 2.087572321298175e-09
        0xBDA8FAE9BE8838D4,  // -1.1359647557788195e-11
    });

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
  const W rounded = TruncateToInt32(x * Splat<two_over_pi<T>>() + (Splat<T{0.5}>() | sign));
  const V quotient = [&] {
    if constexpr (is_float<T>) {
      return ConvertToFloat(rounded);
    } else {
      return ConvertLowPairToDouble(rounded);
    }
  }();
  const V fn = AndNot(small, Select(oneQuadrant, Splat<T{1}>() | sign, quotient));
  const V r = x - fn * Splat<half_pi_first_part<T>>();
  const V w = fn * Splat<half_pi_first_rest<T>>();
  const V hi = r - w;
  const V lo = (r - hi) - w;
  // The kernel's test of the lost bits, exponent_of(x) - exponent_of(r - w), as |r - w| below a power of two.
  // It takes the second part of pi/2 on fewer lanes (near pi/2 and when n or the high word says cancellation
  // is possible); those lanes are among these.
  const V exponentBits = Splat<ScalarTraits<T>::Infinity>();
  const V hiMagnitude = ClearSign(hi);
  const V cancelled = AndNot(
      small, Less(hiMagnitude, (magnitude & exponentBits) * Splat<power_of_two<T>(-cancelled_bits<T>)>()));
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

// Method: the remainder of x by 360 is exact, and so is the fold into [-180, 180]. An exact multiple of 45
// is answered from a table; otherwise the rest beside the nearest multiple of 90, below 45 in magnitude, is
// the only value converted to radians (the product with pi first, then the quotient by 180), and the radian
// cores of the nearest octant take it. The float sine is the float core's four-term polynomial in line.
// Error: that of the cores plus the conversion's roundings of the argument; measured over 10^6 angles each,
// 2.12, 2.29 and 3.42 ulps for cos, sin and tan in double, 2.34, 2.48 and 3.46 in float.
#include "float_unary/elementary/degree_reduction.h"

#include "scalar/circular_cores.h"
#include "scalar/remainder.h"

namespace ve {
namespace {

template <class T>
struct Degrees {
  static constexpr T FullTurn = constant<T>(0x43B40000, 0x4076800000000000);      // 360
  static constexpr T HalfTurn = constant<T>(0x43340000, 0x4066800000000000);      // 180
  static constexpr T ThreeOctants = constant<T>(0x43070000, 0x4060E00000000000);  // 135
  static constexpr T QuarterTurn = constant<T>(0x42B40000, 0x4056800000000000);   // 90
  static constexpr T Octant = constant<T>(0x42340000, 0x4046800000000000);        // 45
  static constexpr T MinusOctant = constant<T>(0xC2340000, 0xC046800000000000);   // -45
  // 1 / sqrt(2) as the correctly rounded square root and one rounded division give it: one ulp below the
  // rounded sqrt(0.5) in double.
  static constexpr T Diagonal =
      constant<T>(0x3F3504F3, 0x3FE6A09E667F3BCC);  // 0.70710677, 0.7071067811865475
};

}  // namespace

template <class T>
VE_KERNEL int32_t ReduceDegrees(T x, T* y) {
  using D = Degrees<T>;
  y[1] = 0;
  if (!IsFiniteValue(x)) {
    y[0] = x;
    return 0;
  }
  T reduced = RemKernel(x, D::FullTurn);
  if (ClearSign(reduced) > D::HalfTurn) reduced = reduced > 0 ? reduced - D::FullTurn : reduced + D::FullTurn;
  const T size = ClearSign(reduced);
  // In [-180, 180] the rounded quotient is a whole number only for an exact multiple of 45.
  if (IntegerParity(reduced / D::Octant) > 0) {
    y[0] = DegToRad(reduced);
    return 10 - static_cast<int32_t>(reduced / D::MinusOctant);
  }
  if (size <= D::Octant) {
    if (size == 0) {
      y[0] = reduced;
      return 2 * IntegerParity(x / D::HalfTurn);
    }
    y[0] = DegToRad(reduced);
    return 0;
  }
  if (size <= D::ThreeOctants) {
    y[0] = reduced > 0 ? DegToRad(reduced - D::QuarterTurn) : DegToRad(reduced + D::QuarterTurn);
    return reduced > 0 ? 1 : -1;
  }
  y[0] = reduced > 0 ? DegToRad(reduced - D::HalfTurn) : DegToRad(reduced + D::HalfTurn);
  return reduced > 0 ? 2 : -2;
}

namespace {

// The value at x' = 45 * (code - 10), for codes 6 to 14 (code 10 never occurs).
template <class T>
T FromTable(int32_t code, const T (&table)[9]) {
  return table[code - 6];
}

template <class T>
constexpr T h = Degrees<T>::Diagonal;
template <class T>
constexpr T inf = ScalarTraits<T>::Infinity;

}  // namespace

// Codes 0 and 4 (no rest), 1, 2 and -2, -1 take the cores of their octant by code & 3.
template <class T>
VE_KERNEL T CosDKernel(T x) {
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2];
  const int32_t code = ReduceDegrees(x, y);
  if (code <= degree_octant::last_core) {
    switch (code & 3) {
      case 0: return CosCore(y[0], y[1]);
      case 1: return FlipSign(SinCore(y[0], y[1], true));
      case 2: return FlipSign(CosCore(y[0], y[1]));
      default: return SinCore(y[0], y[1], true);
    }
  }
  static constexpr T table[9] = {-1, -h<T>, 0, h<T>, 1, h<T>, 0, -h<T>, -1};
  return FromTable(code, table);
}

// The zeros and ones of the table take the sign of the angle, as do the diagonals.
template <class T>
VE_KERNEL T SinDKernel(T x) {
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2];
  const int32_t code = ReduceDegrees(x, y);
  if (code <= degree_octant::last_core) {
    switch (code & 3) {
      case 0: return SinCore(y[0], y[1], true);
      case 1: return CosCore(y[0], y[1]);
      case 2: return FlipSign(SinCore(y[0], y[1], true));
      default: return FlipSign(CosCore(y[0], y[1]));
    }
  }
  static constexpr T magnitudes[9] = {0, h<T>, 1, h<T>, 0, h<T>, 1, h<T>, 0};
  return CopySign(FromTable(code, magnitudes), y[0]);
}

// An odd code asks the core for -1 / tan. The infinities take the sign of the angle; tan(+-180) is -+0.
template <class T>
VE_KERNEL T TanDKernel(T x) {
  if (!IsFiniteValue(x)) return ScalarTraits<T>::NaN;
  T y[2];
  const int32_t code = ReduceDegrees(x, y);
  if (code <= degree_octant::last_core) return TanCore(y[0], y[1], 1 - 2 * (code & 1));
  static constexpr T table[9] = {0, 1, -inf<T>, -1, 0, 1, inf<T>, -1, -T{0}};
  const T value = FromTable(code, table);
  return IsInfValue(value) ? CopySign(value, y[0]) : value;
}

VE_INSTANTIATE_KERNEL(ReduceDegrees);
VE_INSTANTIATE_KERNEL(CosDKernel);
VE_INSTANTIATE_KERNEL(SinDKernel);
VE_INSTANTIATE_KERNEL(TanDKernel);

}  // namespace ve

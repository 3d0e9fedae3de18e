// What all scalar kernels share: per-type constants, the library NaN and small inline helpers.
//
// A kernel is a pure function that reports through its value alone: a domain error gives the library NaN,
// overflow an infinity and underflow a zero, both with the sign of the true result. Float kernels compute in
// float. Every expression is written in the order it must be evaluated in; reassociating one changes results.
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstddef>

#include "common/bits.h"

// 32-bit x86 returns floating-point values through the x87 stack, which is slow and quiets signalling NaNs.
// Kernels keep them in SSE registers, as x86-64 does.
#ifdef __i386__
#define VE_KERNEL __attribute__((sseregparm))
#else
#define VE_KERNEL
#endif

// A helper on values that a kernel would otherwise call out of line: on i686 the call returns its value
// through the x87 stack, whose load waits for the store of the value, so it is always inlined there.
#ifdef __i386__
#define VE_I686_INLINE [[gnu::always_inline]] inline
#else
#define VE_I686_INLINE inline
#endif

#define VE_INSTANTIATE_KERNEL(Kernel)             \
  template decltype(Kernel<float>) Kernel<float>; \
  template decltype(Kernel<double>) Kernel<double>

namespace ve {

template <class T>
struct ScalarTraits {
  static constexpr T Zero = 0;
  static constexpr T Half = 0.5;
  static constexpr T One = 1;
  static constexpr T Two = 2;
  static constexpr T Epsilon = constant<T>(0x34000000, 0x3CB0000000000000);    // 2^-23, 2^-52
  static constexpr T RootScale = constant<T>(0x39800000, 0x3E50000000000000);  // 2^-12, 2^-26
  static constexpr T MinNormal = constant<T>(0x00800000, 0x0010000000000000);  // 2^-126, 2^-1022
  static constexpr T MaxFinite =
      constant<T>(0x7F7FFFFF, 0x7FEFFFFFFFFFFFFF);                       // 3.4028235e+38, 1.7976931e+308
  static constexpr T Ln2 = constant<T>(0x3F317218, 0x3FE62E42FEFA39EF);  // 0.6931472, 0.6931471805599453
  static constexpr T Pi = constant<T>(0x40490FDB, 0x400921FB54442D18);   // 3.1415927, 3.141592653589793
  // pi - Pi, so that Pi + PiTail carries pi to about twice the precision of T.
  static constexpr T PiTail = constant<T>(0xB3BBBD2E, 0x3CA1A62633145C07);  // -8.742278e-08, 1.2246468e-16
  static constexpr T InvLn2 = constant<T>(0x3FB8AA3B, 0x3FF71547652B82FE);  // 1.442695, 1.4426950408889634
  static constexpr T Infinity = constant<T>(0x7F800000, 0x7FF0000000000000);
  // The library NaN: quiet, sign bit set, empty payload; also what the processor gives for 0/0.
  static constexpr T NaN = constant<T>(0xFFC00000, 0xFFF8000000000000);
};

// Below this high word, for |x| below about 2^-28, x^2 is under 2^-56 and cannot reach the last place of a
// double beside 1: exp returns 1 + x, and sinh, atanh and tan return x.
// The float word is 3.7253e-09, 2^-28 to five figures, rounded to float: 22 ulps above 2^-28.
template <class T>
constexpr int32_t negligible_square_word = by_type<T>(0x31800016, 0x3E300000);

template <class T>
VE_I686_INLINE T CopySign(T x, T y) {
  return from_bits<T>((to_bits(x) & ~sign_mask<T>) | (to_bits(y) & sign_mask<T>));
}

// -x as a bit operation, for an x that may be a NaN: the compiler folds a plain negation into the
// arithmetic around it without regard to the sign of a NaN.
template <class T>
VE_I686_INLINE T FlipSign(T x) {
  return from_bits<T>(to_bits(x) ^ sign_mask<T>);
}

// |x|, with every other bit kept.
inline float ClearSign(float x) { return __builtin_fabsf(x); }
inline double ClearSign(double x) { return __builtin_fabs(x); }

// |x|. A float passes through double, so a signalling float NaN comes back quiet.
template <class T>
inline T Fabs(T x) {
  return static_cast<T>(ClearSign(Widen(x)));
}

template <class T>
inline bool IsNaNValue(T x) {
  return __builtin_isunordered(x, x);
}

template <class T>
inline bool IsInfValue(T x) {
  return (to_bits(x) & ~sign_mask<T>) == to_bits(ScalarTraits<T>::Infinity);
}

template <class T>
inline bool IsFiniteValue(T x) {
  return magnitude_word(x) < infinity_word<T>;
}

template <class T>
inline bool IsPosInf(T x) {
  return to_bits(x) == to_bits(ScalarTraits<T>::Infinity);
}

template <class T>
inline bool IsNegInf(T x) {
  return to_bits(x) == to_bits(-ScalarTraits<T>::Infinity);
}

template <class T>
inline bool IsNegZero(T x) {
  return to_bits(x) == sign_mask<T>;
}

// a + b, carrying the payload of a when both are NaN, whichever way the compiler orders the operands.
template <class T>
inline T OrderedSum(T a, T b) {
  return a + (IsNaNValue(a) ? a : b);
}

// The correctly rounded square root; +0 for -0, the library NaN for a negative x.
template <class T>
inline T SqrtKernel(T x) {
  if constexpr (is_float<T>) {
    return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x + 0)));
  } else {
    const __m128d v = _mm_set_sd(x + 0);
    return _mm_cvtsd_f64(_mm_sqrt_sd(v, v));
  }
}

// x cut to its leading 12 (float) or 21 (double) bits, so that the product of two such values is exact.
template <class T>
inline T HighPart(T x) {
  constexpr int dropped_bits = by_type<T>(12, 32);
  return from_bits<T>(to_bits(x) >> dropped_bits << dropped_bits);
}

// -1, +1, +0 for either zero, or a NaN for a NaN.
template <class T>
inline T SignKernel(T x) {
  if (x < 0) return -1;
  return x > 0 ? 1 : x + 0;
}

// The selection rule of max and min: a wins a tie (+0 against -0 too), and a NaN loses to a number.
template <class T>
inline T SelectMax(T a, T b) {
  return a >= b || IsNaNValue(b) ? a : b;
}

template <class T>
inline T SelectMin(T a, T b) {
  return b >= a || IsNaNValue(b) ? a : b;
}

// c[First] + x * (c[First + Step] + x * (c[First + 2 * Step] + ...)). A step of 2 evaluates the even or the
// odd terms of a polynomial, which lets the two halves run in parallel.
template <size_t First = 0, size_t Step = 1, class T, size_t Count>
inline T Horner(T x, const std::array<T, Count>& c) {
  if constexpr (First + Step >= Count) {
    return c[First];
  } else {
    return c[First] + x * Horner<First + Step, Step>(x, c);
  }
}

}  // namespace ve

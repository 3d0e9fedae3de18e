// A value held in the low lane of an SSE register, and scalar arithmetic on it.
//
// A chain of dependent steps that would cross between SSE and integer registers (a conversion to an integer,
// a word of the bits, a sign) pays a few cycles at every crossing. Held in the lane, the steps use the SSE2
// forms of those operations, and each has the value of the scalar step it replaces.
#pragma once

#include <emmintrin.h>

#include <array>

#include "scalar/conventions.h"

namespace ve {

template <class T>
struct LaneRegister {
  using type = __m128d;
};
template <>
struct LaneRegister<float> {
  using type = __m128;
};

// The bits of a lane register, for the integer operations on them.
inline __m128i BitsOf(__m128 r) { return _mm_castps_si128(r); }
inline __m128i BitsOf(__m128d r) { return _mm_castpd_si128(r); }

// The bits of a value in an SSE register. Only the low lane is read. A constant is loaded as it is used. A
// value computed at run time is in an SSE register already and stays there as it is: the empty asm keeps the
// compiler from clearing or filling the other lanes first, an instruction at the head of the steps that read
// it.
template <class T>
inline __m128i InRegister(T x) {
  if (__builtin_constant_p(x)) {
    if constexpr (is_float<T>) {
      return BitsOf(_mm_set1_ps(x));
    } else {
      return BitsOf(_mm_set_sd(x));
    }
  }
  typename LaneRegister<T>::type r;
  __asm__("" : "=x"(r) : "0"(x));
  return BitsOf(r);
}

// A value in the low lane of an SSE register, the other lanes holding whatever they hold. Arithmetic on it is
// the scalar instruction, which reads and computes the low lanes alone, so a value never needs moving into a
// register of its own: Head is one instruction where a plain T would take two, and the steps below wait on
// each other.
template <class T>
struct Lane {
  using Register = typename LaneRegister<T>::type;
  Register v;

  // A constant, loaded as it is used; implicit, so that constants read as in scalar code.
  Lane(T x) : v(LowLane(x)) {}
  explicit Lane(Register r) : v(r) {}
  explicit Lane(__m128i bits) : v(FromBits(bits)) {}

  // A value computed outside the SSE register, placed as InRegister places it.
  static Lane Of(T x) { return Lane(InRegister(x)); }

  T value() const {
    if constexpr (is_float<T>) {
      return _mm_cvtss_f32(v);
    } else {
      return _mm_cvtsd_f64(v);
    }
  }

 private:
  static Register LowLane(T x) {
    if constexpr (is_float<T>) {
      return _mm_set_ss(x);
    } else {
      return _mm_set_sd(x);
    }
  }
  static Register FromBits(__m128i bits) {
    if constexpr (is_float<T>) {
      return _mm_castsi128_ps(bits);
    } else {
      return _mm_castsi128_pd(bits);
    }
  }
};

template <class T>
inline Lane<T> operator+(Lane<T> a, Lane<T> b) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_add_ss(a.v, b.v));
  } else {
    return Lane<T>(_mm_add_sd(a.v, b.v));
  }
}

template <class T>
inline Lane<T> operator-(Lane<T> a, Lane<T> b) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_sub_ss(a.v, b.v));
  } else {
    return Lane<T>(_mm_sub_sd(a.v, b.v));
  }
}

template <class T>
inline Lane<T> operator*(Lane<T> a, Lane<T> b) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_mul_ss(a.v, b.v));
  } else {
    return Lane<T>(_mm_mul_sd(a.v, b.v));
  }
}

template <class T>
inline Lane<T> operator/(Lane<T> a, Lane<T> b) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_div_ss(a.v, b.v));
  } else {
    return Lane<T>(_mm_div_sd(a.v, b.v));
  }
}

// The instructions overwrite their first operand, so a value that is read again is copied before it. Where a
// sum or product of two lanes reads one value again and the other not, the steps below put the other first.
// That keeps every bit: no operand there is a NaN (x is positive and finite, y finite and nonzero, and each
// step stays finite), and without NaNs a + b and a * b do not depend on the order.

// A constant on either side, as in scalar code. A constant that is added or multiplied becomes the second
// operand of the instruction, read from memory, as the compiler does with scalars: the value is the same,
// the constant being no NaN.
template <class T>
inline Lane<T> operator+(T a, Lane<T> b) {
  return b + Lane<T>(a);
}
template <class T>
inline Lane<T> operator-(T a, Lane<T> b) {
  return Lane<T>(a) - b;
}
template <class T>
inline Lane<T> operator*(T a, Lane<T> b) {
  return b * Lane<T>(a);
}
template <class T>
inline Lane<T> operator/(T a, Lane<T> b) {
  return Lane<T>(a) / b;
}
template <class T>
inline Lane<T> operator+(Lane<T> a, T b) {
  return a + Lane<T>(b);
}
template <class T>
inline Lane<T> operator-(Lane<T> a, T b) {
  return a - Lane<T>(b);
}
template <class T>
inline Lane<T> operator*(Lane<T> a, T b) {
  return a * Lane<T>(b);
}

// Horner on a lane: c[First] + x * (...), each product formed in the register of the sum it multiplies, as
// the compiler forms the scalar one. Each step has the value of the scalar step.
template <size_t First = 0, class T, size_t Count>
inline Lane<T> Horner(Lane<T> x, const std::array<T, Count>& c) {
  if constexpr (First + 1 >= Count) {
    return Lane<T>(c[First]);
  } else {
    return Horner<First + 1>(x, c) * x + c[First];
  }
}

// A mask for the low lane alone, the other lanes clear. The compiler builds a mask repeated in every lane,
// whose bits read as a NaN or a subnormal, from a scalar load and a shuffle; this one it loads as it is.
template <class T>
inline __m128i LowLaneMask(Bits<T> mask) {
  if constexpr (is_float<T>) {
    return _mm_set_epi32(0, 0, 0, static_cast<int>(mask));
  } else {
    return _mm_set_epi64x(0, static_cast<long long>(mask));
  }
}

// The fraction bits of the high word of the bits of x, where they are: in the first 32-bit lane of a float
// and the second of a double. A comparison there gives a mask in that lane, which SignificandOf reads.
template <class T>
inline __m128i HighWordFraction(__m128i bits) {
  return _mm_and_si128(bits, _mm_set1_epi32(word_fraction_mask<T>));
}

// WithExponent(x, 0) for a positive normal x, or WithExponent(x, -1) where the mask halved is set in the lane
// of the high word: the fraction bits under the exponent of 1, less one in the exponent where halved (-1
// there). The subtraction reaches the exponent alone, whose bits are not those of the fraction.
template <class T>
inline Lane<T> SignificandOf(__m128i bits, __m128i halved) {
  const __m128i fraction = _mm_and_si128(bits, LowLaneMask<T>(fraction_mask<T>));
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_sub_epi32(_mm_or_si128(fraction, _mm_set1_epi32(one_word<T>)),
                                 _mm_and_si128(halved, _mm_set1_epi32(1 << fraction_bits<T>))));
  } else {
    constexpr auto one = static_cast<long long>(to_bits(T{1}));
    return Lane<T>(_mm_sub_epi64(_mm_or_si128(fraction, _mm_set1_epi64x(one)),
                                 _mm_and_si128(halved, _mm_set1_epi64x(1LL << fraction_bits<T>))));
  }
}

// CopySign(magnitude, x) for a magnitude without its sign bit: the sign bit of x or-ed into it.
template <class T>
inline Lane<T> WithSignOf(T magnitude, Lane<T> x) {
  if constexpr (is_float<T>) {
    const __m128 sign = _mm_and_ps(x.v, _mm_castsi128_ps(LowLaneMask<T>(sign_mask<T>)));
    return Lane<T>(_mm_or_ps(sign, Lane<T>(magnitude).v));
  } else {
    const __m128d sign = _mm_and_pd(x.v, _mm_castsi128_pd(LowLaneMask<T>(sign_mask<T>)));
    return Lane<T>(_mm_or_pd(sign, Lane<T>(magnitude).v));
  }
}

// static_cast<int32_t>(x), truncated, in the low 32 bits of the register: the packed conversion gives the
// low lane the value of the scalar one, without the move to an integer register and back.
template <class T>
inline __m128i TruncateToInt(Lane<T> x) {
  if constexpr (is_float<T>) {
    return _mm_cvttps_epi32(x.v);
  } else {
    return _mm_cvttpd_epi32(x.v);
  }
}

// static_cast<T>(k) for the k in the low 32 bits of the register, exact.
template <class T>
inline Lane<T> FromInt(__m128i k) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_cvtepi32_ps(k));
  } else {
    return Lane<T>(_mm_cvtepi32_pd(k));
  }
}

// add_to_exponent(x, k) for the k in the low 32 bits of the register. A double takes only the low 12 bits of
// k into its exponent field, so the bits above them in the 64-bit lane do not matter.
template <class T>
inline Lane<T> AddToExponent(Lane<T> x, __m128i k) {
  if constexpr (is_float<T>) {
    return Lane<T>(_mm_add_epi32(BitsOf(x.v), _mm_slli_epi32(k, fraction_bits<T>)));
  } else {
    return Lane<T>(_mm_add_epi64(BitsOf(x.v), _mm_slli_epi64(k, fraction_bits<T>)));
  }
}

}  // namespace ve

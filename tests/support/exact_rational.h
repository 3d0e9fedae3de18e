// Exact values for the integer rules with a double: every double and every integer is a rational number
// (GMP), and a result is the exact value rounded once and clamped to its type. 64-bit builds only: GMP's long
// holds every 64-bit integer there.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <type_traits>

#include "int_rules/limits.h"

namespace ve::test {

static_assert(sizeof(long) == 8, "the conversions below need a 64-bit long");

template <IntegerElement T>
mpz_class ExactInteger(T x) {
  if constexpr (std::is_signed_v<T>) {
    return mpz_class(static_cast<long>(x));
  } else {
    return mpz_class(static_cast<unsigned long>(x));
  }
}

// A finite double, exactly.
inline mpq_class ExactDouble(double x) { return mpq_class(x); }

// A real value, or one of the values a double may stand for beyond the reals.
struct Extended {
  enum Kind { Finite, PlusInfinity, MinusInfinity, NotANumber };
  Kind kind = Finite;
  mpq_class value;

  static Extended Of(double x) {
    if (std::isnan(x)) return {NotANumber, 0};
    if (std::isinf(x)) return {x > 0 ? PlusInfinity : MinusInfinity, 0};
    return {Finite, ExactDouble(x)};
  }
  // The sign of an infinity or a finite value; 0 for a NaN or zero.
  int Sign() const {
    if (kind == PlusInfinity) return 1;
    if (kind == MinusInfinity) return -1;
    return kind == Finite ? sgn(value) : 0;
  }
  static Extended Infinity(int sign) { return {sign > 0 ? PlusInfinity : MinusInfinity, 0}; }
};

// q rounded to the nearest integer, halves away from zero.
inline mpz_class RoundHalfAway(const mpq_class& q) {
  mpz_class r;
  const mpq_class shifted = abs(q) + mpq_class(1, 2);
  mpz_fdiv_q(r.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
  return sgn(q) < 0 ? mpz_class(-r) : r;
}

// z clamped to [MIN, MAX] of T.
template <IntegerElement T>
T ClampTo(const mpz_class& z) {
  if (z < ExactInteger(IntegerLimits<T>::Min)) return IntegerLimits<T>::Min;
  if (z > ExactInteger(IntegerLimits<T>::Max)) return IntegerLimits<T>::Max;
  if constexpr (std::is_signed_v<T>) {
    return static_cast<T>(z.get_si());
  } else {
    return static_cast<T>(z.get_ui());
  }
}

// The integer result of an operation whose real result is x: NaN gives 0, infinities saturate, and a finite
// value is rounded half away from zero, then clamped.
template <IntegerElement T>
T Saturate(const Extended& x) {
  switch (x.kind) {
    case Extended::NotANumber: return 0;
    case Extended::PlusInfinity: return IntegerLimits<T>::Max;
    case Extended::MinusInfinity: return IntegerLimits<T>::Min;
    default: return ClampTo<T>(RoundHalfAway(x.value));
  }
}

// floor(q) for a rational q.
inline mpz_class Floor(const mpq_class& q) {
  mpz_class r;
  mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return r;
}

// a - floor(a / b) * b.
inline mpq_class FlooredRemainder(const mpq_class& a, const mpq_class& b) { return a - mpq_class(Floor(a / b)) * b; }

// a - trunc(a / b) * b.
inline mpq_class TruncatedRemainder(const mpq_class& a, const mpq_class& b) {
  const mpq_class q = a / b;
  mpz_class t;
  mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return a - mpq_class(t) * b;
}

// The results of a dividend x and a divisor y, each an integer or a double, with the special values of the
// rules: a zero divisor gives the dividend's sign saturated (Rdivide), 0 (Rem) or the dividend (Mod); a NaN
// gives 0; an infinite divisor of a finite dividend gives 0, and an infinite operand gives 0 in Rem and Mod.
template <IntegerElement T>
T ExactRdivide(const Extended& x, const Extended& y) {
  if (x.kind == Extended::NotANumber || y.kind == Extended::NotANumber) return 0;
  if (y.Sign() == 0) return x.Sign() == 0 ? 0 : Saturate<T>(Extended::Infinity(x.Sign()));
  if (y.kind != Extended::Finite) return 0;  // the dividend is finite here
  if (x.kind != Extended::Finite) return Saturate<T>(Extended::Infinity(x.Sign() * y.Sign()));
  return Saturate<T>({Extended::Finite, x.value / y.value});
}

template <IntegerElement T>
T ExactRem(const Extended& x, const Extended& y) {
  if (x.kind != Extended::Finite || y.kind != Extended::Finite || y.Sign() == 0) return 0;
  return Saturate<T>({Extended::Finite, TruncatedRemainder(x.value, y.value)});
}

template <IntegerElement T>
T ExactMod(const Extended& x, const Extended& y) {
  if (y.kind == Extended::Finite && y.Sign() == 0) return Saturate<T>(x);
  if (x.kind != Extended::Finite || y.kind != Extended::Finite) return 0;
  return Saturate<T>({Extended::Finite, FlooredRemainder(x.value, y.value)});
}

template <IntegerElement T>
Extended Exactly(T i) {
  return {Extended::Finite, ExactInteger(i)};
}

}  // namespace ve::test

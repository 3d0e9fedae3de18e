// The reduction of doubles beyond about 2^20 * pi/2 as the library did it by long multiplication in pieces of 24
// bits, kept as the reference that the faster path must match bit for bit.
#pragma once

#include <algorithm>
#include <array>

#include "scalar/rem_pio2.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace ve::test::long_reduction {

// The first 1584 bits of 2/pi.
constexpr std::array<int32_t, 66> two_over_pi = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62, 0x95993C, 0x439041, 0xFE5163, 0xABDEBB,
    0xC561B7, 0x246E3A, 0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129, 0xA73EE8, 0x8235F5,
    0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41, 0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8,
    0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF, 0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D,
    0x7527BA, 0xC7EBE5, 0xF17B3D, 0x0739F7, 0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08, 0x560330, 0x46FC7B,
    0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3, 0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880,
    0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B,
};

// pi/2 in pieces of piece_bits bits.
template <class T>
constexpr auto pio2_pieces = constants<T>({0x3FC90000, 0x39F00000, 0x37DA0000, 0x33A20000, 0x2E840000,
                                           0x2B500000, 0x27C20000, 0x22D00000, 0x1FC40000, 0x1BC60000,
                                           0x17440000},
                                          {0x3FF921FB40000000, 0x3E74442D00000000, 0x3CF8469880000000,
                                           0x3B78CC5160000000, 0x39F01B8380000000, 0x387A252040000000,
                                           0x36E3822280000000, 0x3569F31D00000000});

// The digits of the fraction that give a result of twice the precision when none cancels.
template <class T>
constexpr int wanted_digits = by_type<T>(9, 4);
constexpr int max_digits = 20;

template <class T>
constexpr int32_t radix = 1 << piece_bits<T>;

// Digit i of 2/pi after the point; 0 before it.
template <class T>
inline T TwoOverPiDigit(int i) {
  constexpr int per_entry = 24 / piece_bits<T>;
  if (i < 0) return 0;
  const int shift = piece_bits<T> * (per_entry - 1 - i % per_entry);
  return static_cast<T>((two_over_pi[i / per_entry] >> shift) % radix<T>);
}

// x * 2/pi = quadrant +- (top + 0.digits * 2^exponent) modulo 8, with the bracket at most 1/2.
template <class T>
struct Quotient {
  int32_t quadrant;
  bool negative;
  T top;
  int exponent;
  int count;
  int32_t digits[max_digits];  // least significant first
};

// Replaces the digits by their complement to 1. Returns whether any was nonzero.
template <class T>
inline bool ComplementDigits(Quotient<T>& q) {
  bool borrow = false;
  for (int i = 0; i < q.count; ++i) {
    if (!borrow && q.digits[i] == 0) continue;
    q.digits[i] = radix<T> - borrow - q.digits[i];
    borrow = true;
  }
  return borrow;
}

// Fills in q from the column sums 0 to q.count of the long multiplication; column 0 is worth 2^q.exponent.
template <class T>
inline void CarryAndRound(const T columns[], Quotient<T>& q) {
  T z = columns[q.count];
  for (int i = 0; i < q.count; ++i) {
    const auto carry = static_cast<T>(static_cast<int32_t>(z * power_of_two<T>(-piece_bits<T>)));
    q.digits[i] = static_cast<int32_t>(z - radix<T> * carry);
    z = columns[q.count - 1 - i] + carry;
  }
  z = ScalbnKernel(z, q.exponent);
  z -= 8 * FloorKernel(z * T{0.125});
  q.quadrant = static_cast<int32_t>(z);
  q.top = z - static_cast<T>(q.quadrant);

  // A fraction of 1/2 or more rounds the quadrant up and leaves a negative remainder.
  if (q.exponent >= 0) {
    // The point lies in the leading digit.
    int32_t& leading = q.digits[q.count - 1];
    const int belowPoint = piece_bits<T> - q.exponent;
    q.quadrant += leading >> belowPoint;
    q.negative = (leading >> (belowPoint - 1)) & 1;
    if (q.negative) ComplementDigits(q);
    leading &= (1 << belowPoint) - 1;
  } else {
    q.negative = q.top >= T{0.5};
    if (q.negative) {
      q.top = 1 - q.top;
      if (ComplementDigits(q)) q.top -= power_of_two<T>(q.exponent);
    }
  }
  q.quadrant += q.negative;
}

// How many more digits the fraction needs because its leading ones cancelled.
template <class T>
inline int MissingDigits(const Quotient<T>& q) {
  if (q.top != 0) return 0;
  for (int i = wanted_digits<T>; i < q.count; ++i) {
    if (q.digits[i] != 0) return 0;
  }
  int missing = 1;
  while (q.digits[wanted_digits<T> - missing] == 0) ++missing;
  return missing;
}

// Moves top into the digits, or drops leading zero digits when it is zero.
template <class T>
inline void AbsorbTop(Quotient<T>& q) {
  for (auto rest = static_cast<int32_t>(ScalbnKernel(q.top, -q.exponent)); rest != 0; rest /= radix<T>) {
    q.digits[q.count++] = rest % radix<T>;
    q.exponent += piece_bits<T>;
  }
  for (; q.digits[q.count - 1] == 0; --q.count) q.exponent -= piece_bits<T>;
}

// y[0] + y[1] = +-0.digits * 2^exponent * pi/2.
template <class T>
inline void MultiplyByPio2(const Quotient<T>& q, T y[2]) {
  T fraction[max_digits];  // most significant first, like the terms
  T terms[max_digits] = {};
  T weight = power_of_two<T>(q.exponent);
  for (int i = 0; i < q.count; ++i) {
    weight *= power_of_two<T>(-piece_bits<T>);
    fraction[i] = weight * static_cast<T>(q.digits[q.count - 1 - i]);
    for (int k = 0; k <= std::min(i, wanted_digits<T>); ++k) terms[i] += pio2_pieces<T>[k] * fraction[i - k];
  }
  T head = 0;
  for (int i = q.count - 1; i >= 0; --i) head += terms[i];
  T tail = terms[0] - head;
  for (int i = 1; i < q.count; ++i) tail += terms[i];
  y[0] = q.negative ? -head : head;
  y[1] = q.negative ? -tail : tail;
}

template <class T>
int32_t RemPio2Large(const T x[], T y[2], int32_t e0, int32_t nx) {
  const int skipped = std::max((e0 - 3) / piece_bits<T>, 0);
  Quotient<T> q;
  q.exponent = e0 - piece_bits<T> * (skipped + 1);
  q.count = 0;

  T columns[max_digits] = {};
  int column = 0;
  int missing = wanted_digits<T>;
  do {
    q.count += missing;
    for (; column <= q.count; ++column) {
      for (int j = 0; j < nx; ++j) columns[column] += x[j] * TwoOverPiDigit<T>(skipped + column - j);
    }
    CarryAndRound(columns, q);
    missing = MissingDigits(q);
  } while (missing != 0);

  AbsorbTop(q);
  MultiplyByPio2(q, y);
  return q.quadrant & 7;
}

// RemPio2Large of the pieces of a positive finite x beyond the reach of the Cody-Waite subtraction.
template <class T>
inline int32_t RemPio2LargeOf(T x, T y[2]) {
  T pieces[3];
  T rest = WithExponent(x, piece_bits<T> - 1);
  for (int i = 0; i < 2; ++i) {
    pieces[i] = static_cast<T>(static_cast<int32_t>(rest));
    rest = (rest - pieces[i]) * power_of_two<T>(piece_bits<T>);
  }
  pieces[2] = rest;
  const int32_t count = pieces[2] != 0 ? 3 : pieces[1] != 0 ? 2 : 1;
  return RemPio2Large<T>(pieces, y, exponent_of(x) - (piece_bits<T> - 1), count);
}

// RemPio2 of a finite double beyond about 2^20 * pi/2 in magnitude.
inline int32_t Reduce(double x, double y[2]) {
  const int32_t n = RemPio2LargeOf(ClearSign(x), y);
  if (!sign_bit(x)) return n;
  y[0] = -y[0];
  y[1] = -y[1];
  return -n;
}

}  // namespace ve::test::long_reduction

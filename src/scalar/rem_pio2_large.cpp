// Method (Payne and Hanek): multiply the argument by 2/pi in base 2^piece_bits, where every product of two
// digits is exact. Leading digits of 2/pi only add multiples of 8 to the product and are skipped. The whole
// part is the quadrant count; the fraction, extended for as long as its leading digits cancel, is multiplied
// by pi/2 to give the remainder.
#include <algorithm>
#include <bit>
#include <utility>

#include "scalar/rem_pio2.h"
#include "scalar/rounding.h"
#include "scalar/scaling.h"

namespace ve {
namespace {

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

}  // namespace

template <class T>
VE_KERNEL int32_t RemPio2Large(const T x[], T y[2], int32_t e0, int32_t nx) {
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

VE_INSTANTIATE_KERNEL(RemPio2Large);

// RemPio2Huge finds the same quotient in one product. Let g be 2/pi cut after the column at which the long
// multiplication stops, as an integer, and m the 24-bit significand of x with pieces x0, x1, x2. Column by
// column, piece j meets g without its last j digits, so the product is
//   N = x0 * g + x1 * floor(g / 2^8) + x2 * floor(g / 2^16)
//     = (m * g - x1 * 2^8 * (g mod 2^8) - x2 * (g mod 2^16)) / 2^16,
// and only its low bits matter: the quadrant mod 8 and the fraction. These come from a 128-bit window of g.
// The fraction then goes through the digits and the terms of MultiplyByPio2, which are whole numbers times
// powers of two: integer multiply-adds give them exactly. Its sums, two chains of float additions, decide
// the rounding; the common way takes the head from a product of the fraction, sooner than the terms give
// it, and the whole chains run beside it only to confirm it.
namespace {

// A 128-bit unsigned integer modulo 2^128, in two halves: i686 has no wider integer type.
struct Wide {
  uint64_t high;
  uint64_t low;
};

inline Wide Minus(Wide a, Wide b) { return {a.high - b.high - (a.low < b.low), a.low - b.low}; }

// a >> k for 0 < k < 64.
inline Wide ShiftRight(Wide a, int k) { return {a.high >> k, (a.low >> k) | (a.high << (64 - k))}; }

// m * a for m < 2^32.
inline Wide Times(uint32_t m, Wide a) {
  const uint64_t lowProduct = m * (a.low & 0xFFFFFFFF);
  const uint64_t middleProduct = m * (a.low >> 32);
  const uint64_t low = lowProduct + (middleProduct << 32);
  return {m * a.high + (middleProduct >> 32) + (low < lowProduct), low};
}

// The fraction bits of 2/pi in 32-bit words, after 64 zero bits that stand for the places before the point.
constexpr int leading_zero_bits = 64;
constexpr auto two_over_pi_words = [] {
  std::array<uint32_t, 2 + (24 * two_over_pi.size() + 31) / 32> words{};
  for (int p = 0; p < 24 * static_cast<int>(two_over_pi.size()); ++p) {
    const uint32_t bit = (two_over_pi[p / 24] >> (23 - p % 24)) & 1;
    const int q = p + leading_zero_bits;
    words[q / 32] |= bit << (31 - q % 32);
  }
  return words;
}();

// Bits last - 127 to last of 2/pi, bit 1 being the first after the point, as an integer: bit last is its
// lowest. Bits at and before the point are 0.
constexpr Wide TwoOverPiWindow(int last) {
  const int first = last - 127 + leading_zero_bits - 1;
  const int word = first / 32;
  const int shift = first % 32;
  const auto pair = [&](int i) { return (uint64_t{two_over_pi_words[i]} << 32) | two_over_pi_words[i + 1]; };
  const uint64_t a = pair(word);
  const uint64_t b = pair(word + 2);
  const uint64_t c = uint64_t{two_over_pi_words[word + 4]} << 32;
  // Two steps, so that no shift reaches 64 when shift is 0.
  return {(a << shift) | (b >> 1 >> (63 - shift)), (b << shift) | (c >> 1 >> (63 - shift))};
}

// The product stops after a whole digit: window i is TwoOverPiWindow(8i), for every digit the reduction
// can stop after (up to 14 skipped and 13 taken; never before the tenth).
constexpr auto two_over_pi_windows = [] {
  std::array<Wide, 30> windows{};
  for (int i = wanted_digits<float> + 1; i < static_cast<int>(windows.size()); ++i) {
    windows[i] = TwoOverPiWindow(piece_bits<float> * i);
  }
  return windows;
}();

// The pieces of pi/2 as whole numbers: piece k is pio2_digits[k] * 2^(-8k - 7).
constexpr auto pio2_digits = [] {
  std::array<int32_t, wanted_digits<float> + 1> digits{};
  for (int k = 0; k <= wanted_digits<float>; ++k) {
    float scaled = pio2_pieces<float>[k];
    for (int i = 0; i < 8 * k + 7; ++i) scaled *= 2;
    digits[k] = static_cast<int32_t>(scaled);
  }
  return digits;
}();

// The fractions that reach the terms have this many digits: digit i is worth 2^(8i) units.
constexpr int term_count = wanted_digits<float> + 1;
constexpr int term_groups = (term_count + 3) / 4;

// Term r is the sum of pio2_digits[k] * digit r + k over k, below 2^20, the digits being the fraction's from
// its lowest. Digits 2p and 2p + 1 meet the pieces in a multiply-add of the pair in every 32-bit lane with
// the pieces that reach the lane's term: lane l of group j, term 4j + l, takes pio2_digits[2p - 4j - l] and
// pio2_digits[2p + 1 - 4j - l], or 0 where there is no such piece.
constexpr int digit_pairs = term_count / 2;
template <int P, int J>
inline __m128i PiecesForPair() {
  const auto piece = [](int k) { return k >= 0 && k <= wanted_digits<float> ? pio2_digits[k] : 0; };
  const auto lane = [&](int l) { return piece(2 * P - 4 * J - l) | piece(2 * P + 1 - 4 * J - l) << 16; };
  return _mm_set_epi32(lane(3), lane(2), lane(1), lane(0));
}

// Digits 2P and 2P + 1 in every 32-bit lane, from the digits in 16-bit lanes.
template <int P>
inline __m128i DigitPair(__m128i low, __m128i high) {
  if constexpr (P < 4) {
    return _mm_shuffle_epi32(low, P * 0x55);
  } else {
    return _mm_shuffle_epi32(high, (P - 4) * 0x55);
  }
}

// The sum of Count vectors, as a tree.
template <int Count>
inline __m128i SumTree(const __m128i* v) {
  if constexpr (Count == 1) {
    return v[0];
  } else {
    return _mm_add_epi32(SumTree<Count / 2>(v), SumTree<Count - Count / 2>(v + Count / 2));
  }
}

// The sums of group J: pairs below 2J reach none of its terms.
template <int J, int... I>
inline __m128i GroupSums(const __m128i (&pairs)[digit_pairs], std::integer_sequence<int, I...>) {
  const __m128i products[] = {_mm_madd_epi16(pairs[2 * J + I], PiecesForPair<2 * J + I, J>())...};
  return SumTree<sizeof...(I)>(products);
}

template <int I>
inline float Lane(const __m128 (&v)[term_groups]) {
  return _mm_cvtss_f32(_mm_shuffle_ps(v[I / 4], v[I / 4], _MM_SHUFFLE(I % 4, I % 4, I % 4, I % 4)));
}

// The head and tail of MultiplyByPio2 from Count terms, lowest first.
template <int Count>
inline void SumTerms(const float terms[], float* head, float* tail) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    float sum = 0;
    ((sum += terms[I]), ...);
    *head = sum;
  }
  (std::make_integer_sequence<int, Count>{});
  [&]<int... I>(std::integer_sequence<int, I...>) {
    float sum = terms[Count - 1] - *head;
    ((sum += terms[Count - 2 - I]), ...);
    *tail = sum;
  }
  (std::make_integer_sequence<int, Count - 1>{});
}

// The fraction of x * 2/pi in units of 2^-fractionBits, rounded to the nearest quadrant and made positive,
// when the long multiplication stops after count digits of the fraction.
struct FloatFraction {
  Wide bits;
  int32_t quadrant;
  uint32_t negative;
};

// The low bits of N for the significand m of x, with lower pieces x1 and x2, and window g of 2/pi.
inline Wide Product(uint32_t m, uint32_t x1, uint32_t x2, Wide g) {
  constexpr int bits = piece_bits<float>;
  const uint64_t lowDigit = g.low % radix<float>;
  const uint64_t correction = x1 * radix<float> * lowDigit + x2 * (g.low % (1 << 2 * bits));
  return ShiftRight(Minus(Times(m, g), {0, correction}), 2 * bits);
}

// N when the product takes one more digit d of 2/pi: that column, x0 * d + x1 * g0 + x2 * g1 with the
// last two digits g0, g1 of the window, comes in below N's. Shorter than a second product.
inline Wide NextProduct(Wide n, uint32_t m, uint32_t x1, uint32_t x2, Wide g, uint32_t d) {
  constexpr int bits = piece_bits<float>;
  const auto g0 = static_cast<uint32_t>(g.low % radix<float>);
  const auto g1 = static_cast<uint32_t>((g.low >> bits) % radix<float>);
  const uint64_t column = (m >> 2 * bits) * d + x1 * g0 + x2 * g1;
  const uint64_t low = (n.low << bits) + column;
  return {((n.high << bits) | (n.low >> (64 - bits))) + (low < column), low};
}

// The low fractionBits bits of N as a signed number, the remainder rounded to the nearest quadrant: its high
// half sign-extended. At least 70 fraction bits: the point lies in the high half.
inline Wide SignedFraction(Wide n, int fractionBits) {
  const int spare = 128 - fractionBits;
  return {static_cast<uint64_t>(static_cast<int64_t>(n.high << spare) >> spare), n.low};
}

// The fraction from the signed one and the bits of N above the point.
inline FloatFraction FractionOf(Wide signedFraction, uint64_t whole) {
  // A negative remainder takes its magnitude, without a branch: its sign is as likely as not.
  const uint64_t flip = static_cast<uint64_t>(static_cast<int64_t>(signedFraction.high) >> 63);
  const auto negative = static_cast<uint32_t>(flip & 1);
  const uint64_t low = (signedFraction.low ^ flip) + negative;
  const uint64_t high = (signedFraction.high ^ flip) + (low < negative);
  return {{high, low}, static_cast<int32_t>((whole & 7) + negative), negative};
}

// The fraction in the low fractionBits bits of N.
inline FloatFraction FractionOf(Wide n, int fractionBits) {
  return FractionOf(SignedFraction(n, fractionBits), n.high >> (fractionBits - 64));
}

// The 128 bits of w in an SSE register, its low half first.
inline __m128i InRegister(Wide w) { return _mm_unpacklo_epi64(InSseRegister(w.low), InSseRegister(w.high)); }

// a if pick, else b, by masks. The compiler, which cannot see through the empty asm, makes no branch of it.
inline Wide Pick(bool pick, Wide a, Wide b) {
  uint64_t mask = 0 - uint64_t{pick};
  __asm__("" : "+r"(mask));
  return {(a.high & mask) | (b.high & ~mask), (a.low & mask) | (b.low & ~mask)};
}

// The argument's part in the product: its significand m with lower pieces x1 and x2, and where the product
// starts and stops.
struct HugeFloat {
  explicit constexpr HugeFloat(float x)
      : m((to_bits(x) & fraction_mask<float>) | (fraction_mask<float> + 1)),
        x1((m >> piece_bits<float>) % radix<float>),
        x2(m % radix<float>),
        e0(exponent_of(x) - (piece_bits<float> - 1)),
        skipped(std::max((e0 - 3) / piece_bits<float>, 0)),
        exponent(e0 - piece_bits<float> * (skipped + 1)) {}

  // The product ends with digit skipped + count + 1 of 2/pi.
  constexpr Wide Window(int count) const { return two_over_pi_windows[skipped + 1 + count]; }
  constexpr int FractionBits(int count) const { return piece_bits<float> * count - exponent; }
  FloatFraction FractionAfter(int count) const {
    return FractionOf(Product(m, x1, x2, Window(count)), FractionBits(count));
  }

  uint32_t m, x1, x2;
  int e0, skipped, exponent;
};

// What the common way takes from the exponent of x, by biased exponent from that of 2^7: the window of the
// product with wanted_digits, the digit of 2/pi after it, and the fraction bits of that product.
struct HugeExponent {
  Wide window;
  uint32_t nextDigit;
  int32_t firstBits;
};
constexpr int first_huge_exponent = exponent_bias<float> + 7;
constexpr auto huge_exponents = [] {
  std::array<HugeExponent, 2 * exponent_bias<float> + 1 - first_huge_exponent> table{};
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const HugeFloat h(
        from_bits<float>(static_cast<uint32_t>(first_huge_exponent + i) << fraction_bits<float>));
    table[i] = {h.Window(wanted_digits<float>),
                static_cast<uint32_t>(h.Window(wanted_digits<float> + 1).low % radix<float>),
                h.FractionBits(wanted_digits<float>)};
  }
  return table;
}();

// Done once a digit above the wanted ones is nonzero. Else the long multiplication takes one more digit,
// and one for each zero digit below the wanted ones' top.
inline bool Done(const FloatFraction& f) {
  return (f.bits.high >> (piece_bits<float> * wanted_digits<float> - 64)) != 0;
}

// Digit r of the fraction counted from its lowest, times pi/2, is term digitCount - 1 - r of
// MultiplyByPio2: the sum of pio2_digits[k] * digit r + k, here in lanes of four and in units of
// 2^(-fractionBits - 7). The fraction has exactly term_count digits, being at least 2^72 when done and
// below 2^80.
inline void Terms(const FloatFraction& fraction, __m128 (&groups)[term_groups]) {
  const __m128i digitBytes = InRegister(fraction.bits);
  const __m128i low = _mm_unpacklo_epi8(digitBytes, _mm_setzero_si128());
  const __m128i high = _mm_unpackhi_epi8(digitBytes, _mm_setzero_si128());
  const __m128i pairs[digit_pairs] = {DigitPair<0>(low, high), DigitPair<1>(low, high),
                                      DigitPair<2>(low, high), DigitPair<3>(low, high),
                                      DigitPair<4>(low, high)};
  const __m128i sums[term_groups] = {GroupSums<0>(pairs, std::make_integer_sequence<int, digit_pairs>{}),
                                     GroupSums<1>(pairs, std::make_integer_sequence<int, digit_pairs - 2>{}),
                                     GroupSums<2>(pairs, std::make_integer_sequence<int, digit_pairs - 4>{})};
  // Term r is its sum times 2^(8r): the weight goes into the exponent of the exact conversion. No term is
  // zero, each taking pio2_digits[9 - r] times the leading digit.
  for (int j = 0; j < term_groups; ++j) {
    const __m128i weights =
        _mm_set_epi32(4 * j + 3 < term_count ? (32 * j + 24) << fraction_bits<float> : 0,
                      4 * j + 2 < term_count ? (32 * j + 16) << fraction_bits<float> : 0,
                      (32 * j + 8) << fraction_bits<float>, (32 * j) << fraction_bits<float>);
    groups[j] = _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(_mm_cvtepi32_ps(sums[j])), weights));
  }
}

// v as a double, for v below 2^52: placed in the significand of 2^52, without a conversion of a 64-bit
// integer, which i686 lacks.
inline double ExactDouble(uint64_t v) {
  constexpr uint64_t two_52 = uint64_t{exponent_bias<double> + 52} << fraction_bits<double>;
  return from_bits<double>(two_52 | v) - power_of_two<double>(52);
}

// Near the sum of terms 0 to 8 of a fraction of term_count digits, in their units, given term 9: the
// fraction times the pieces of pi/2 as one number, less term 9. Its errors, from that number (below 2^-45)
// times the fraction, the bits it drops and the roundings, are below 2^38 units: far below the unit in the
// last place of the float sum, at least 2^44, the sum taking at least pio2_digits[1] * 2^64 from term 8.
constexpr double pio2_digits_sum = [] {
  double sum = 0;
  for (int k = wanted_digits<float>; k >= 0; --k) sum = sum / radix<float> + pio2_digits[k];
  return sum;
}();
inline double SumBelowTop(Wide f, double top) {
  constexpr int dropped = 28;
  const uint64_t kept = (f.high << (64 - dropped)) | (f.low >> dropped);
  return ExactDouble(kept) * (pio2_digits_sum * power_of_two<double>(dropped)) - top;
}

// The units of the terms, a power of two, with the sign of the remainder. Scaling the sums afterwards rounds
// them alike, none being subnormal.
inline float Scale(int fractionBits, uint32_t negative) {
  return from_bits<float>(((exponent_bias<float> - fractionBits - 7) << fraction_bits<float>) | negative
                                                                                                    << 31);
}

// RemPio2Huge of any argument: the loop of the long multiplication, and the sums of MultiplyByPio2 in its
// order. Kept out of the common way, whose registers it would crowd.
[[gnu::noinline]] int32_t RemPio2HugeAnyFraction(float x, float y[2]) {
  const HugeFloat h(x);
  int count = wanted_digits<float>;
  FloatFraction fraction = h.FractionAfter(count);
  while (!Done(fraction)) {
    if (fraction.bits.high == 0 && fraction.bits.low == 0) return RemPio2LargeOf(x, y);
    count += fraction.bits.high != 0 ? 1 : 2 + std::countl_zero(fraction.bits.low) / piece_bits<float>;
    // The product needs 16 bits below the fraction and 3 above it.
    if (h.FractionBits(count) + 2 * piece_bits<float> + 3 > 128 ||
        h.skipped + 1 + count >= static_cast<int>(two_over_pi_windows.size())) {
      return RemPio2LargeOf(x, y);
    }
    fraction = h.FractionAfter(count);
  }
  // Longer fractions are rare enough for the long way.
  if (fraction.bits.high >> (piece_bits<float> * term_count - 64) != 0) return RemPio2LargeOf(x, y);
  __m128 groups[term_groups];
  Terms(fraction, groups);
  alignas(16) float terms[4 * term_groups];
  for (int j = 0; j < term_groups; ++j) _mm_store_ps(terms + 4 * j, groups[j]);
  float head;
  float tail;
  SumTerms<term_count>(terms, &head, &tail);
  const float scale = Scale(h.FractionBits(count), fraction.negative);
  y[0] = head * scale;
  y[1] = tail * scale;
  return fraction.quadrant & 7;
}

}  // namespace

VE_KERNEL int32_t RemPio2Huge(float x, float y[2]) {
  constexpr int bits = piece_bits<float>;
  const uint32_t m = (to_bits(x) & fraction_mask<float>) | (fraction_mask<float> + 1);
  const uint32_t x1 = (m >> bits) % radix<float>;
  const uint32_t x2 = m % radix<float>;
  const auto biased = static_cast<int>(to_bits(x) >> fraction_bits<float>);
  const HugeExponent& e = huge_exponents[biased - first_huge_exponent];
  // Most quotients stop after wanted_digits, nearly all others one digit later: both products are formed
  // side by side, and a test of the first picks one without a branch, which would miss as often as a quarter
  // of the time. The rest take the long way, as do the few whose head below differs from the chain's.
  const Wide n = Product(m, x1, x2, e.window);
  const Wide next = NextProduct(n, m, x1, x2, e.window, e.nextDigit);
  // The first fraction's bits from 64, with its sign bit extended: the fraction, made positive, is at least
  // 2^72 (done) when they are below -256 or at least 256, and below 2^64 (two or more digits missing) when
  // they are 0 or -1, given low bits that are not all zero.
  const Wide first = SignedFraction(n, e.firstBits);
  const uint64_t upper = first.high;
  if (n.low == 0 || upper + 1 < 2) return RemPio2HugeAnyFraction(x, y);
  const bool firstDone = upper + 256 >= 512;
  const int fractionBits = e.firstBits + (firstDone ? 0 : bits);
  const FloatFraction fraction = FractionOf(Pick(firstDone, first, SignedFraction(next, e.firstBits + bits)),
                                            Pick(firstDone, n, next).high >> (fractionBits - 64));
  // The second fraction must be done, and either must have no more than term_count digits.
  if ((fraction.bits.high >> (bits * term_count - 64 - bits)) - 1 >= radix<float> - 1)
    return RemPio2HugeAnyFraction(x, y);
  // The head of MultiplyByPio2 adds the terms lowest first: the sum of terms 0 to 8, then term 9. That sum
  // is nearly always the exact one rounded, which a product of the fraction gives sooner than the terms do;
  // the whole chain runs beside it only to be compared.
  const auto leading = static_cast<int32_t>(fraction.bits.high >> (bits * (term_count - 1) - 64));
  constexpr int top_weight = bits * (term_count - 1);
  const double top = static_cast<double>(leading) * (pio2_digits[0] * power_of_two<double>(top_weight));
  const float head = static_cast<float>(SumBelowTop(fraction.bits, top)) +
                     static_cast<float>(leading) * (pio2_digits[0] * power_of_two<float>(top_weight));
  __m128 groups[term_groups];
  Terms(fraction, groups);
  // The whole chain, from term 0 (no term is zero, and 0 + term 0 is term 0), and the tail of
  // MultiplyByPio2, which adds the terms highest first, straight from the lanes: an array of them would go
  // through memory.
  const float whole = [&]<int... R>(std::integer_sequence<int, R...>) {
    float sum = Lane<0>(groups);
    ((sum += Lane<R + 1>(groups)), ...);
    return sum;
  }
  (std::make_integer_sequence<int, term_count - 1>{});
  const float tail = [&]<int... R>(std::integer_sequence<int, R...>) {
    float sum = Lane<term_count - 1>(groups) - head;
    ((sum += Lane<term_count - 2 - R>(groups)), ...);
    return sum;
  }
  (std::make_integer_sequence<int, term_count - 1>{});
  if (to_bits(whole) != to_bits(head)) return RemPio2HugeAnyFraction(x, y);
  const float scale = Scale(fractionBits, fraction.negative);
  y[0] = head * scale;
  y[1] = tail * scale;
  return fraction.quadrant & 7;
}

// RemPio2Huge for doubles finds the quotient of RemPio2Large<double> in one integer product as well. Let m
// be the 53-bit significand of x, with m * 2^19 = x0 * 2^48 + x1 * 2^24 + x2 for its pieces, and g the
// digits of 2/pi up to the last column as an integer. The long multiplication sums, exactly,
//   N = x0 * g + x1 * floor(g / 2^24) + x2 * floor(g / 2^48)
//     = (m * g - x1 * 2^5 * (g mod 2^24) - (m mod 2^5) * (g mod 2^48)) / 2^29,
// and only its low bits matter: the quadrant mod 8 and the fraction. These come from a window of g in 32-bit
// words, whose products fit in 64 bits. The fraction then goes through MultiplyByPio2 as in the long way.
namespace {

constexpr int window_words = 7;

// The bits of 2/pi after one window of zero bits, which stand for the places before the point.
constexpr int window_zero_bits = 32 * window_words;
constexpr auto two_over_pi_stream = [] {
  std::array<uint32_t, (window_zero_bits + 24 * two_over_pi.size() + 31) / 32 + 1> words{};
  for (int p = 0; p < 24 * static_cast<int>(two_over_pi.size()); ++p) {
    const uint32_t bit = (two_over_pi[p / 24] >> (23 - p % 24)) & 1;
    const int q = p + window_zero_bits;
    words[q / 32] |= bit << (31 - q % 32);
  }
  return words;
}();

// Bits last - 32 * window_words + 1 to last of 2/pi as an integer (bit 1 is the first after the point) in
// words, lowest first.
inline void TwoOverPiEndingAt(int last, uint32_t g[window_words]) {
  const int end = last - 1 + window_zero_bits;
  for (int i = 0; i < window_words; ++i) {
    const int start = end - 32 * i - 31;
    const uint64_t pair =
        (uint64_t{two_over_pi_stream[start / 32]} << 32) | two_over_pi_stream[start / 32 + 1];
    g[i] = static_cast<uint32_t>(pair >> (32 - start % 32));
  }
}

// Bits first to first + 63 of the words w, lowest first; 0 beyond its last word.
template <size_t Size>
inline uint64_t BitsFrom(const uint32_t (&w)[Size], int first) {
  const int word = first / 32;
  const auto at = [&](int i) { return i < static_cast<int>(Size) ? uint64_t{w[i]} : 0; };
  const uint64_t low = at(word) | (at(word + 1) << 32);
  const int shift = first % 32;
  return shift == 0 ? low : (low >> shift) | (at(word + 2) << (64 - shift));
}

// MultiplyByPio2 of a fraction of Count digits, written out for the compiler: the same operations in the
// same order, without the loops' bounds and the zeroed arrays.
template <int Count>
inline void MultiplyDigitsByPio2(const Quotient<double>& q, double y[2]) {
  double fraction[Count];
  double weight = power_of_two<double>(q.exponent);
  for (int i = 0; i < Count; ++i) {
    weight *= power_of_two<double>(-piece_bits<double>);
    fraction[i] = weight * static_cast<double>(q.digits[Count - 1 - i]);
  }
  double terms[Count];
  for (int i = 0; i < Count; ++i) {
    double term = pio2_pieces<double>[0] * fraction[i];
    for (int k = 1; k <= std::min(i, wanted_digits<double>); ++k)
      term += pio2_pieces<double>[k] * fraction[i - k];
    terms[i] = term;
  }
  double head = 0;
  for (int i = Count - 1; i >= 0; --i) head += terms[i];
  double tail = terms[0] - head;
  for (int i = 1; i < Count; ++i) tail += terms[i];
  y[0] = q.negative ? -head : head;
  y[1] = q.negative ? -tail : tail;
}

}  // namespace

VE_KERNEL int32_t RemPio2Huge(double x, double y[2]) {
  constexpr int bits = piece_bits<double>;
  constexpr uint64_t word_mask = 0xFFFFFFFF;
  const uint64_t m = (to_bits(x) & fraction_mask<double>) | (fraction_mask<double> + 1);
  const uint64_t x1 = (m >> 5) % radix<double>;
  const auto mLow = static_cast<uint32_t>(m);
  const auto mHigh = static_cast<uint32_t>(m >> 32);
  const int e0 = exponent_of(x) - (bits - 1);
  const int skipped = std::max((e0 - 3) / bits, 0);

  // The fraction of x * 2/pi in units of 2^-fractionBits, rounded to the nearest quadrant and made positive.
  int count = wanted_digits<double>;
  int fractionBits;
  uint32_t fraction[window_words];
  int32_t quadrant;
  bool negative;
  for (;;) {
    const int last = bits * (skipped + count + 1);
    fractionBits = last - e0;
    // The product needs 29 bits below the fraction and 3 above it. Fractions whose leading 72 bits cancel
    // need more than the window holds, and take the long way.
    if (fractionBits + 29 + 3 > 32 * window_words) return RemPio2LargeOf(x, y);
    uint32_t g[window_words];
    TwoOverPiEndingAt(last, g);
    const uint64_t gLow24 = g[0] % radix<double>;
    const uint64_t gLow48 = ((uint64_t{g[1]} & 0xFFFF) << 32) | g[0];
    const uint64_t correction = x1 * 32 * gLow24 + (m % 32) * gLow48;
    // p = m * g - correction modulo 2^(32 * window_words).
    uint32_t p[window_words];
    uint64_t carry = 0;
    uint64_t borrow = correction;
    for (int i = 0; i < window_words; ++i) {
      const uint64_t a = uint64_t{mLow} * g[i];
      const uint64_t b = i > 0 ? uint64_t{mHigh} * g[i - 1] : 0;
      const uint64_t sum = carry + (a & word_mask) + (b & word_mask);
      carry = (sum >> 32) + (a >> 32) + (b >> 32);
      const uint64_t word = sum & word_mask;
      const uint64_t taken = borrow & word_mask;
      p[i] = static_cast<uint32_t>(word - taken);
      borrow = (borrow >> 32) + (word < taken);
    }
    // N = p / 2^29.
    quadrant = static_cast<int32_t>(BitsFrom(p, 29 + fractionBits) & 7);
    negative = (BitsFrom(p, 29 + fractionBits - 1) & 1) != 0;
    for (int i = 0; i < window_words; ++i) {
      const int first = 32 * i;
      const uint64_t word = first < fractionBits ? BitsFrom(p, 29 + first) & word_mask : 0;
      const int kept = fractionBits - first;
      fraction[i] =
          static_cast<uint32_t>(kept >= 32 ? word : word & ((uint64_t{1} << std::max(kept, 0)) - 1));
    }
    if (negative) {
      // 2^fractionBits - fraction, which is positive and below 2^(fractionBits - 1).
      uint64_t borrowed = 0;
      for (uint32_t& word : fraction) {
        const uint64_t taken = word + borrowed;
        borrowed = taken != 0;
        word = static_cast<uint32_t>(0 - taken);
      }
      for (int i = 0; i < window_words; ++i) {
        const int kept = fractionBits - 32 * i;
        if (kept < 32) fraction[i] &= static_cast<uint32_t>((uint64_t{1} << std::max(kept, 0)) - 1);
      }
      ++quadrant;
    }
    // Done once a digit above the wanted ones is nonzero. Else the long multiplication takes one more
    // digit, and one for each zero digit below the wanted ones' top.
    bool done = false;
    for (int i = bits * wanted_digits<double> / 32; i < window_words; ++i) done |= fraction[i] != 0;
    if (done) break;
    int missing = 1;
    while (missing <= wanted_digits<double> &&
           (BitsFrom(fraction, bits * (wanted_digits<double> - missing)) & (radix<double> - 1)) == 0) {
      ++missing;
    }
    if (missing > wanted_digits<double>) return RemPio2LargeOf(x, y);  // a fraction of 0
    count += missing;
  }

  // The digits of the fraction, without leading zeros, as AbsorbTop leaves them.
  Quotient<double> q;
  q.negative = negative;
  q.count = 0;
  for (int i = 0; 24 * i < fractionBits; ++i) {
    q.digits[i] = static_cast<int32_t>(BitsFrom(fraction, 24 * i) & (radix<double> - 1));
    if (q.digits[i] != 0) q.count = i + 1;
  }
  q.exponent = bits * q.count - fractionBits;
  // Nearly every fraction has 5 digits, most others 6.
  if (q.count == wanted_digits<double> + 1) {
    MultiplyDigitsByPio2<wanted_digits<double> + 1>(q, y);
  } else if (q.count == wanted_digits<double> + 2) {
    MultiplyDigitsByPio2<wanted_digits<double> + 2>(q, y);
  } else {
    MultiplyByPio2(q, y);
  }
  return quadrant & 7;
}

}  // namespace ve

// The seven exact functions of a 64-bit integer and a double, on the cases that pick their paths.
#include "support/int_rows.h"
#include "vecore/int_rules.h"

namespace ve::test {
namespace {

// Divisors from this value up are the rows marked bit by bit below, so the tables place operands
// on it and next to it.
constexpr unsigned long long two_to_63 = 0x8000000000000000;
constexpr double nan = library_nan;

using SignedPlus = long long (*)(long long, double);
using UnsignedPlus = unsigned long long (*)(unsigned long long, double);
using DoubleByInteger = unsigned long long (*)(double, unsigned long long);
using IntegerByDouble = unsigned long long (*)(unsigned long long, double);
using RemainderOfInteger = unsigned long long (*)(unsigned long long, double, bool);

TEST(ExactPlus, Int64) {
  // The cast selects one overload of the function by its exact signature. The rows check that d is
  // not clamped before the addition: MIN + 2^63 is 0, although 2^63 alone is out of range. MIN +
  // 0.5 and MAX - 0.5 round away from zero onto the limits themselves, without passing them.
  ExpectCalls("IntPlusFtorIMPL", static_cast<SignedPlus>(IntPlusFtorIMPL), {
      {{-3, 2.5}, -1, "exactly -0.5: away from zero"},
      {{3, -2.5}, 1, ""},
      {{-2, 2.5}, 1, ""},
      {{0, 2.5}, 3, ""},
      {{0, -2.5}, -3, ""},
      {{5, -largest_below_half}, 5, "not a half: d - floor(d) == 0.5 in double would give 6"},
      {{-5, largest_below_half}, -5, ""},
      {{0, largest_below_half}, 0, ""},
      {{int64_min, 0.5}, int64_min, "exactly MIN + 0.5, away from zero"},
      {{int64_max, -0.5}, int64_max, "exactly MAX - 0.5, away from zero"},
      {{int64_max - 1, 0.5}, int64_max, ""},
      {{int64_min, -1.0}, int64_min, ""},
      {{int64_max, 1.0}, int64_max, ""},
      {{5, nan}, 0, ""},
      {{0, inf}, int64_max, ""},
      {{0, -inf}, int64_min, ""},
      {{int64_min, 0x1p63}, 0, "d beyond the range, the sum inside"},
      {{-1, 0x1p63}, int64_max, ""},
      {{-0x4000000000000000, 0x1p63}, 0x4000000000000000, ""},
      {{int64_min, 0x1p64 - 2048}, 0x7FFFFFFFFFFFF800, ""},
      {{int64_min, 0x1p64}, int64_max, ""},
      {{1, -0x1p63}, int64_min + 1, ""},
      {{2, -0x1p63 - 4096}, int64_min, ""},
      {{int64_max, -0x1p63 - 2048}, -2049, ""},
      {{int64_max, -0x1p64}, int64_min, ""},
      {{3, 0x1p53 + 2}, 9007199254740997, "a sum no double holds"},
  });
}

TEST(ExactPlus, Uint64) {
  // A sum below zero is rounded and then clamped: 2 - 2.5 is -0.5, which gives 0. uint64_max -
  // 2^64 is exactly -1 and clamps too, while uint64_max - (2^64 - 2048) is 2047, so a large
  // negative d does not by itself mean 0.
  ExpectCalls("IntPlusFtorIMPL", static_cast<UnsignedPlus>(IntPlusFtorIMPL), {
      {{5, -2.5}, 3, "2.5 up"},
      {{3, -2.5}, 1, ""},
      {{2, -2.5}, 0, "-0.5 clamps"},
      {{0, 2.5}, 3, ""},
      {{5, -largest_below_half}, 5, "not a half"},
      {{0, largest_below_half}, 0, ""},
      {{0x10000000000000, 0.5}, 0x10000000000001, ""},
      {{uint64_max, 0.5}, uint64_max, ""},
      {{7, -0.0}, 7, ""},
      {{7, nan}, 0, ""},
      {{7, -inf}, 0, ""},
      {{0, inf}, uint64_max, ""},
      {{0, 0x1p64}, uint64_max, ""},
      {{two_to_63, 0x1p63}, uint64_max, "exactly 2^64"},
      {{1, 0x1p64 - 2048}, 0xFFFFFFFFFFFFF801, ""},
      {{uint64_max, -0x1p64}, 0, "exactly -1"},
      {{uint64_max, -(0x1p64 - 2048)}, 2047, ""},
  });
}

TEST(ExactTimes, Uint64) {
  // The product must keep the bits below one unit, since they decide the rounding: uint64_max *
  // 2^-65 is just below one half and gives 0. With 8191 the product is 2^64 - 0.5, so the carry
  // from rounding passes the maximum after the range looked fine. With 8190 it is a whole number
  // that fits.
  ExpectCalls("IntTimesFtorIMPL", &IntTimesFtorIMPL, {
      {{3, 0.5}, 2, "1.5 up"},
      {{5, 0.1}, 1, "0.1 is a little above a tenth"},
      {{3, 2.5}, 8, ""},
      {{1, largest_below_half}, 0, ""},
      {{0x20000000000001, 1.0}, 0x20000000000001, "a product no double holds"},
      {{two_to_63, 2.0}, uint64_max, ""},
      {{two_to_63 - 1, 2.0}, 0xFFFFFFFFFFFFFFFE, ""},
      {{uint64_max, 1.0}, uint64_max, ""},
      {{uint64_max, 0.5}, two_to_63, "2^63 - 0.5 up"},
      {{0xC000000000000000, 0x1p-64}, 1, "0.75"},
      {{uint64_max, 0x1.8p-65}, 1, "about 0.75"},
      {{uint64_max, 0x1p-65}, 0, "just below one half"},
      {{uint64_max, 0x1p-64}, 1, ""},
      {{uint64_max, 0x1p-66}, 0, ""},
      {{8191, 0x1.0008004002001p+51}, uint64_max, "exactly 2^64 - 0.5 rounds up past MAX"},
      {{8190, 0x1.0008004002001p+51}, 18444491998984400895ull, ""},
      {{1, 0x1p64}, uint64_max, ""},
      {{1, 0x1p64 - 2048}, 0xFFFFFFFFFFFFF800, ""},
      {{1, 0x1p-1074}, 0, ""},
      {{7, -0.0}, 0, ""},
      {{5, -2.0}, 0, ""},
      {{5, nan}, 0, ""},
      {{0, inf}, 0, ""},
      {{1, inf}, uint64_max, ""},
  });
}

TEST(ExactRdivide, DoubleByUint64) {
  // Fractions close to one half need the exact remainder: 2^63 / uint64_max is slightly above it
  // and gives 1, while 2^63 - 1024 is slightly below and gives 0. 2^127 / (2^64 - 1) is 2^63 + 0.5
  // and a little, so it rounds up to 2^63 + 1. Zero divisors give the maximum for a positive d,
  // otherwise 0.
  ExpectCalls("IntRdivideFtorIMPL", static_cast<DoubleByInteger>(IntRdivideFtorIMPL), {
      {{5.0, 2}, 3, "2.5 up"},
      {{4.9, 2}, 2, ""},
      {{1.0, 3}, 0, ""},
      {{1.5, 3}, 1, ""},
      {{1.0, 2}, 1, ""},
      {{largest_below_half, 1}, 0, ""},
      {{0x1p-1074, 1}, 0, ""},
      {{0x1p80, 1}, uint64_max, ""},
      {{0x1p64 - 2048, 1}, 0xFFFFFFFFFFFFF800, ""},
      {{0x1p64, 2}, two_to_63, "the long division"},
      {{0x1p65, 2}, uint64_max, ""},
      {{1e19, 3}, 3333333333333333333, ""},
      {{0x1p63, two_to_63 + 1}, 1, "a divisor of 2^63 or more: bit by bit"},
      {{0x1p64 - 2048, two_to_63}, 2, ""},
      {{0x1p63, uint64_max}, 1, "a little above one half"},
      {{0x1p63 - 1024, uint64_max}, 0, "a little below one half"},
      {{0x1p127, uint64_max}, 0x8000000000000001, "2^63 + 0.5 and a little"},
      {{0x1p127, two_to_63 + 1}, 0xFFFFFFFFFFFFFFFE, ""},
      {{0x1p127, two_to_63}, uint64_max, "2^64"},
      {{0.75, two_to_63}, 0, ""},
      {{7.0, 0}, uint64_max, ""},
      {{-7.0, 0}, 0, ""},
      {{-0.0, 0}, 0, ""},
      {{nan, 0}, 0, ""},
      {{inf, 5}, uint64_max, ""},
      {{-3.0, 2}, 0, ""},
  });
}

TEST(ExactRdivide, Uint64ByDouble) {
  // The rounding turns on whether twice the remainder reaches the divisor: 1 / 2.0 gives 1, but
  // the next double above 2 gives 0. Tiny divisors such as 2^-1074 push the quotient far past 2^64
  // and saturate. A zero dividend gives 0 even over a zero divisor.
  ExpectCalls("IntRdivideFtorIMPL", static_cast<IntegerByDouble>(IntRdivideFtorIMPL), {
      {{7, 2.0}, 4, ""},
      {{10, 4.0}, 3, ""},
      {{1, 3.0}, 0, ""},
      {{1, 2.0}, 1, ""},
      {{1, 2.0000000000000004}, 0, ""},
      {{uint64_max, 0x1p64}, 1, ""},
      {{uint64_max, 0x1p65}, 0, ""},
      {{uint64_max, 0x1p64 + 4096}, 1, ""},
      {{1, 0x1p-63}, two_to_63, "the long division"},
      {{1, 0x1p-64}, uint64_max, ""},
      {{two_to_63 - 1, 0.5}, 0xFFFFFFFFFFFFFFFE, ""},
      {{two_to_63, 0.5}, uint64_max, ""},
      {{uint64_max, 0.5}, uint64_max, ""},
      {{1, 0x1p-1074}, uint64_max, ""},
      {{3, -0.0}, uint64_max, "a zero divisor of either sign"},
      {{0, 0.0}, 0, ""},
      {{0, nan}, 0, ""},
      {{3, inf}, 0, ""},
      {{3, -1.0}, 0, ""},
      {{5, nan}, 0, ""},
  });
}

TEST(ExactRemMod, DoubleByUint64) {
  // The rows keep d finite and non-negative and the divisor nonzero. The remainder is rounded
  // last, so it may equal the divisor, as 4.6 does for 5. Huge dividends must be reduced exactly:
  // 2^1023 is an odd power of 2 and leaves 2 modulo 3.
  ExpectCalls("IntRemModFtorIMPL", static_cast<DoubleByInteger>(IntRemModFtorIMPL), {
      {{7.5, 5}, 3, "2.5 up"},
      {{7.4, 5}, 2, ""},
      {{9.6, 5}, 5, "4.6 rounds to the divisor itself"},
      {{4.5, 5}, 5, "below the divisor: its own remainder"},
      {{largest_below_half, 7}, 0, "exact rounding: d + 0.5 in double would give 1"},
      {{0x1p52 + 1, 0x1000000000000000}, 0x10000000000001, "exact rounding: d + 0.5 would give 2^52 + 2"},
      {{0.0, 5}, 0, ""},
      {{0.5, 1}, 1, ""},
      {{0x1p70, 3}, 1, ""},
      {{0x1p1023, 3}, 2, "the most steps"},
      {{2.0, two_to_63}, 2, ""},
      {{0x1p64 - 2048, two_to_63}, 0x7FFFFFFFFFFFF800, "a divisor of 2^63 or more: bit by bit"},
      {{0x1p64, two_to_63 + 1}, 0x7FFFFFFFFFFFFFFF, ""},
      {{0x1p1023, uint64_max}, two_to_63, "2^1023 = 2^63 modulo 2^64 - 1"},
      {{0x1p1023, two_to_63}, 0, ""},
  });
}

TEST(ExactRemMod, Uint64ByDouble) {
  // The flag asks for the complement d - r in place of the remainder r, unless r is 0. For 7 and
  // 2.25, r is 0.25 and the complement 2. The complement is formed before rounding: for 7 and 0.75
  // it is 0.5 and gives 1. It can also exceed 64 bits, as 2^70 - 5 does, and then clamps.
  ExpectCalls("IntRemModFtorIMPL", static_cast<RemainderOfInteger>(IntRemModFtorIMPL), {
      {{10, 4.0, false}, 2, ""},
      {{10, 4.0, true}, 2, ""},
      {{12, 4.0, true}, 0, "no remainder, no complement"},
      {{0x1000000000000000, 0x1p53, true}, 0, ""},
      {{0x1000000000000001, 0x1p53, true}, 0x1FFFFFFFFFFFFF, ""},
      {{7, 2.5, false}, 2, ""},
      {{7, 2.25, true}, 2, "2.25 - 0.25"},
      {{7, 0.75, false}, 0, "0.25"},
      {{7, 0.75, true}, 1, "0.5 up"},
      {{1, 0.5000000000000001, false}, 0, ""},
      {{5, 0.25, false}, 0, ""},
      {{5, largest_below_half, true}, 0, "a divisor below one half"},
      {{uint64_max, 3.0, false}, 0, ""},
      {{uint64_max, 0x1p63, false}, two_to_63 - 1, ""},
      {{uint64_max, 0x1p63, true}, 1, ""},
      {{5, 0x1p70, false}, 5, ""},
      {{5, 0x1p70, true}, uint64_max, ""},
      {{two_to_63, 0x1p64 + 4096, true}, 0x8000000000001000, "d - a fits, though d >= 2^64"},
      {{5, 0x1p64, true}, 0xFFFFFFFFFFFFFFFB, ""},
      {{uint64_max, 0x1p64, true}, 1, ""},
      {{4096, 0x1p64 + 4096, true}, uint64_max, "exactly 2^64"},
      {{1, 0x1p64 + 4096, true}, uint64_max, ""},
  });
}

}  // namespace
}  // namespace ve::test

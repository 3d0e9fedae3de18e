// The rules of integers of one type against the exact result clamped to the type: every int8 and uint8 value
// and pair, and for every type the pairs of its edges and random pairs.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "int_rules/abs_sign.h"
#include "int_rules/bitwise.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "int_rules/power.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "support/int_power_reference.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

// Runs each integer rule beside a second, independent computation of its result. Exact, Rdivide
// and ExactPowerOf give the expected values, and ExpectOneOperandRules and ExpectTwoOperandRules
// feed one list of values or pairs to all the rules at once. The tests differ in the lists they
// build: exhaustive for the 8-bit types, edges and random numbers for every type. Tables of
// results written by hand follow, which would also expose a mistake that a rule and its reference
// share. The last test holds the 128-bit bitwise forms against the uint8 rules.
template <class T>
using Limits = IntegerLimits<T>;

// The exact results. Types up to 32 bits compute in long long (unsigned for the products), where nothing
// overflows, and clamp; the 64-bit types use the compiler's checked arithmetic, and magnitudes for the
// remainders.
template <class T>
T Clamp(long long exact) {
  // The limits are converted to long long too, so T may have at most 32 bits: the Max of uint64
  // would become -1. Clamp<int8_t>(200) is 127.
  return static_cast<T>(std::clamp<long long>(exact, Limits<T>::Min, Limits<T>::Max));
}

template <class T>
uint64 Magnitude(T x) {
  // The negation is done in uint64, where it wraps instead of overflowing, so MIN has a magnitude
  // as well: -128 becomes 2^64 - 128, and 0 minus that is 128.
  return std::cmp_less(x, 0) ? 0 - static_cast<uint64>(x) : static_cast<uint64>(x);
}

template <class T>
T WithSign(uint64 magnitude, bool negative) {
  // The inverse of Magnitude: 3 and true give 2^64 - 3, which the cast turns into -3. The caller
  // sees to it that the result fits T; 2^63 with a minus sign is just int64's MIN.
  return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

template <class T>
struct Exact {
  static T Abs(T a) {
    // MIN of int64 has the magnitude 2^63, one more than Max, and the min brings it down to Max.
    if constexpr (is_64_bit<T>) return static_cast<T>(std::min<uint64>(Magnitude(a), Limits<T>::Max));
    else return Clamp<T>(std::abs(static_cast<long long>(a)));
  }
  // The difference of two bools is 1, 0 or -1. For an unsigned type cmp_less is never true, so 200
  // in uint8 gives 1.
  static T Sign(T a) { return static_cast<T>(std::cmp_greater(a, 0) - std::cmp_less(a, 0)); }
  // Unsigned types of up to 32 bits need no case of their own: -7 clamps to 0. In int64 a negative
  // operand goes through Abs, since -MIN would overflow; negating the others cannot.
  static T Uminus(T a) {
    if constexpr (!is_64_bit<T>) return Clamp<T>(-static_cast<long long>(a));
    else if constexpr (std::is_unsigned_v<T>) return 0;  // -a <= 0
    else return a < 0 ? Abs(a) : static_cast<T>(-a);
  }
  static T Plus(T a, T b) {
    if constexpr (!is_64_bit<T>) return Clamp<T>(static_cast<long long>(a) + b);
    T r;
    // The builtin returns true on overflow; otherwise r holds the exact sum.
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed. Unsigned sums can pass only Max, and b is then above 0.
    return std::cmp_greater(b, 0) ? Limits<T>::Max : Limits<T>::Min;
  }
  static T Minus(T a, T b) {
    if constexpr (!is_64_bit<T>) return Clamp<T>(static_cast<long long>(a) - b);
    T r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    // Subtracting a positive b can only pass the lower end, and a negative b only the upper one.
    // Unsigned 3 - 5 has b > 0 and gives Min, which is 0.
    return std::cmp_greater(b, 0) ? Limits<T>::Min : Limits<T>::Max;
  }
  static T Times(T a, T b) {
    // (2^32 - 1)^2 is above the largest long long but fits unsigned long long, hence the separate
    // case. The 1ull widens a before it is multiplied. Products of int32 reach 2^62 at most and
    // fit the signed branch.
    if constexpr (std::is_same_v<T, uint32_t>) {
      return static_cast<T>(std::min<unsigned long long>(1ull * a * b, Limits<T>::Max));
    } else if constexpr (!is_64_bit<T>) {
      return Clamp<T>(static_cast<long long>(a) * b);
    }
    T r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    // A product with a zero never overflows, so both signs are real here: equal ones passed Max,
    // different ones Min.
    return std::cmp_less(a, 0) == std::cmp_less(b, 0) ? Limits<T>::Max : Limits<T>::Min;
  }
  // Truncated: the sign of a. Floored: the sign of b.
  static T Rem(T a, T b) {
    // In long long even the int32 MIN % -1 is harmless, where a 32-bit division would trap.
    if constexpr (!is_64_bit<T>) return b == 0 ? 0 : static_cast<T>(static_cast<long long>(a) % b);
    if (b == 0) return 0;
    // The remainder is smaller than |b|, so it fits T with either sign. int64's MIN by -1 becomes
    // 2^63 % 1 = 0 without a signed division.
    return WithSign<T>(Magnitude(a) % Magnitude(b), std::cmp_less(a, 0));
  }
  static T Mod(T a, T b) {
    if constexpr (!is_64_bit<T>) {
      const long long x = a, y = b;
      // Adding y moves a remainder of the wrong sign to the side of y, and the second % undoes the
      // addition where it was not needed. For -7 and 2: -1 + 2 = 1. For -7 and -2: -1 - 2 = -3,
      // and -3 % -2 = -1.
      return y == 0 ? a : static_cast<T>((x % y + y) % y);
    }
    if (b == 0) return a;
    const uint64 m = Magnitude(a) % Magnitude(b);
    // Without this return, 6 and -3 would give |b| - 0 = 3 with a minus sign, -3 instead of 0.
    if (m == 0) return 0;
    const bool sameSign = std::cmp_less(a, 0) == std::cmp_less(b, 0);
    // With different signs the floored remainder is what m lacks to |b|. For 7 and -3, m = 1 and
    // the result is -(3 - 1) = -2.
    return WithSign<T>(sameSign ? m : Magnitude(b) - m, std::cmp_less(b, 0));
  }
};

// The quotient rounded half away from zero: from 2|a| + |b| over 2|b| in long long, and for the 64-bit
// types from the remainder against half the divisor, rounded up.
template <class T>
T Rdivide(T a, T b) {
  // A zero divisor gives the end of the range on the side of a, and 0 for 0 / 0.
  if (b == 0) return a == 0 ? 0 : std::cmp_greater(a, 0) ? Limits<T>::Max : Limits<T>::Min;
  const bool negative = std::cmp_less(a, 0) != std::cmp_less(b, 0);
  if constexpr (!is_64_bit<T>) {
    const long long x = std::abs(static_cast<long long>(a)), y = std::abs(static_cast<long long>(b));
    // Adding half of y before dividing by y, with both doubled to stay whole: 7 / 2 is (14 + 2) /
    // 4 = 4, 4 / 3 is (8 + 3) / 6 = 1. For int8, -128 / -1 gives 257 / 2 = 128, which Clamp lowers
    // to 127.
    const long long q = (2 * x + y) / (2 * y);
    return Clamp<T>(negative ? -q : q);
  }
  const uint64 x = Magnitude(a), y = Magnitude(b);
  // y / 2 + y % 2 is half of y rounded up. For y = 3 it is 2, so a remainder of 2 rounds up and 1
  // does not. Doubling the remainder instead could overflow 64 bits.
  const uint64 q = x / y + (x % y >= y / 2 + y % 2);  // y = 1 leaves no remainder, so nothing wraps
  // A negative quotient may have the magnitude 2^63, one more than a positive one: MIN / 1 must
  // stay MIN, while MIN / -1 falls to the next line and gives Max.
  if (negative) return q > Magnitude(Limits<T>::Min) ? Limits<T>::Min : WithSign<T>(q, true);
  return q > static_cast<uint64>(Limits<T>::Max) ? Limits<T>::Max : static_cast<T>(q);
}

template <class T>
void ExpectOneOperandRules(const std::vector<T>& values) {
  FirstMismatches abs("Abs"), sign("Sign"), uminus("Uminus"), bitcmp("Bitcmp");
  for (const T a : values) {
    abs.Expect(IntAbsFtor{}(a), Exact<T>::Abs(a), a);
    sign.Expect(IntSignFtor{}(a), Exact<T>::Sign(a), a);
    uminus.Expect(IntUminusFtor{}(a), Exact<T>::Uminus(a), a);
    // The complement is taken in 64 bits and the cast keeps the low ones: 0x0F in uint8 gives
    // 0xF0.
    bitcmp.Expect(IntBitcmpFtor{}(a), static_cast<T>(~static_cast<uint64>(a)), a);
  }
}

template <class T>
void ExpectTwoOperandRules(const std::vector<std::pair<T, T>>& pairs) {
  FirstMismatches plus("Plus"), minus("Minus"), times("Times"), max("Max"), min("Min");
  FirstMismatches bitand_("Bitand"), bitor_("Bitor"), bitxor_("Bitxor"), rem("Rem"), mod("Mod");
  FirstMismatches rdivide("Rdivide"), power("Power"), checked("PowerChecked"), rejected("PowerChecked throws");
  for (const auto& [a, b] : pairs) {
    plus.Expect(IntPlusFtor{}(a, b), Exact<T>::Plus(a, b), a, b);
    minus.Expect(IntMinusFtor{}(a, b), Exact<T>::Minus(a, b), a, b);
    times.Expect(IntTimesFtor{}(a, b), Exact<T>::Times(a, b), a, b);
    max.Expect(IntMaxFtor{}(a, b), std::cmp_less(a, b) ? b : a, a, b);
    min.Expect(IntMinFtor{}(a, b), std::cmp_less(a, b) ? a : b, a, b);
    // Widening copies the sign bit upwards, but each result bit depends only on the same bit of x
    // and y, so the cast back to T gives the exact result.
    const auto x = static_cast<uint64>(a), y = static_cast<uint64>(b);
    bitand_.Expect(IntBitandFtor{}(a, b), static_cast<T>(x & y), a, b);
    bitor_.Expect(IntBitorFtor{}(a, b), static_cast<T>(x | y), a, b);
    bitxor_.Expect(IntBitxorFtor{}(a, b), static_cast<T>(x ^ y), a, b);
    rem.Expect(IntRemFtor{}(a, b), Exact<T>::Rem(a, b), a, b);
    mod.Expect(IntModFtor{}(a, b), Exact<T>::Mod(a, b), a, b);
    rdivide.Expect(IntRdivideFtor{}(a, b), Rdivide(a, b), a, b);
    if (std::cmp_less(b, 0)) {  // the plain power is never given a negative exponent
      // A call that returns leaves this false and is recorded as a mismatch. Unsigned types never
      // come this way.
      bool threw = false;
      try {
        IntPowerCheckedFtor{}(a, b);
      } catch (const scalarPowerError&) {
        threw = true;
      }
      rejected.Expect(threw, true, a, b);
    } else {
      // For exponents of 0 and more the checked rule must agree with the plain one, so both are
      // held against the same value.
      power.Expect(IntPowerFtor{}(a, b), ExactPowerOf(a, b), a, b);
      checked.Expect(IntPowerCheckedFtor{}(a, b), ExactPowerOf(a, b), a, b);
    }
  }
}

template <class T>
void ExpectEveryValueAndPair() {
  std::vector<T> values;
  // v is an int so that it can step past Max and end the loop; a uint8 would wrap from 255 to 0
  // and never stop. The 256 values make 65536 ordered pairs, which is practical for 8-bit types
  // only.
  for (int v = Limits<T>::Min; v <= Limits<T>::Max; ++v) values.push_back(static_cast<T>(v));
  std::vector<std::pair<T, T>> pairs;
  for (const T a : values) {
    for (const T b : values) pairs.emplace_back(a, b);
  }
  ExpectOneOperandRules(values);
  ExpectTwoOperandRules(pairs);
}

TEST(SameTypeRules, EveryInt8ValueAndPair) { ExpectEveryValueAndPair<int8_t>(); }
TEST(SameTypeRules, EveryUint8ValueAndPair) { ExpectEveryValueAndPair<uint8_t>(); }

template <class T>
class SameTypeRulesOfType : public testing::Test {};
TYPED_TEST_SUITE(SameTypeRulesOfType, IntegerTypes, IntegerTypeNames);

TYPED_TEST(SameTypeRulesOfType, EdgesAndTheirPairs) {
  const std::vector<TypeParam> edges = Edges<TypeParam>();
  std::vector<std::pair<TypeParam, TypeParam>> pairs;
  // Both orders of each pair, and each edge with itself, since most of the rules do not commute.
  for (const TypeParam a : edges) {
    for (const TypeParam b : edges) pairs.emplace_back(a, b);
  }
  ExpectOneOperandRules(edges);
  ExpectTwoOperandRules(pairs);
}

TYPED_TEST(SameTypeRulesOfType, RandomPairs) {
  IntegerArguments arguments;
  std::vector<TypeParam> values;
  std::vector<std::pair<TypeParam, TypeParam>> pairs;
  for (int i = 0; i < 100'000; ++i) {
    values.push_back(arguments.Integer<TypeParam>());
    // The first operand is the value just stored, so the one-operand rules see the same numbers.
    pairs.emplace_back(values.back(), arguments.Integer<TypeParam>());
  }
  ExpectOneOperandRules(values);
  ExpectTwoOperandRules(pairs);
}

// The table of cases a careless rule gets wrong.
TEST(SameTypeRules, SaturationAndSigns) {
  ExpectCalls("Abs", &OneOperand<IntAbsFtor, int8_t>, {{{-128}, 127, "MIN has no negation"}});
  ExpectCalls("Abs", &OneOperand<IntAbsFtor, long long>, {{{int64_min}, 0x7FFFFFFFFFFFFFFF, ""}});
  ExpectCalls("Abs", &OneOperand<IntAbsFtor, uint16_t>, {{{65535}, 65535, ""}});
  ExpectCalls("Uminus", &OneOperand<IntUminusFtor, int16_t>, {{{-32768}, 32767, ""}});
  ExpectCalls("Uminus", &OneOperand<IntUminusFtor, uint32_t>, {{{7}, 0, "unsigned stops at 0"}});
  ExpectCalls("Sign", &OneOperand<IntSignFtor, long long>, {{{int64_min}, -1, ""}});
  ExpectCalls("Sign", &OneOperand<IntSignFtor, uint8_t>, {
      {{200}, 1, "the top bit is no sign"},
      {{0}, 0, ""},
  });
  ExpectCalls("Bitcmp", &OneOperand<IntBitcmpFtor, uint8_t>, {{{0x0F}, 0xF0, "at the width of the type"}});
  ExpectCalls("Bitcmp", &OneOperand<IntBitcmpFtor, int8_t>, {{{0}, -1, ""}});
  // -1 is 0xFFFF; clearing its low byte leaves 0xFF00, which is -256.
  ExpectCalls("Bitxor", &SameType<IntBitxorFtor, int16_t>, {{{-1, 0x00FF}, -256, ""}});
  ExpectCalls("Plus", &SameType<IntPlusFtor, int8_t>, {{{100, 100}, 127, ""}});
  ExpectCalls("Minus", &SameType<IntMinusFtor, uint32_t>, {{{3, 5}, 0, ""}});
  ExpectCalls("Minus", &SameType<IntMinusFtor, int8_t>, {{{-100, 100}, -128, ""}});
  ExpectCalls("Times", &SameType<IntTimesFtor, int8_t>, {
      {{-128, -1}, 127, ""},
      {{16, -8}, -128, "exactly MIN"},
  });
  // 65535^2 is 4294836225. uint16 operands are promoted to int, where that product would overflow.
  ExpectCalls("Times", &SameType<IntTimesFtor, uint16_t>, {
      {{300, 300}, 65535, ""},
      {{65535, 65535}, 65535, "the product needs all 32 bits"},
  });
  // The product is -2^32, whose low 32 bits are all 0, so a rule that looked only at them would
  // return 0 instead of MIN.
  ExpectCalls("Times", &SameType<IntTimesFtor, int32_t>, {{{65536, -65536}, -2147483647 - 1, ""}});
  ExpectCalls("Rem", &SameType<IntRemFtor, int8_t>, {
      {{-7, 2}, -1, ""},
      {{7, -2}, 1, ""},
      {{-128, -1}, 0, "would trap in 32 bits"},
      {{5, 0}, 0, ""},
  });
  ExpectCalls("Rem", &SameType<IntRemFtor, long long>, {{{int64_min, -1}, 0, "would trap"}});
  ExpectCalls("Mod", &SameType<IntModFtor, int8_t>, {
      {{-7, 2}, 1, ""},
      {{7, -2}, -1, ""},
      {{-7, -2}, -1, ""},
      {{6, -3}, 0, ""},
      {{5, 0}, 5, "a zero divisor gives the dividend"},
      {{-128, -1}, 0, ""},
  });
  ExpectCalls("Mod", &SameType<IntModFtor, uint16_t>, {{{7, 0}, 7, ""}});
  ExpectCalls("Mod", &SameType<IntModFtor, int32_t>, {
      {{-2147483647 - 1, 2147483647}, 2147483646, "r + b stays inside"},
  });
}

TEST(SameTypeRules, RdivideRoundsAndSaturates) {
  // Most rows lie close to a limit of the rounding: 5 / 3 = 1.67 goes up, 4 / 3 = 1.33 down, and
  // 127 / -128 is just short of -1.
  ExpectCalls("Rdivide", &SameType<IntRdivideFtor, int8_t>, {
      {{7, 2}, 4, "3.5 away from zero"},
      {{-7, 2}, -4, ""},
      {{7, -2}, -4, ""},
      {{-7, -2}, 4, ""},
      {{5, 3}, 2, ""},
      {{4, 3}, 1, ""},
      {{-128, -1}, 127, "would trap in 32 bits"},
      {{-128, 2}, -64, ""},
      {{-128, 127}, -1, ""},
      {{127, -128}, -1, "a remainder of half the range"},
      {{-128, -128}, 1, ""},
      {{5, 0}, 127, ""},
      {{-5, 0}, -128, ""},
      {{0, 0}, 0, ""},
  });
  // 255 is odd, so no quotient by it is a tie: 128 / 255 is just above one half and 127 / 255 just
  // below.
  ExpectCalls("Rdivide", &SameType<IntRdivideFtor, uint8_t>, {
      {{5, 2}, 3, "halves up"},
      {{128, 255}, 1, ""},
      {{127, 255}, 0, ""},
      {{255, 254}, 1, ""},
      {{255, 0}, 255, ""},
      {{0, 0}, 0, ""},
  });
  ExpectCalls("Rdivide", &SameType<IntRdivideFtor, uint32_t>, {
      {{4294967295u, 2}, 2147483648u, ""},
      {{4294967294u, 4294967295u}, 1, "twice the remainder does not fit 32 bits"},
  });
  ExpectCalls("Rdivide", &SameType<IntRdivideFtor, long long>, {
      {{int64_min, -1}, 0x7FFFFFFFFFFFFFFF, "would trap"},
      {{int64_min, 2}, -0x4000000000000000, ""},
      {{int64_min, 0x7FFFFFFFFFFFFFFF}, -1, ""},
      {{3, 2}, 2, ""},
      {{-3, 2}, -2, ""},
  });
  ExpectCalls("Rdivide", &SameType<IntRdivideFtor, unsigned long long>, {
      {{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE}, 1, ""},
      {{0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF}, 1, "twice the remainder does not fit 64 bits"},
      {{0xFFFFFFFFFFFFFFFF, 2}, 0x8000000000000000, ""},
  });
}

TEST(SameTypeRules, PowerIsTheExactPowerClamped) {
  // The power must stay clamped however many factors follow: 5^4 = 625 is already past 127, and
  // 5^127 must not wrap back into the range.
  ExpectCalls("Power", &SameType<IntPowerFtor, int8_t>, {
      {{0, 0}, 1, "0^0"},
      {{2, 6}, 64, ""},
      {{2, 7}, 127, ""},
      {{-2, 7}, -128, "exactly MIN"},
      {{-2, 8}, 127, ""},
      {{-3, 5}, -128, ""},
      {{-1, 127}, -1, ""},
      {{5, 127}, 127, ""},
  });
  // 16^2 is 256, whose low 8 bits are 0, so a check of the wrapped value alone would miss it.
  ExpectCalls("Power", &SameType<IntPowerFtor, uint8_t>, {
      {{2, 8}, 255, ""},
      {{0, 0}, 1, ""},
      {{0, 255}, 0, ""},
      {{16, 2}, 255, ""},
  });
  ExpectCalls("Power", &SameType<IntPowerFtor, uint32_t>, {
      {{7, 0}, 1, ""},
      {{3, 20}, 3486784401u, ""},
      {{3, 21}, 4294967295u, ""},
      {{2, 4294967295u}, 4294967295u, "every exponent bit"},
      {{1, 4294967295u}, 1, ""},
  });
  ExpectCalls("Power", &SameType<IntPowerFtor, int32_t>, {
      {{-2, 31}, -2147483647 - 1, ""},
      {{2, 31}, 2147483647, ""},
      {{-1, 2147483647}, -1, ""},
      {{46341, 2}, 2147483647, "46341^2 = 2^31 + 4633"},
      {{-46340, 2}, 2147395600, ""},
  });
  // The two large exponents of -1 differ in the lowest bit only. A double cannot hold 2^62 + 1, so
  // the parity has to come from the integer.
  ExpectCalls("Power", &SameType<IntPowerFtor, long long>, {
      {{-1, 0x4000000000000000}, 1, ""},
      {{-1, 0x4000000000000001}, -1, ""},
      {{2, 62}, 0x4000000000000000, ""},
      {{2, 63}, int64_max, ""},
      {{-2, 63}, int64_min, "exactly MIN"},
      {{int64_min, 1}, int64_min, ""},
      {{int64_min, 2}, int64_max, ""},
      {{3, 39}, 4052555153018976267, ""},
      {{3, 40}, int64_max, ""},
      {{0x100000000, 2}, int64_max, "2^64: a square that does not fit"},
      {{-3037000499, 2}, 0x7FFFFFFE9EA1DC29, "the largest square below 2^63"},
      {{-3037000500, 2}, int64_max, "the next"},
  });
  ExpectCalls("Power", &SameType<IntPowerFtor, unsigned long long>, {
      {{2, 63}, 0x8000000000000000, ""},
      {{2, 64}, 0xFFFFFFFFFFFFFFFF, ""},
      {{1, 0xFFFFFFFFFFFFFFFF}, 1, ""},
      {{0, 5}, 0, ""},
      {{0xFFFFFFFF, 2}, 0xFFFFFFFE00000001, "the largest square below 2^64"},
      {{0x100000000, 2}, 0xFFFFFFFFFFFFFFFF, ""},
      {{3, 40}, 12157665459056928801ull, "exact, where a double would round"},
      {{3, 41}, 0xFFFFFFFFFFFFFFFF, ""},
  });
}

// The 128-bit forms combine bits, whatever the lanes: every byte as the uint8 rule gives it.
TEST(SameTypeRules, VectorBitwiseFormsMatchTheElementRules) {
  IntegerArguments arguments;
  for (int i = 0; i < 1000; ++i) {
    // _mm_load_si128 and _mm_store_si128 need addresses that are multiples of 16 and may fault on
    // others.
    alignas(16) uint8_t a[16], b[16], out[16];
    for (int j = 0; j < 16; ++j) {
      a[j] = static_cast<uint8_t>(arguments.Bits());
      b[j] = static_cast<uint8_t>(arguments.Bits());
    }
    const __m128i va = _mm_load_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i vb = _mm_load_si128(reinterpret_cast<const __m128i*>(b));
    const auto expectBytes = [&](__m128i v, auto rule, const char* name) {
      _mm_store_si128(reinterpret_cast<__m128i*>(out), v);
      for (int j = 0; j < 16; ++j) {
        // ASSERT_EQ returns from the lambda alone, so after a wrong byte the other operations are
        // still checked.
        ASSERT_EQ(out[j], rule(a[j], b[j])) << name << " byte " << j;
      }
    };
    expectBytes(IntBitandFtor{}(va, vb), SameType<IntBitandFtor, uint8_t>, "Bitand");
    expectBytes(IntBitorFtor{}(va, vb), SameType<IntBitorFtor, uint8_t>, "Bitor");
    expectBytes(IntBitxorFtor{}(va, vb), SameType<IntBitxorFtor, uint8_t>, "Bitxor");
    // The rule is called with two bytes, so the one-operand complement is wrapped to ignore the
    // second.
    expectBytes(IntBitcmpFtor{}(va), [](uint8_t x, uint8_t) { return IntBitcmpFtor{}(x); }, "Bitcmp");
  }
}

}  // namespace
}  // namespace ve::test

// The seven exact functions, RoundToInt and the 64-bit rules with a double against exact rational arithmetic,
// over arguments weighted to where they change: 2^52, 2^53, 2^63, 2^64, halves and their neighbours, -0.0,
// subnormals, infinities and NaN.
#include <cmath>
#include <string>
#include <tuple>

#include "int_rules/conversions.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/exact_rational.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"
#include "vecore/int_rules.h"

namespace ve::test {
namespace {

// Arguments drawn in each randomized test; the typed tests draw this many for each type.
constexpr int count = 100'000;

// The real results of the rules, before they are rounded and clamped.
template <IntegerElement T>
Extended Sum(T a, double d) {
  // Adding a finite integer leaves an infinity or a NaN as it is, so only a finite value needs the
  // rational sum.
  Extended x = Extended::Of(d);
  if (x.kind == Extended::Finite) x.value += ExactInteger(a);
  return x;
}

template <IntegerElement T>
Extended Difference(double d, T b) {
  // A separate helper is needed because d - b cannot be had from Sum by negating b: MIN has no
  // negation in its own type.
  Extended x = Extended::Of(d);
  if (x.kind == Extended::Finite) x.value -= ExactInteger(b);
  return x;
}

// An infinity times 0 is a NaN.
template <IntegerElement T>
Extended Product(T i, double d) {
  Extended x = Extended::Of(d);
  if (x.kind == Extended::Finite) {
    x.value *= ExactInteger(i);
  } else if (x.kind != Extended::NotANumber) {
    // The sign of the result is the product of both signs, so -Inf times -3 gives +Inf. Zero is
    // tested first because its sign, 0, names no infinity.
    x = i == 0 ? Extended{Extended::NotANumber, 0} : Extended::Infinity(x.Sign() * sgn(ExactInteger(i)));
  }
  return x;
}

// d compared with i: -1, 0 or 1, and 2 for a NaN.
template <IntegerElement T>
int Compare(double d, T i) {
  const Extended x = Extended::Of(d);
  if (x.kind == Extended::NotANumber) return 2;
  // An infinity lies beyond each integer, so its sign is already the answer.
  if (x.kind != Extended::Finite) return x.Sign();
  // cmp promises only the sign of its result, so it is reduced to exactly -1, 0 or 1, which
  // callers compare by value. For d = 2.5 and i = 2 the first test fails and the second gives 1.
  return cmp(x.value, ExactInteger(i)) < 0 ? -1 : cmp(x.value, ExactInteger(i)) > 0;
}

// An integer operand: one of the type's edges or a random one, or one close to d or -d, so that their sum,
// difference or comparison is close.
template <IntegerElement T>
T IntegerFor(IntegerArguments& arguments, double d) {
  // Independent draws would seldom bring the operands close enough to cancel or tie, so a draw of
  // 0 out of 0 to 2 derives the integer from d.
  return arguments.Between(0, 2) == 0 ? arguments.Near<T>(d) : arguments.Integer<T>();
}

TEST(ExactReference, SignedPlus) {
  IntegerArguments arguments;
  FirstMismatches failures("IntPlusFtorIMPL");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    // d has to be drawn first, because the integer may be chosen close to it.
    const int64 a = IntegerFor<int64>(arguments, d);
    // The expected value is formed as an exact rational and rounded and clamped once, so it shares
    // no double rounding with the function.
    failures.Expect(IntPlusFtorIMPL(a, d), Saturate<int64>(Sum(a, d)), a, d);
  }
}

TEST(ExactReference, UnsignedPlus) {
  IntegerArguments arguments;
  FirstMismatches failures("IntPlusFtorIMPL");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    const uint64 a = IntegerFor<uint64>(arguments, d);
    failures.Expect(IntPlusFtorIMPL(a, d), Saturate<uint64>(Sum(a, d)), a, d);
  }
}

TEST(ExactReference, Times) {
  IntegerArguments arguments;
  FirstMismatches failures("IntTimesFtorIMPL");
  for (int i = 0; i < count; ++i) {
    // Dividing uint64_max by d gives a factor whose product is near the limit: for d = 3 it is
    // 6148914691236517205, and a step of 1 up passes the maximum. The division merely picks an
    // argument; the expected value comes from the rationals.
    const double d = arguments.Double();
    // Some products land near 2^64.
    const uint64 a = arguments.Coin() ? arguments.Integer<uint64>()
                                      : IntRdivideFtorIMPL(uint64_max, d) + arguments.Between(-2, 2);
    // Written as !(d > 0) so that a NaN is caught along with zeros and negative values. A zero
    // integer is caught here as well, before an infinity is considered.
    const uint64 want = !(d > 0) || a == 0 ? 0 : Saturate<uint64>(Product(a, d));
    failures.Expect(IntTimesFtorIMPL(a, d), want, a, d);
  }
}

TEST(ExactReference, RdivideDoubleByInteger) {
  IntegerArguments arguments;
  FirstMismatches failures("IntRdivideFtorIMPL");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    // Some divisors are near d or 2d, for quotients near 1 and one half.
    const uint64 near = RoundToInt<uint64>(d) << arguments.Between(0, 1);
    // Adding a negative offset to a small value wraps to one near 2^64. That is well defined for
    // unsigned arithmetic and harmless, since the expected value uses the wrapped divisor.
    const uint64 b = arguments.Coin() ? arguments.Integer<uint64>() : near + arguments.Between(-2, 2);
    uint64 want = 0;
    // Zero divisors and infinities are settled before any rational is built, because GMP can
    // neither divide by zero nor hold an infinity. A NaN fails d > 0 and keeps the 0.
    if (d > 0 && (b == 0 || std::isinf(d))) {
      want = uint64_max;
    } else if (d > 0) {
      want = Saturate<uint64>({Extended::Finite, mpq_class(d) / ExactInteger(b)});
    }
    failures.Expect(IntRdivideFtorIMPL(d, b), want, d, b);
  }
}

TEST(ExactReference, RdivideIntegerByDouble) {
  IntegerArguments arguments;
  FirstMismatches failures("IntRdivideFtorIMPL");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    // Some dividends are near d or d / 2.
    const uint64 near = RoundToInt<uint64>(d) >> arguments.Between(0, 1);
    const uint64 a = arguments.Coin() ? arguments.Integer<uint64>() : near + arguments.Between(-2, 2);
    uint64 want = 0;
    // This matches -0.0 as well as 0.0, so both give the maximum for a nonzero dividend. It must
    // precede the division by mpq_class(d).
    if (d == 0) {
      want = a != 0 ? uint64_max : 0;
    } else if (a != 0 && d > 0 && !std::isinf(d)) {
      // Negative, infinite and NaN divisors skip this branch and keep the 0 set above.
      want = Saturate<uint64>({Extended::Finite, ExactInteger(a) / mpq_class(d)});
    }
    failures.Expect(IntRdivideFtorIMPL(a, d), want, a, d);
  }
}

TEST(ExactReference, RemainderOfDouble) {
  IntegerArguments arguments;
  FirstMismatches failures("IntRemModFtorIMPL");
  for (int i = 0; i < count; ++i) {
    // The function is exercised on finite, non-negative dividends, so the sign is cleared and
    // infinities and NaN become 0.
    double d = ClearSign(arguments.Double());
    if (!std::isfinite(d)) d = 0;
    uint64 b = arguments.Integer<uint64>();
    // A zero divisor would break the rational remainder, so it is replaced by a power of 2 from 1
    // to 2^63. This also adds divisors at the upper end of the range.
    if (b == 0) b = uint64{1} << arguments.Between(0, 63);
    // The remainder is exact until this single rounding, which may carry it up to b itself.
    const uint64 want = ClampTo<uint64>(RoundHalfAway(FlooredRemainder(mpq_class(d), ExactInteger(b))));
    failures.Expect(IntRemModFtorIMPL(d, b), want, d, b);
  }
}

TEST(ExactReference, RemainderOfInteger) {
  IntegerArguments arguments;
  FirstMismatches failures("IntRemModFtorIMPL");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.PositiveFinite();
    const uint64 a = arguments.Coin() ? arguments.Integer<uint64>() : arguments.Near<uint64>(d);
    // The complement is requested for a nonzero dividend alone, so the test never covers a zero
    // dividend with the flag set.
    const bool complement = a != 0 && arguments.Coin();
    const mpq_class r = FlooredRemainder(ExactInteger(a), mpq_class(d));
    uint64 want = ClampTo<uint64>(RoundHalfAway(r));
    // A zero remainder has no complement and stays 0 instead of becoming d. Otherwise d - r is
    // rounded as one value: rounding r first would turn 0.75 - 0.25 into 0.75 - 0. The clamp
    // matters when d exceeds 2^64.
    if (complement) want = r == 0 ? 0 : ClampTo<uint64>(RoundHalfAway(mpq_class(d) - r));
    failures.Expect(IntRemModFtorIMPL(a, d, complement), want, a, d, complement);
  }
}

template <class T>
class ExactReferenceOfType : public testing::Test {};
TYPED_TEST_SUITE(ExactReferenceOfType, IntegerTypes, IntegerTypeNames);

TYPED_TEST(ExactReferenceOfType, RoundToInt) {
  IntegerArguments arguments;
  FirstMismatches failures("RoundToInt");
  for (int i = 0; i < count; ++i) {
    const double x = arguments.Double();
    // The conversion is checked for each integer type, since other references here use it to
    // choose their operands.
    failures.Expect(RoundToInt<TypeParam>(x), Saturate<TypeParam>(Extended::Of(x)), x);
  }
}

template <class T>
class SixtyFourBitRules : public testing::Test {};
using SixtyFourBitTypes = testing::Types<long long, unsigned long long>;
TYPED_TEST_SUITE(SixtyFourBitRules, SixtyFourBitTypes, IntegerTypeNames);

TYPED_TEST(SixtyFourBitRules, PlusAndMinus) {
  using T = TypeParam;
  IntegerArguments arguments;
  // Each operand order has its own recorder, so a failure on one side is not mixed with those of
  // the other.
  FirstMismatches plusRight("Plus"), plusLeft("Plus"), minusRight("Minus"), minusLeft("Minus");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    const T a = IntegerFor<T>(arguments, d);
    plusRight.Expect(IntPlusFtor{}(a, d), Saturate<T>(Sum(a, d)), a, d);
    plusLeft.Expect(IntPlusFtor{}(d, a), Saturate<T>(Sum(a, d)), d, a);
    // a - d is checked as a + (-d). Flipping the sign of a double is exact and also holds for
    // infinities and zeros.
    minusRight.Expect(IntMinusFtor{}(a, d), Saturate<T>(Sum(a, FlipSign(d))), a, d);
    minusLeft.Expect(IntMinusFtor{}(d, a), Saturate<T>(Difference(d, a)), d, a);
  }
}

TYPED_TEST(SixtyFourBitRules, Times) {
  using T = TypeParam;
  IntegerArguments arguments;
  FirstMismatches right("Times"), left("Times");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    const T a = arguments.Integer<T>();
    // One expected value serves both orders because the exact product does not depend on them.
    const T want = Saturate<T>(Product(a, d));
    right.Expect(IntTimesFtor{}(a, d), want, a, d);
    left.Expect(IntTimesFtor{}(d, a), want, d, a);
  }
}

// A divisor for a double dividend d: small ones, for the fractions of d and its halves; one near d or d / 2;
// or any.
template <IntegerElement T>
T DivisorFor(IntegerArguments& arguments, double d) {
  switch (arguments.Between(0, 2)) {
    // The range includes 0, so the zero-divisor rules are drawn too. Unsigned types start at 0,
    // because a negative value would convert to a huge divisor.
    case 0: return static_cast<T>(arguments.Between(std::is_signed_v<T> ? -10 : 0, 10));
    // Scaling by a power of 2 halves d or leaves it, which puts quotients near 2 or 1.
    case 1: return arguments.Near<T>(std::ldexp(d, -arguments.Between(0, 1)));
    default: return arguments.Integer<T>();
  }
}

// A dividend for a double divisor d: a small multiple of d or its neighbours, where remainders are near 0 and
// near d; one near d; or any.
template <IntegerElement T>
T DividendFor(IntegerArguments& arguments, double d) {
  switch (arguments.Between(0, 2)) {
    // A multiple from 2 to 9 lands on or beside a whole quotient. For d = 2.5 and a factor of 4,
    // values around 10 leave a remainder close to 0 or to 2.5.
    case 0: return arguments.Near<T>(d * arguments.Between(2, 9));
    case 1: return arguments.Near<T>(d);
    default: return arguments.Integer<T>();
  }
}

TYPED_TEST(SixtyFourBitRules, RdivideRemAndMod) {
  using T = TypeParam;
  IntegerArguments arguments;
  FirstMismatches rdivideRight("Rdivide"), rdivideLeft("Rdivide"), remRight("Rem"), remLeft("Rem");
  FirstMismatches modRight("Mod"), modLeft("Mod");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    // a is the dividend when the double is on the right and b the divisor when it is on the left,
    // so each is weighted for its own role.
    const T a = DividendFor<T>(arguments, d), b = DivisorFor<T>(arguments, d);
    const Extended divisor = Extended::Of(d);  // -0.0 is a zero like +0.0
    rdivideRight.Expect(IntRdivideFtor{}(a, d), ExactRdivide<T>(Exactly(a), divisor), a, d);
    remRight.Expect(IntRemFtor{}(a, d), ExactRem<T>(Exactly(a), divisor), a, d);
    modRight.Expect(IntModFtor{}(a, d), ExactMod<T>(Exactly(a), divisor), a, d);
    // In this order the double supplies the dividend's sign, including that of -0.0, and b
    // supplies the divisor.
    rdivideLeft.Expect(IntRdivideFtor{}(d, b), ExactRdivide<T>(Extended::Of(d), Exactly(b)), d, b);
    remLeft.Expect(IntRemFtor{}(d, b), ExactRem<T>(Extended::Of(d), Exactly(b)), d, b);
    modLeft.Expect(IntModFtor{}(d, b), ExactMod<T>(Extended::Of(d), Exactly(b)), d, b);
  }
}

TYPED_TEST(SixtyFourBitRules, MaxAndMin) {
  using T = TypeParam;
  IntegerArguments arguments;
  FirstMismatches maxRight("Max"), maxLeft("Max"), minRight("Min"), minLeft("Min");
  for (int i = 0; i < count; ++i) {
    const double d = arguments.Double();
    const T a = IntegerFor<T>(arguments, d);
    const int order = Compare(d, a);  // 2 for a NaN, which wins nothing
    // Computed even for a NaN, but not used then, since order 2 matches none of the conditions
    // below.
    const T converted = Saturate<T>(Extended::Of(d));
    // With the integer first, a tie keeps the integer; with the double first, a tie takes the
    // converted double. Both give the same value, because a double equal to the integer converts
    // to it exactly.
    maxRight.Expect(IntMaxFtor{}(a, d), order == 1 ? converted : a, a, d);
    maxLeft.Expect(IntMaxFtor{}(d, a), order == 0 || order == 1 ? converted : a, d, a);
    // Min uses the same tie rule with the order reversed, and the choice is made on the exact
    // values before rounding: 3 against 2.5 selects 2.5, which then converts to 3.
    minRight.Expect(IntMinFtor{}(a, d), order == -1 ? converted : a, a, d);
    minLeft.Expect(IntMinFtor{}(d, a), order == 0 || order == -1 ? converted : a, d, a);
  }
}

}  // namespace
}  // namespace ve::test

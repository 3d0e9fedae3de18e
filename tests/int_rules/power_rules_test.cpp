// The power rules with a double on either side, the exponent checks, and the two exceptions. The power of two
// integers is checked against the exact power in same_type_rules_test.cpp.
#include <cstring>
#include <exception>
#include <type_traits>
#include <typeinfo>

#include "int_rules/errors.h"
#include "int_rules/power.h"
#include "support/int_rows.h"

#ifdef __i386__
// Calls thrower as a copied Bitcmp code body does, after pushing two words of its own, so that the stack is
// not aligned as compiled code expects. Its unwind information lets the exception leave through it.
extern "C" void CallAfterTwoPushes(void (*thrower)());
#endif

namespace ve::test {
namespace {

// Hides the C library's function nan in this namespace, so that {nan, 1} in a row is a value.
constexpr double nan = library_nan;

// Whether a call throws scalarPowerError, and only that.
template <class Call>
bool ThrowsPowerError(Call call) {
  // An exception of another type is not caught here. It leaves the function and fails the test
  // instead of counting as "did not throw".
  try {
    call();
  } catch (const scalarPowerError&) {
    return true;
  }
  return false;
}

// One exponent, whether the check must refuse it, and a note for the failure message.
struct ExponentRow {
  double e;
  bool throws;
  const char* note;
};

// The exponents the check tells apart, with the powers of the bases 2, 1 and 0 that pass it.
template <class T>
class PowerOfType : public testing::Test {};
TYPED_TEST_SUITE(PowerOfType, IntegerTypes, IntegerTypeNames);

TYPED_TEST(PowerOfType, DoubleExponentChecks) {
  using T = TypeParam;
  constexpr T max = IntegerLimits<T>::Max;
  // -0.0 compares equal to 0 and must pass, though its sign bit is set. 2^31 is one more than the
  // largest int32, and 2^31 + 0.5 is exact in a double, so the fraction must still be found there.
  // 2^70 is whole but fits no 64-bit integer, so converting to one and back cannot decide it.
  const ExponentRow rows[] = {
      {nan, true, ""},
      {inf, false, "a whole number"},
      {-inf, true, "negative"},
      {-0.0, false, "no negative whole number"},
      {4.5, true, ""},
      {-1.0, true, ""},
      {0x1p31, false, "beyond the 32-bit fast test"},
      {0x1p31 + 0.5, true, ""},
      {0x1p70, false, ""},
      {-0x1p70, true, ""},
  };
  for (const ExponentRow& row : rows) {
    // Each row is asked twice, of the check alone and of the whole rule with base 2, so the rule
    // must throw for exactly the exponents the check refuses.
    EXPECT_EQ(ThrowsPowerError([&] { CheckPowerExponent<double>(row.e); }), row.throws)
        << "CheckPowerExponent<double>(" << Describe(row.e) << ") " << row.note;
    EXPECT_EQ(ThrowsPowerError([&] { IntPowerCheckedFtor{}(T{2}, row.e); }), row.throws)
        << "PowerChecked(2, " << Describe(row.e) << ")";
  }
  // The bases fit every integer type, so one table serves them all. 2^(2^31) is beyond even 64
  // bits and gives Max. C's pow(1, inf) is 1, so a plain call of it would miss the 0 wanted for
  // 1^Inf.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, T>, {
      {{2, inf}, max, ""},
      {{1, inf}, 0, "1^Inf is NaN"},
      {{0, inf}, 0, ""},
      {{2, -0.0}, 1, ""},
      {{1, -0.0}, 1, ""},
      {{0, -0.0}, 1, "0^0"},
      {{2, 0x1p31}, max, ""},
      {{1, 0x1p31}, 1, ""},
      {{0, 0x1p31}, 0, ""},
      {{2, 0x1p70}, max, ""},
      {{1, 0x1p70}, 1, ""},
      {{0, 0x1p70}, 0, ""},
      {{2, 3.0}, 8, ""},
      {{5, 0.0}, 1, ""},
  });
}

TYPED_TEST(PowerOfType, IntegerExponentChecks) {
  using T = TypeParam;
  // The cast of -1 is negative in a signed type but the largest value in an unsigned one, and Min
  // is 0 when unsigned. The same calls must therefore throw for the one kind and pass for the
  // other.
  constexpr bool is_signed = std::is_signed_v<T>;
  EXPECT_EQ(ThrowsPowerError([] { CheckPowerExponent<T>(static_cast<T>(-1)); }), is_signed);
  EXPECT_EQ(ThrowsPowerError([] { CheckPowerExponent<T>(IntegerLimits<T>::Min); }), is_signed);
  EXPECT_FALSE(ThrowsPowerError([] { CheckPowerExponent<T>(0); }));
  EXPECT_FALSE(ThrowsPowerError([] { CheckPowerExponent<T>(IntegerLimits<T>::Max); }));
  // The exponent is checked before the base is looked at.
  EXPECT_EQ(ThrowsPowerError([] { IntPowerCheckedFtor{}(nan, static_cast<T>(-1)); }), is_signed);
  EXPECT_EQ(ThrowsPowerError([] { IntPowerCheckedFtor{}(T{2}, static_cast<T>(-1)); }), is_signed);
}

TYPED_TEST(PowerOfType, DoubleBase) {
  using T = TypeParam;
  constexpr T max = IntegerLimits<T>::Max;
  // Only the result is rounded, not the base: 2.5^2 is 6.25 and gives 6, where a base rounded to 3
  // would give 9. C's pow(nan, 0) is 1, yet the row wants 0. Even for int8, whose max is 127,
  // 0.5^max is far below one half and rounds to 0.
  ExpectCalls("PowerChecked", &DoubleLeft<IntPowerCheckedFtor, T>, {
      {{nan, 0}, 0, "NaN^0 gives 0"},
      {{nan, 1}, 0, ""},
      {{nan, 2}, 0, ""},
      {{inf, 0}, 1, ""},
      {{inf, 1}, max, ""},
      {{2.5, 2}, 6, "6.25"},
      {{0.5, 1}, 1, "0.5 away from zero"},
      {{1.0, max}, 1, ""},
      {{0.0, max}, 0, ""},
      {{-0.0, 1}, 0, ""},
      {{3.0, 0}, 1, ""},
      {{1e10, 5}, max, ""},
      {{0.5, max}, 0, ""},
  });
}

TEST(PowerRules, IntegerBaseDoubleExponent) {
  // The sign follows the parity of the exponent before the clamp: (-3)^5 = -243 stops at -128,
  // while (-2)^8 = 256 stops at 127. (-2)^7 is -128 itself and needs no clamp.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, int8_t>, {
      {{3, 4.0}, 81, ""},
      {{3, -0.0}, 1, ""},
      {{3, inf}, 127, ""},
      {{0, inf}, 0, ""},
      {{1, inf}, 0, ""},
      {{-1, inf}, 0, ""},
      {{-2, 7.0}, -128, ""},
      {{-3, 5.0}, -128, ""},
      {{-2, 8.0}, 127, ""},
  });
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, uint8_t>, {{{2, 8.0}, 255, ""}});
  // 2^31 is one past the largest int32 and is clamped; (-2)^31 is exactly the smallest.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, int32_t>, {
      {{2, 31.0}, 2147483647, ""},
      {{-2, 31.0}, -2147483647 - 1, ""},
  });
  // 3^20 lies between the largest int32 and the largest uint32, so a detour through int32 would
  // lose it.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, uint32_t>, {{{3, 20.0}, 3486784401u, ""}});
  // 3^39 needs 62 bits and is odd, so a double, with its 53 bits, cannot hold it; the exact rows
  // fail if the power is computed in double. 2^52 + 1 is still exact in a double, so its oddness
  // must reach the sign.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, long long>, {
      {{1, 0x1p70}, 1, ""},
      {{1, inf}, 0, ""},
      {{-1, 0x1p70}, 1, "every double of 2^63 or more is even"},
      {{-1, inf}, 0, ""},
      {{-1, 0x1p52 + 1}, -1, "odd"},
      {{-3, 0x1p63}, int64_max, ""},
      {{0, 0x1p63}, 0, ""},
      {{-2, 63.0}, int64_min, ""},
      {{2, 62.0}, 0x4000000000000000, ""},
      {{3, 39.0}, 4052555153018976267, "exact"},
      {{-3, 39.0}, -4052555153018976267, ""},
      {{3, 40.0}, int64_max, ""},
  });
  // 3^40 is above 2^63 but below 2^64: clamped for long long in the table before, exact here.
  ExpectCalls("PowerChecked", &DoubleRight<IntPowerCheckedFtor, unsigned long long>, {
      {{0, inf}, 0, ""},
      {{1, 0x1p64}, 1, ""},
      {{2, 0x1p64}, uint64_max, ""},
      {{2, 63.0}, 0x8000000000000000, ""},
      {{2, 64.0}, uint64_max, ""},
      {{3, 40.0}, 12157665459056928801ull, "exact"},
  });
}

TEST(PowerRules, DoubleBaseIntegerExponent) {
  ExpectCalls("PowerChecked", &DoubleLeft<IntPowerCheckedFtor, int8_t>, {
      {{2.5, 2}, 6, ""},
      {{-1.5, 3}, -3, "-3.375"},
      {{-2.0, 7}, -128, ""},
      {{-2.0, 8}, 127, ""},
  });
  // int64_max is odd, but converted to double it becomes 2^63, which is even. An exponent
  // converted that way would turn (-1)^int64_max into 1.
  ExpectCalls("PowerChecked", &DoubleLeft<IntPowerCheckedFtor, long long>, {
      {{-1.5, 3}, -3, ""},
      {{2.0, 62}, 0x4000000000000000, ""},
      {{2.0, 63}, int64_max, ""},
      {{-2.0, 63}, int64_min, ""},
      {{-1.0, int64_max}, -1, "all 63 bits"},
      {{1.1, 2}, 1, ""},
      {{-inf, 3}, int64_min, ""},
  });
  // The same holds for uint64_max, which would become 2^64: the result would be 1 instead of -1
  // clamped to 0.
  ExpectCalls("PowerChecked", &DoubleLeft<IntPowerCheckedFtor, unsigned long long>, {
      {{2.0, 63}, 0x8000000000000000, ""},
      {{2.0, 64}, uint64_max, ""},
      {{-2.0, 3}, 0, ""},
      {{-1.0, uint64_max}, 0, "-1 clamps"},
      {{2.0, uint64_max}, uint64_max, "all 64 bits"},
  });
}

// The shape the two classes have: std::exception alone as base, no data of their own, std::exception's what.
template <class Error>
constexpr bool shaped_as_std_exception =
    std::is_base_of_v<std::exception, Error> && sizeof(Error) == sizeof(std::exception) &&
    std::is_same_v<decltype(&Error::what), decltype(&std::exception::what)> &&
    std::has_virtual_destructor_v<Error> && std::is_nothrow_default_constructible_v<Error> &&
    std::is_nothrow_copy_constructible_v<Error>;
// An inherited what has the type of a member of std::exception, while an override would be a
// member of Error, so comparing the two pointer types shows that neither class declares its own.
static_assert(shaped_as_std_exception<scalarPowerError> && shaped_as_std_exception<bitcmpRangeError>);

// A throw of Error caught by value as itself, and by reference as std::exception; neither as Other.
template <class Error, class Other>
void ExpectCaughtAsItselfAndAsStdException(void (*thrower)()) {
  // The text differs between standard libraries, so it is asked for rather than written out.
  const char* const plain = std::exception().what();
  // Both stay false if thrower returns without throwing, so that fails the expectations at the end
  // too.
  bool asItself = false, asBase = false;
  // Handlers are tried in order. Other stands first, so an Error that derived from Other would be
  // caught there and reported.
  try {
    thrower();
  } catch (const Other&) {
    ADD_FAILURE() << "caught as " << typeid(Other).name();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcatch-value"  // a host may catch by value, which copies the exception
  } catch (Error caught) {
#pragma GCC diagnostic pop
    asItself = std::strcmp(caught.what(), plain) == 0;
  }
  try {
    thrower();
  } catch (const std::exception& caught) {
    // typeid of a reference to a polymorphic class gives the type of the object thrown, so this
    // tells Error from another class derived from std::exception.
    asBase = typeid(caught) == typeid(Error) && std::strcmp(caught.what(), plain) == 0;
  }
  EXPECT_TRUE(asItself) << typeid(Error).name();
  EXPECT_TRUE(asBase) << typeid(Error).name();
}

TEST(Exceptions, CaughtAsThemselvesAndAsStdException) {
  ExpectCaughtAsItselfAndAsStdException<scalarPowerError, bitcmpRangeError>(&ThrowScalarPowerError);
  ExpectCaughtAsItselfAndAsStdException<bitcmpRangeError, scalarPowerError>(&ThrowBitcmpRangeError);
  ExpectCaughtAsItselfAndAsStdException<scalarPowerError, bitcmpRangeError>([] { CheckPowerExponent(-0.5); });
  ExpectCaughtAsItselfAndAsStdException<scalarPowerError, bitcmpRangeError>(
      [] { IntPowerCheckedFtor{}(nan, int16_t{-3}); });
}

#ifdef __i386__
// The argument is read before the pushes move %esp. A caller keeps %esp a multiple of 16 at its
// call; the return address and two pushes take 12 bytes, so the inner call is made 4 bytes past
// such a multiple. Each .cfi_adjust_cfa_offset follows a push or pop, so the unwinder finds the
// return address 12 bytes below the frame's base during the call. Without them the exception could
// not pass this frame.
asm(R"(
  .text
  .p2align 4
  .type CallAfterTwoPushes, @function
CallAfterTwoPushes:
  .cfi_startproc
  movl 4(%esp), %eax
  pushl %ecx
  .cfi_adjust_cfa_offset 4
  pushl %eax
  .cfi_adjust_cfa_offset 4
  call *%eax
  popl %eax
  .cfi_adjust_cfa_offset -4
  popl %ecx
  .cfi_adjust_cfa_offset -4
  ret
  .cfi_endproc
  .size CallAfterTwoPushes, .-CallAfterTwoPushes
)");

// Code that stores SSE registers on the stack with aligned moves would fault here, so the thrower
// must cope with any alignment of 4. The lambda captures nothing, which lets it convert to the
// plain function pointer the helper takes.
TEST(Exceptions, BitcmpThrowerTakesAnUnalignedStack) {
  ExpectCaughtAsItselfAndAsStdException<bitcmpRangeError, scalarPowerError>(
      [] { CallAfterTwoPushes(&ThrowBitcmpRangeError); });
}
#endif

}  // namespace
}  // namespace ve::test

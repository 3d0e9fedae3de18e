/*
 * Checks the scalar C functions with rows of operands and expected results, run in float, in
 * double or in both through ExpectFloat, ExpectDouble and ExpectBoth. The first test compares
 * functions with their kernels on generated operands, so it needs no constants; the later ones pin
 * chosen values such as subnormals, NaNs and signed zeros. The integer functions take another
 * path: each is called directly and compared with 64-bit arithmetic over operands at the edges of
 * its type.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_inverse.h"
#include "scalar/complex_power.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "scalar/scaling.h"
#include "support/arguments.h"
#include "support/c_functions.h"
#include "support/rows.h"
#include "vecore/scalar.h"

namespace ve::test {
namespace {

// REAL_AND_KERNEL(Acos) becomes {REAL(Acos), KERNEL(AcosKernel)}. A function whose kernel is named
// differently, such as Abs with Fabs, has to be written out in the table.
#define REAL_AND_KERNEL(Name) \
  { REAL(Name), KERNEL(Name##Kernel) }
// The kernel gets a prefix as well: COMPLEX_AND_KERNEL(Acos) pairs with ComplexAcosKernel.
#define COMPLEX_AND_KERNEL(Name) \
  { COMPLEX(Name), KERNEL(Complex##Name##Kernel) }

// Wraps each kernel result as a Want without going through about(), which the tests use for
// rounded decimal constants.
template <class T>
std::vector<Want> Exactly(const std::vector<T>& values) {
  return {values.begin(), values.end()};
}

// Function and kernel get the same operands, so a forwarder that reaches the wrong kernel or swaps
// its arguments shows up as soon as the two results differ.
TEST(CApi, ForwardsToTheKernelOfTheSameName) {
  const std::vector<std::pair<KernelPair, KernelPair>> forwarders = {
      {REAL(Abs), KERNEL(Fabs)},
      {REAL(IsFinite), KERNEL(IsFiniteValue)},
      {REAL(IsInf), KERNEL(IsInfValue)},
      {REAL(IsNaN), KERNEL(IsNaNValue)},
      {COMPLEX(Abs), KERNEL(HypotKernel)},
      {COMPLEX(Hypot), KERNEL(ComplexPairHypot)},
      REAL_AND_KERNEL(Acos),
      REAL_AND_KERNEL(Acosh),
      REAL_AND_KERNEL(Asin),
      REAL_AND_KERNEL(Asinh),
      REAL_AND_KERNEL(Atan),
      REAL_AND_KERNEL(Atan2),
      REAL_AND_KERNEL(Atanh),
      REAL_AND_KERNEL(Ceil),
      REAL_AND_KERNEL(Cos),
      REAL_AND_KERNEL(Cosh),
      REAL_AND_KERNEL(Exp),
      REAL_AND_KERNEL(Fix),
      REAL_AND_KERNEL(Floor),
      REAL_AND_KERNEL(Frexp),
      REAL_AND_KERNEL(Hypot),
      REAL_AND_KERNEL(Log),
      REAL_AND_KERNEL(Log10),
      REAL_AND_KERNEL(Power),
      REAL_AND_KERNEL(Round),
      REAL_AND_KERNEL(Sign),
      REAL_AND_KERNEL(Sin),
      REAL_AND_KERNEL(SinCos),
      REAL_AND_KERNEL(Sinh),
      REAL_AND_KERNEL(Sqrt),
      REAL_AND_KERNEL(Tan),
      REAL_AND_KERNEL(Tanh),
      COMPLEX_AND_KERNEL(Acos),
      COMPLEX_AND_KERNEL(Acosh),
      COMPLEX_AND_KERNEL(Asin),
      COMPLEX_AND_KERNEL(Asinh),
      COMPLEX_AND_KERNEL(Atan),
      COMPLEX_AND_KERNEL(Cos),
      COMPLEX_AND_KERNEL(Cosh),
      COMPLEX_AND_KERNEL(Exp),
      COMPLEX_AND_KERNEL(Log),
      COMPLEX_AND_KERNEL(Power),
      COMPLEX_AND_KERNEL(Sign),
      COMPLEX_AND_KERNEL(Sin),
      COMPLEX_AND_KERNEL(SinCos),
      COMPLEX_AND_KERNEL(Sinh),
      COMPLEX_AND_KERNEL(Sqrt),
      COMPLEX_AND_KERNEL(Tan),
      COMPLEX_AND_KERNEL(Tanh),
  };
  // Four values are drawn because a complex function of two operands, such as Power, takes four
  // real parts. Functions with fewer parameters are handed the same vector.
  Arguments<double> arguments;
  for (int i = 0; i < 200; ++i) {
    const std::vector<double> x = {arguments.Mixed(), arguments.Mixed(), arguments.Mixed(),
                                   arguments.Mixed()};
    for (const auto& [function, kernel] : forwarders) {
      // The kernel runs in the precision of the function under test, so a double result is never
      // rounded to stand in for a float one.
      ExpectFloat(function, {{x, Exactly(kernel.forFloat(x))}});
      ExpectDouble(function, {{x, Exactly(kernel.forDouble(x))}});
    }
  }
}

// A subnormal length carries few bits: the parts are scaled up before it is taken.
TEST(CApi, SignAndLogOfSubnormalParts) {
  constexpr Want unit_re = about(0.8944271909999159);  // the unit in the direction of (2, -1)
  constexpr Want unit_im = about(-0.4472135954999579);
  constexpr Want angle = about(2.677945044588987);  // of (-2, 1)
  // In units of 2^-1074 the first operand is (4, -2) with length sqrt(20) = 4.47. A subnormal can
  // only hold the whole number 4, and dividing by that gives (1, -0.5) instead of (0.894, -0.447).
  ExpectDouble(COMPLEX(Sign), {
      {{4 * 0x1p-1074, -2 * 0x1p-1074}, {unit_re, unit_im}, "not (1, -0.5): hypot rounds to 4 x 2^-1074"},
      {{0x1p-1074, 0x1p-1074}, {about(0.7071067811865476), about(0.7071067811865476)}},
      {{0x1p-1030, -0x1p-1031}, {unit_re, unit_im}, "a length of 45 bits"},
  });
  ExpectFloat(COMPLEX(Sign), {{{4 * 0x1p-149, -2 * 0x1p-149}, {unit_re, unit_im}}});
  // The first row is ln(4.47) - 1074 ln 2 = 1.498 - 744.440 = -742.942. With the length rounded to
  // 4 the first term would be 1.386, hence -743.054.
  ExpectDouble(COMPLEX(Log), {
      {{-4 * 0x1p-1074, 2 * 0x1p-1074}, {about(-742.9422057846043), angle}, "not -743.054"},
      {{0x1p-1074, -0x1p-1074}, {about(-744.0934983311013), about(-pi / 4)}},
      {{0x1p-1022, 0x1p-1074}, {about(-708.3964185322641), about(0x1p-52)}, "a normal length"},
  });
  ExpectFloat(COMPLEX(Log), {{{-4 * 0x1p-149, 2 * 0x1p-149}, {about(-101.78106376665486), angle}}});
}

TEST(CApi, MaxAndMin) {
  // A NaN loses to a number on either side. On a tie the first operand is returned, which shows in
  // the sign of a zero and in which of two NaNs comes back.
  ExpectBoth(REAL(Max), {{{1, 2}, {2}}, {{nan_a, 2}, {2}}, {{2, nan_a}, {2}}, {{-0.0, 0}, {-0.0}}});
  ExpectBoth(REAL(Min), {{{2, 1}, {1}}, {{nan_a, 2}, {2}}, {{nan_a, nan_b}, {nan_a}}, {{0, -0.0}, {0}}});
}

TEST(CApi, ModAndRemForgiveRoundOff) {
  // 5.5 / 1.1 is 5 up to rounding, so the result is 0 and not a leftover close to 1.1. Mod takes
  // the sign of the divisor, -5 mod 2 = 1, while Rem below takes that of the dividend, -1.
  ExpectBoth(REAL(Mod), {{{5.5, 1.1}, {0}}, {{-5, 2}, {1}}, {{1e30, 0.1}, {0}}, {{1, nan_a}, {library_nan}}});
  ExpectBoth(REAL(Rem), {{{-5.5, 1.1}, {0}}, {{-5, 2}, {-1}}, {{inf, 1.5}, {library_nan}}});
}

TEST(CApi, Frexp) {
  // The results are fraction and exponent: 8 = 0.5 x 2^4. Zeros, infinities and NaNs come back
  // unchanged with exponent 0. 2^-149 is subnormal as a float but normal as a double, and both
  // must give the same pair.
  ExpectBoth(REAL(Frexp), {
      {{8}, {0.5, 4}},
      {{-0.75}, {-0.75, 0}},
      {{0x1p-149}, {0.5, -148}},
      {{-0.0}, {-0.0, 0}},
      {{inf}, {inf, 0}},
      {{nan_a}, {nan_a, 0}},
  });
  // Double only: 2^-1074 is far below the least float and would become zero.
  ExpectDouble(REAL(Frexp), {{{0x1p-1074}, {0.5, -1073}}});
}

TEST(CApi, Predicates) {
  // A complex value is finite only if both parts are, but one infinite or NaN part is enough for
  // IsInf or IsNaN. So (inf, NaN) answers true to both of these.
  ExpectBoth(COMPLEX(IsFinite), {{{1, 2}, {true}}, {{1, nan_a}, {false}}, {{-inf, 1}, {false}}});
  ExpectBoth(COMPLEX(IsInf), {{{inf, nan_a}, {true}}, {{1, -inf}, {true}}, {{nan_a, 1}, {false}}});
  ExpectBoth(COMPLEX(IsNaN), {{{inf, nan_a}, {true}}, {{nan_a, 1}, {true}}, {{inf, -inf}, {false}}});

  constexpr double low_word_nan = from_bits<double>(0x7FF0000000000001);  // its high word is that of +Inf
  EXPECT_TRUE(veDoubleScalarIsNaN(low_word_nan));
  EXPECT_FALSE(veDoubleScalarIsInf(low_word_nan));
  EXPECT_FALSE(veDoubleScalarIsFinite(low_word_nan));
  EXPECT_FALSE(veDoubleComplexScalarIsInf(low_word_nan, 0));
}

// Every value of an 8-bit type; the ends of the range and the values around zero of a wider one.
template <class T>
std::vector<T> IntegerOperands() {
  // Each step adds four values, so 64 steps give the 256 values of an 8-bit type once each. For
  // sint8 the runs are -128 to -65, -1 to -64, 0 to 63 and 127 down to 64.
  const int reach = sizeof(T) == 1 ? 64 : 8;
  // For an unsigned type the middle is where the top bit turns on, 128 for uint8; a comparison
  // done as signed would order the values around it wrongly.
  const T middle = std::is_signed_v<T> ? 0 : std::numeric_limits<T>::max() / 2 + 1;
  std::vector<T> values;
  for (int i = 0; i < reach; ++i) {
    values.insert(values.end(),
                  {static_cast<T>(std::numeric_limits<T>::min() + i), static_cast<T>(middle - 1 - i),
                   static_cast<T>(middle + i), static_cast<T>(std::numeric_limits<T>::max() - i)});
  }
  return values;
}

// The reference is 64-bit arithmetic, where none of these overflows.
template <class T>
void ExpectIntegerRules(T (*abs)(T), T (*sign)(T), T (*max)(T, T), T (*min)(T, T), T (*mod)(T, T),
                        T (*rem)(T, T)) {
  const std::vector<T> operands = IntegerOperands<T>();
  for (const long long a : operands) {
    // The magnitude of the least signed value does not fit its type and is clamped: -128 gives
    // 127.
    ASSERT_EQ(abs(a), std::min<long long>(std::abs(a), std::numeric_limits<T>::max())) << a;
    ASSERT_EQ(sign(a), std::clamp(a, -1LL, 1LL)) << a;
    for (const long long b : operands) {
      ASSERT_EQ(max(a, b), std::max(a, b)) << a << ", " << b;
      ASSERT_EQ(min(a, b), std::min(a, b)) << a << ", " << b;
      // Adding b and reducing again moves the result to the sign of the divisor: for -5 and 3, -2
      // + 3 = 1; for 5 and -3, 2 - 3 = -1. A zero divisor gives back a, whereas Rem gives 0.
      ASSERT_EQ(mod(a, b), b == 0 ? a : (a % b + b) % b) << a << ", " << b;
      ASSERT_EQ(rem(a, b), b == 0 ? 0 : a % b) << a << ", " << b;
    }
  }
}

// The type name is pasted onto each function name and also names the test. T is deduced from the
// six function pointers, so they must agree on one element type.
#define INTEGER_TEST(type)                                                                   \
  TEST(CApiIntegers, type) {                                                                 \
    ExpectIntegerRules(veIntScalarAbs_##type, veIntScalarSign_##type, veIntScalarMax_##type, \
                       veIntScalarMin_##type, veIntScalarMod_##type, veIntScalarRem_##type); \
  }
INTEGER_TEST(sint8)
INTEGER_TEST(uint8)
INTEGER_TEST(sint16)
INTEGER_TEST(uint16)
INTEGER_TEST(sint32)
INTEGER_TEST(uint32)

}  // namespace
}  // namespace ve::test

// The conversions of a double to an integer type, the tests of a double against a type, and the saturating
// integer arithmetic.
#include <cmath>

#include "int_rules/conversions.h"
#include "int_rules/double_tests.h"
#include "int_rules/saturating.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

constexpr int64 int64_max = IntegerLimits<int64>::Max;
constexpr double nan = library_nan;

TEST(RoundToInt, NarrowTypes) {
  ExpectCalls("RoundToInt<int8>", &RoundToInt<int8_t>, {
      {{nan}, 0, "NaN"},
      {{127.4}, 127, ""},
      {{1e300}, 127, "far above"},
      {{inf}, 127, ""},
      {{-128.6}, -128, ""},
      {{-inf}, -128, ""},
      {{127.5}, 127, "a half above MAX clamps first"},
      {{-128.5}, -128, ""},
      {{126.5}, 127, "halves away from zero"},
      {{2.5}, 3, ""},
      {{-2.5}, -3, ""},
      {{1.5}, 2, "not to even"},
      {{-0.0}, 0, ""},
      {{largest_below_half}, 0, "exact rounding: adding 0.5 in double would give 1"},
      {{-largest_below_half}, 0, "exact rounding: subtracting 0.5 in double would give -1"},
      {{0x1p-1074}, 0, "subnormal"},
  });
  ExpectCalls("RoundToInt<uint8>", &RoundToInt<uint8_t>, {
      {{-0.3}, 0, "a negative value clamps to 0"},
      {{-0.5}, 0, ""},
      {{-inf}, 0, ""},
      {{255.49}, 255, ""},
      {{254.5}, 255, ""},
      {{255.5}, 255, ""},
      {{256.0}, 255, ""},
      {{0.5}, 1, ""},
      {{largest_below_half}, 0, ""},
      {{nan}, 0, ""},
  });
  ExpectCalls("RoundToInt<int16>", &RoundToInt<int16_t>, {
      {{32766.5}, 32767, ""},
      {{32767.5}, 32767, ""},
      {{-32767.5}, -32768, ""},
      {{-32768.5}, -32768, ""},
      {{-1.5}, -2, ""},
      {{nan}, 0, ""},
  });
  ExpectCalls("RoundToInt<uint16>", &RoundToInt<uint16_t>, {
      {{65534.5}, 65535, ""},
      {{65535.5}, 65535, ""},
      {{-1.0}, 0, ""},
      {{inf}, 65535, ""},
  });
  ExpectCalls("RoundToInt<int32>", &RoundToInt<int32_t>, {
      {{2147483646.5}, 2147483647, ""},
      {{2147483647.5}, 2147483647, ""},
      {{-2147483647.5}, -2147483647 - 1, ""},
      {{-2147483648.5}, -2147483647 - 1, ""},
      {{1e10}, 2147483647, ""},
      {{-1e10}, -2147483647 - 1, ""},
      {{largest_below_half}, 0, ""},
      {{nan}, 0, ""},
  });
  ExpectCalls("RoundToInt<uint32>", &RoundToInt<uint32_t>, {
      {{4294967294.5}, 4294967295u, ""},
      {{0x1p32}, 4294967295u, ""},
      {{4294967295.4}, 4294967295u, ""},
      {{2147483648.5}, 2147483649u, "the top bit set"},
      {{-0.4}, 0, ""},
      {{-1e300}, 0, ""},
  });
}

TEST(RoundToInt, SixtyFourBitTypes) {
  ExpectCalls("RoundToInt<int64>", &RoundToInt<int64>, {
      {{0x1p52 + 1}, 4503599627370497, "exact rounding: adding 0.5 in double would give 2^52 + 2"},
      {{-0x1p52 - 1}, -4503599627370497, ""},
      {{0x1p53 - 1}, 9007199254740991, "the largest odd whole double"},
      {{0x1p52 - 0.5}, 4503599627370496, "the largest double with a half"},
      {{0x1p51 + 0.5}, 2251799813685249, ""},
      {{0x1p53 + 2}, 9007199254740994, ""},
      {{0x1p63}, int64_max, ""},
      {{0x1p63 - 1024}, 9223372036854774784, "the largest double below 2^63"},
      {{-0x1p63}, int64_min, ""},
      {{-0x1p63 - 2048}, int64_min, ""},
      {{inf}, int64_max, ""},
      {{-inf}, int64_min, ""},
      {{-2.5}, -3, ""},
      {{largest_below_half}, 0, ""},
      {{-largest_below_half}, 0, ""},
      {{nan}, 0, ""},
  });
  ExpectCalls("RoundToInt<uint64>", &RoundToInt<uint64>, {
      {{0x1p52 + 3}, 4503599627370499, "exact rounding: adding 0.5 in double would give 2^52 + 4"},
      {{0x1p64 - 2048}, 18446744073709549568ull, "the largest double below 2^64"},
      {{0x1p64}, uint64_max, ""},
      {{0x1p63}, 9223372036854775808ull, ""},
      {{0x1p52 - 0.5}, 4503599627370496, ""},
      {{0.5}, 1, ""},
      {{largest_below_half}, 0, ""},
      {{-0.5}, 0, ""},
      {{-1.0}, 0, ""},
      {{-inf}, 0, ""},
      {{inf}, uint64_max, ""},
      {{nan}, 0, ""},
  });
}

TEST(RoundToInt, HalfUpAndTruncationToUint64) {
  ExpectCalls("RoundHalfUpToUint64", &RoundHalfUpToUint64, {
      {{0.5}, 1, ""},
      {{2.5}, 3, ""},
      {{largest_below_half}, 0, "exact rounding"},
      {{0x1p52 + 1}, 4503599627370497, "exact rounding"},
      {{-0.4}, 0, ""},
      {{0x1p64}, uint64_max, ""},
      {{nan}, 0, ""},
  });
  ExpectCalls("TruncateToUint64", &TruncateToUint64, {
      {{0.0}, 0, ""},
      {{-0.0}, 0, ""},
      {{-1.0}, 0, ""},
      {{0x1p-1074}, 0, "a subnormal has no hidden bit"},
      {{0.9}, 0, ""},
      {{1.9}, 1, ""},
      {{0x1p52 - 0.5}, 4503599627370495, "the last fraction bit shifted out"},
      {{0x1p53}, 9007199254740992, "the first left shift"},
      {{0x1p64 - 2048}, 18446744073709549568ull, "the longest left shift"},
      {{0x1p64}, uint64_max, ""},
      {{inf}, uint64_max, ""},
      {{nan}, 0, "outside what callers pass; 0 like every NaN conversion"},
  });
}

TEST(ClampToType, BoundsAndNaN) {
  ExpectCalls("ClampToType<int8>", &ClampToType<int8_t>, {
      {{nan}, 0.0, ""},
      {{200.0}, 127.0, ""},
      {{-200.0}, -128.0, ""},
      {{3.5}, 3.5, "inside: unchanged"},
      {{-0.0}, -0.0, ""},
      {{-inf}, -128.0, ""},
  });
  ExpectCalls("ClampToType<uint32>", &ClampToType<uint32_t>, {
      {{5e9}, 4294967295.0, ""},
      {{-1.0}, 0.0, ""},
      {{4294967295.5}, 4294967295.0, ""},
  });
}

TEST(DoubleTests, IsIntegerOfType) {
  ExpectCalls("IsIntegerOfType<int8>", &IsIntegerOfType<int8_t>, {
      {{127.0}, true, ""},
      {{128.0}, false, ""},
      {{-128.0}, true, ""},
      {{-129.0}, false, ""},
      {{-0.0}, false, "the integer would lose the sign"},
      {{0.0}, true, ""},
      {{3.5}, false, ""},
      {{inf}, false, ""},
      {{nan}, false, ""},
  });
  ExpectCalls("IsIntegerOfType<uint32>", &IsIntegerOfType<uint32_t>, {
      {{4294967295.0}, true, ""},
      {{4294967296.0}, false, ""},
      {{-1.0}, false, ""},
  });
  ExpectCalls("IsIntegerOfType<int64>", &IsIntegerOfType<int64>, {
      {{-0x1p63}, true, ""},
      {{0x1p63}, false, "the upper bound is exclusive"},
      {{0x1p63 - 1024}, true, ""},
      {{-0x1p63 - 2048}, false, ""},
      {{0x1p52 - 0.5}, false, ""},
      {{-inf}, false, ""},
  });
  ExpectCalls("IsIntegerOfType<uint64>", &IsIntegerOfType<uint64>, {
      {{0x1p64}, false, ""},
      {{0x1p64 - 2048}, true, ""},
      {{-1.0}, false, ""},
      {{0.0}, true, ""},
      {{-0.0}, false, ""},
  });
}

template <class T>
class WholeConversionOfType : public testing::Test {};
TYPED_TEST_SUITE(WholeConversionOfType, IntegerTypes, IntegerTypeNames);

// ConvertsAsWhole is a shortcut before the full tests: wherever it converts, the full tests take the same
// route with the same value, and it converts every whole value of T the 32-bit conversion holds. Its companion
// AsIntegerOfType is IsIntegerOfType with RoundToInt. The doubles sit at the bounds of T, at the edges of the
// 32-bit conversion and on fractions.
TYPED_TEST(WholeConversionOfType, AgreesWithTheFullTests) {
  using T = TypeParam;
  constexpr double min = IntegerLimits<T>::LowerBound, max = IntegerLimits<T>::UpperBound;
  const double edges[] = {min, max, min - 1, max + 1, min + 0.5, max - 0.5, std::nextafter(max, inf),
                          std::nextafter(min, -inf), 0.0, -0.0, 3.0, -3.0, 3.5, -2.5, 0.25,
                          largest_below_half, -largest_below_half, 0x1p-1074, -0x1p-1074, 0x1p31 - 1,
                          0x1p31, -0x1p31, -0x1p31 - 1, 0x1p32 - 1, 0x1p32, 0x1p52 + 1, 0x1p63, 1e300,
                          -1e300, inf, -inf, nan};
  const bool narrow = !is_64_bit<T>;
  for (double x : edges) {
    SCOPED_TRACE(Describe(x));
    const bool whole = IsFiniteValue(x) && x == FloorKernel(x);
    const bool held = x >= -0x1p31 && x < 0x1p31;
    T c = 0;
    const bool converts = ConvertsAsWhole<T>(x, c);
    EXPECT_EQ(converts, narrow && whole && held && InsideBounds<T>(x));
    if (converts) {
      EXPECT_TRUE(FitsWithoutHalfTie<T>(x));
      EXPECT_TRUE(FitsPlusOperand<T>(x));
      EXPECT_EQ(c, RoundToInt<T>(x));
    }
    T d = 0;
    const bool ofType = AsIntegerOfType<T>(x, d);
    EXPECT_EQ(ofType, IsIntegerOfType<T>(x));
    if (ofType) {
      EXPECT_EQ(d, RoundToInt<T>(x));
    }
  }
}

TEST(DoubleTests, HalfTiesAndRanges) {
  ExpectCalls("FitsWithoutHalfTie<int16>", &FitsWithoutHalfTie<int16_t>, {
      {{2.5}, false, ""},
      {{-2.5}, false, ""},
      {{2.4}, true, ""},
      {{32767.0}, true, ""},
      {{32767.5}, false, "above the bound"},
      {{-32768.0}, true, ""},
      {{nan}, false, ""},
      {{-largest_below_half}, false, "x - floor(x) rounds to 0.5: this test only picks a route"},
  });
  ExpectCalls("FitsWithoutHalfTie<uint64>", &FitsWithoutHalfTie<uint64>, {
      {{0x1p64}, false, ""},
      {{0x1p64 - 2048}, true, ""},
      {{-0.0}, true, ""},
      {{-0.5}, false, ""},
  });
  ExpectCalls("FitsWithoutHalfTie<int64>", &FitsWithoutHalfTie<int64>, {
      {{0x1p63}, false, ""},
      {{-0x1p63}, true, ""},
  });
  ExpectCalls("FitsPlusOperand<uint16>", &FitsPlusOperand<uint16_t>, {
      {{2.5}, true, "an unsigned sum rounds up as the converted half does"},
      {{-0.5}, false, ""},
      {{65535.5}, false, ""},
      {{inf}, false, ""},
  });
  ExpectCalls("FitsPlusOperand<int16>", &FitsPlusOperand<int16_t>, {
      {{2.5}, false, ""},
      {{2.0}, true, ""},
  });
  ExpectCalls("InRange<int8>", &InRange<int8_t>, {
      {{127.0}, true, ""},
      {{127.5}, false, ""},
      {{-128.0}, true, ""},
      {{3.25}, true, "fractions are in range"},
      {{nan}, false, ""},
      {{inf}, false, ""},
  });
  ExpectCalls("InRange<uint32>", &InRange<uint32_t>, {
      {{4294967295.0}, true, ""},
      {{-0.0}, true, ""},
      {{-0x1p-1074}, false, ""},
  });
}

TEST(DoubleTests, IsIntegralValue) {
  ExpectCalls("IsIntegralValue", &IsIntegralValue, {
      {{3.0}, true, ""},
      {{1e300}, true, "beyond the 32-bit conversion"},
      {{inf}, true, ""},
      {{-inf}, true, ""},
      {{nan}, false, ""},
      {{0.5}, false, ""},
      {{-3.5}, false, ""},
      {{-0.0}, true, ""},
      {{-0x1p31}, true, "INT32_MIN, the pattern of a failed conversion"},
      {{0x1p31}, true, ""},
      {{0x1p31 + 0.5}, false, ""},
      {{-0x1p31 - 0.5}, false, ""},
      {{0x1p52 + 1}, true, ""},
      {{0x1p-1074}, false, ""},
  });
}

TEST(Saturating, AddAndSub) {
  ExpectCalls("SaturatingAdd<int16>", &SaturatingAdd<int16_t>, {
      {{32767, 1}, 32767, ""},
      {{-32768, -1}, -32768, ""},
      {{-32768, 32767}, -1, ""},
  });
  ExpectCalls("SaturatingAdd<int64>", &SaturatingAdd<int64>, {
      {{int64_max, 1}, int64_max, ""},
      {{int64_min, -1}, int64_min, ""},
      {{int64_min, int64_max}, -1, ""},
      {{int64_min, int64_min}, int64_min, ""},
  });
  ExpectCalls("SaturatingAdd<uint64>", &SaturatingAdd<uint64>, {
      {{uint64_max, 1}, uint64_max, ""},
      {{uint64_max - 1, 1}, uint64_max, "exactly MAX, no carry"},
  });
  ExpectCalls("SaturatingSub<uint32>", &SaturatingSub<uint32_t>, {
      {{3, 5}, 0, ""},
      {{5, 5}, 0, ""},
  });
  ExpectCalls("SaturatingSub<int64>", &SaturatingSub<int64>, {
      {{int64_min, 1}, int64_min, ""},
      {{int64_max, -1}, int64_max, ""},
      {{-1, int64_max}, int64_min, "exactly MIN"},
      {{0, int64_min}, int64_max, ""},
  });
}

TEST(Saturating, Mul) {
  ExpectCalls("SaturatingMul<int64>", &SaturatingMul<int64>, {
      {{int64_min, -1}, int64_max, ""},
      {{int64_min, 1}, int64_min, ""},
      {{-1, int64_min}, int64_max, ""},
      {{0x100000000, 0x80000000}, int64_max, "2^63"},
      {{-0x100000000, 0x80000000}, int64_min, "exactly -2^63"},
      {{3037000499, 3037000499}, 9223372030926249001, "the largest square that fits"},
      {{3037000500, -3037000500}, int64_min, ""},
      {{-3037000500, -3037000500}, int64_max, ""},
      {{0, int64_min}, 0, ""},
  });
  ExpectCalls("SaturatingMul<int32>", &SaturatingMul<int32_t>, {
      {{65536, -32768}, -2147483647 - 1, "exactly MIN"},
      {{65536, 32768}, 2147483647, ""},
      {{-65536, -65536}, 2147483647, ""},
  });
  ExpectCalls("SaturatingMul<uint64>", &SaturatingMul<uint64>, {
      {{0x100000000, 0x100000000}, uint64_max, "2^64"},
      {{0x100000000, 0xFFFFFFFF}, 0xFFFFFFFF00000000, "every middle bit"},
      {{0xFFFFFFFF, 0x100000001}, uint64_max, "exactly MAX"},
      {{0x1FFFFFFFF, 0x80000000}, 0xFFFFFFFF80000000, ""},
      {{0x1FFFFFFFF, 0x80000001}, uint64_max, "only the carry out of the middle column overflows"},
      {{uint64_max, 2}, uint64_max, ""},
  });
  ExpectCalls("SaturatingMul<uint32>", &SaturatingMul<uint32_t>, {
      {{65536, 65536}, 4294967295u, ""},
      {{65535, 65537}, 4294967295u, "exactly MAX"},
  });
}

TEST(Saturating, Narrow) {
  ExpectCalls("SaturatingNarrow<int16> of an int32", &SaturatingNarrow<int16_t>, {
      {{40000}, 32767, ""},
      {{-40000}, -32768, ""},
      {{-1}, -1, ""},
  });
  ExpectCalls("SaturatingNarrow<uint8> of an uint16", &SaturatingNarrow<uint8_t>, {
      {{256}, 255, ""},
      {{255}, 255, ""},
  });
  ExpectCalls("SaturatingNarrow<int8> of an int16", &SaturatingNarrow<int8_t>, {
      {{-200}, -128, ""},
      {{128}, 127, ""},
  });
  ExpectCalls("SaturatingNarrow<uint16> of an uint32", &SaturatingNarrow<uint16_t>, {
      {{70000}, 65535, ""},
  });
}

}  // namespace
}  // namespace ve::test

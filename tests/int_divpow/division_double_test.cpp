// Rdivide, Rem and Mod with a double operand, through the exports: the 8- to 32-bit forms against a reference
// built on the C library's fmod and round and the round-off rule, for every int8 and uint8 value and the
// 16- and 32-bit edges against the table of doubles, in arrays and with the double broadcast; the dispatch of
// a broadcast double for all eight types; n = 0 on unreadable memory; and the edge cases in one table, each on
// every path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "int_divpow/division_double_support.h"
#include "int_rules/limits.h"
#include "support/int_arguments.h"
#include "support/int_double_table.h"
#include "support/int_edge_paths.h"
#include "support/int_rows.h"
#include "support/layouts.h"
#include "support/placed_array.h"

namespace ve::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// ---- The reference of 8 to 32 bits, in double

// v rounded half away from zero and clamped to T; NaN gives 0.
template <class T>
T Converted(double v) {
  using Limits = IntegerLimits<T>;
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(Limits::Min)) return Limits::Min;
  if (v >= static_cast<double>(Limits::Max)) return Limits::Max;
  return static_cast<T>(static_cast<long long>(std::round(v)));
}

// A divisor that is not a whole number, where p / q is a whole number but for 2^-52 of its size: the result
// is 0 then.
bool QuotientIsNearlyWhole(double p, double q) {
  if (!std::isfinite(p) || !std::isfinite(q) || q == std::floor(q)) return false;
  const double t = p / q, k = std::round(t);
  return std::fabs(t) * 0x1p-52 >= std::fabs(t - k) || t == k;
}

template <class T>
T NarrowRem(double p, double q) {
  if (q == 0 || !std::isfinite(p) || !std::isfinite(q) || QuotientIsNearlyWhole(p, q)) return 0;
  return Converted<T>(std::fmod(p, q));
}

template <class T>
T NarrowMod(double p, double q) {
  if (q == 0) return Converted<T>(p);
  if (!std::isfinite(p) || !std::isfinite(q) || QuotientIsNearlyWhole(p, q)) return 0;
  const double r = std::fmod(p, q);
  return Converted<T>(r != 0 && (r < 0) != (q < 0) ? r + q : r);
}

// A zero divisor saturates by the sign of the infinity a / b: a double zero's sign counts, an integer 0 is +0.
template <class T>
T NarrowRdivide(double p, double q) {
  if (q == 0) {
    if (p == 0 || std::isnan(p)) return 0;
    return std::signbit(p) != std::signbit(q) ? IntegerLimits<T>::Min : IntegerLimits<T>::Max;
  }
  return Converted<T>(p / q);
}

template <class T>
T NarrowReference(Family family, Side side, T i, double d) {
  const double x = static_cast<double>(i);
  const double p = side == Side::Divisor ? x : d, q = side == Side::Divisor ? d : x;
  switch (family) {
    case Family::Rdivide: return NarrowRdivide<T>(p, q);
    case Family::Rem: return NarrowRem<T>(p, q);
    case Family::Mod: return NarrowMod<T>(p, q);
  }
  return 0;
}

TEST(NarrowDivisionReference, KnowsTheRoundOffRuleAndTheZeros) {
  EXPECT_EQ(NarrowMod<int8_t>(11, 2.2), 0);
  EXPECT_EQ(NarrowMod<int8_t>(-21, 0.7), 0);
  EXPECT_EQ(NarrowMod<int8_t>(-7, 2.5), 1);
  EXPECT_EQ(NarrowMod<int8_t>(2.9999999999999996, 1), 1);
  EXPECT_EQ(NarrowRem<int8_t>(-7, 2.75), -2);
  EXPECT_EQ(NarrowRdivide<int8_t>(5, -0.0), -128);
  EXPECT_EQ(NarrowRdivide<uint8_t>(5, -0.0), 0);
  EXPECT_EQ(NarrowRdivide<int8_t>(-2.5, 0), -128);
  EXPECT_EQ(NarrowMod<uint32_t>(4294967295.0, 7), 3u);
}

// ---- 8 to 32 bits against the reference

template <class T>
void ExpectEveryPairInArrays(Family family, Side side, const std::vector<T>& integers,
                             const std::vector<double>& doubles) {
  const size_t n = integers.size() * doubles.size();
  std::vector<T> i(n), out(n);
  std::vector<double> d(n);
  for (size_t k = 0; k < n; ++k) {
    i[k] = integers[k / doubles.size()];
    d[k] = doubles[k % doubles.size()];
  }
  CallOnSide(family, side, out.data(), i.data(), d.data(), 1, 1, 1, static_cast<unsigned int>(n));
  FirstMismatches mismatches(FormName<T>(family, side) + ", arrays");
  for (size_t k = 0; k < n; ++k) {
    const T want = NarrowReference(family, side, i[k], d[k]);
    if (side == Side::Divisor) {
      mismatches.Expect(out[k], want, i[k], d[k]);
    } else {
      mismatches.Expect(out[k], want, d[k], i[k]);
    }
  }
}

// Each double broadcast over the integers, which a whole double of T takes to the same-type form.
template <class T>
void ExpectEveryDoubleBroadcast(Family family, Side side, const std::vector<T>& integers,
                                const std::vector<double>& doubles) {
  const auto n = static_cast<unsigned int>(integers.size());
  std::vector<T> i = integers, out(n);
  FirstMismatches mismatches(FormName<T>(family, side) + ", the double broadcast");
  for (double d : doubles) {
    CallOnSide(family, side, out.data(), i.data(), &d, 1, 1, 0, n);
    for (size_t k = 0; k < n; ++k) {
      const T want = NarrowReference(family, side, i[k], d);
      if (side == Side::Divisor) {
        mismatches.Expect(out[k], want, i[k], d);
      } else {
        mismatches.Expect(out[k], want, d, i[k]);
      }
    }
  }
}

template <class T>
std::vector<T> NarrowIntegers() {
  std::vector<T> values;
  if constexpr (sizeof(T) == 1) {
    for (int x = IntegerLimits<T>::Min; x <= IntegerLimits<T>::Max; ++x) values.push_back(static_cast<T>(x));
  } else {
    values = Edges<T>();
    IntegerArguments arguments;
    for (int k = 0; k < 100; ++k) values.push_back(arguments.Integer<T>());
  }
  return values;
}

// The table, and doubles drawn where conversions change.
template <class T>
std::vector<double> NarrowDoubles() {
  std::vector<double> doubles = MixedOperandDoubles<T>();
  IntegerArguments arguments;
  for (int k = 0; k < 100; ++k) doubles.push_back(arguments.Double());
  for (int k = 0; k < 50; ++k) doubles.push_back(arguments.Between(-300, 300) / 8.0);  // small halves, eighths
  return doubles;
}

template <class T>
class NarrowDivisionWithDouble : public testing::Test {};
using NarrowTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t>;
TYPED_TEST_SUITE(NarrowDivisionWithDouble, NarrowTypes, IntegerTypeNames);

TYPED_TEST(NarrowDivisionWithDouble, FollowsTheReference) {
  using T = TypeParam;
  const std::vector<T> integers = NarrowIntegers<T>();
  const std::vector<double> doubles = NarrowDoubles<T>();
  for (Family family : division_families) {
    for (Side side : double_sides) {
      ExpectEveryPairInArrays(family, side, integers, doubles);
      ExpectEveryDoubleBroadcast(family, side, integers, doubles);
    }
  }
}

// ---- Dispatch of a broadcast double, every type

template <class T>
class DivisionDoubleDispatch : public testing::Test {};
TYPED_TEST_SUITE(DivisionDoubleDispatch, IntegerTypes, IntegerTypeNames);

// A broadcast double gives what the same double gives in every element of an array, which the element loop
// computes: whole values of T take the same-type form, and -0.0, fractions, values outside T's range, NaN and
// the infinities stay in the loop. The integers cross two vectors, for the SSE2 blocks of the same-type form.
TYPED_TEST(DivisionDoubleDispatch, BroadcastGivesWhatAnArrayOfItGives) {
  using T = TypeParam;
  std::vector<T> integers = Edges<T>();
  if constexpr (sizeof(T) == 8) {  // the exact functions are slow under emulation: every third edge
    std::vector<T> some;
    for (size_t k = 0; k < integers.size(); k += 3) some.push_back(integers[k]);
    integers = some;
  }
  const auto n = static_cast<unsigned int>(integers.size());
  for (Family family : division_families) {
    for (Side side : double_sides) {
      FirstMismatches mismatches(FormName<T>(family, side) + ", broadcast beside an array");
      for (double d : MixedOperandDoubles<T>()) {
        std::vector<T> broadcast(n), array(n);
        std::vector<double> ds(n, d);
        CallOnSide(family, side, broadcast.data(), integers.data(), &d, 1, 1, 0, n);
        CallOnSide(family, side, array.data(), integers.data(), ds.data(), 1, 1, 1, n);
        for (size_t k = 0; k < n; ++k) {
          if (side == Side::Divisor) {
            mismatches.Expect(broadcast[k], array[k], integers[k], d);
          } else {
            mismatches.Expect(broadcast[k], array[k], d, integers[k]);
          }
        }
      }
    }
  }
}

// n = 0 reads nothing, not even the broadcast double, and writes nothing.
TYPED_TEST(DivisionDoubleDispatch, ZeroElementsTouchNoMemory) {
  using T = TypeParam;
  T* const integers = static_cast<T*>(UnreadableMemory());
  double* const doubles = static_cast<double*>(UnreadableMemory());
  for (Family family : division_families) {
    for (Side side : double_sides) {
      for (unsigned int code = 0; code < 8; ++code) {
        CallOnSide(family, side, integers, integers, doubles, code & 1, code >> 1 & 1, code >> 2 & 1, 0);
      }
    }
  }
}

// ---- The edge cases, each on every path

// The integer operand and the result as the bits of the row's type, written as signed numbers where that
// reads best: the uint64 limit 2^64 - 1 is -1.
struct DoubleEdgeRow {
  Family family;
  Side side;
  Type type;
  long long integer;
  double d;
  long long want;
  const char* note = "";
};

constexpr Family R = Family::Rdivide, Rem = Family::Rem, Mod = Family::Mod;
constexpr Side By = Side::Divisor, Of = Side::Dividend;  // by a double divisor; of a double dividend

// clang-format off
const std::vector<DoubleEdgeRow> double_edge_rows = {
    // A broadcast whole double of T runs the same-type form; the rest run the element loop.
    {Mod, By, Type::I8, -7, 3.0, 2, "a whole divisor"}, {Mod, By, Type::I8, -7, 127.0, 120},
    {Mod, By, Type::I8, 5, -128.0, -123}, {Mod, By, Type::I8, -7, 3.5, 0}, {Mod, By, Type::I8, -6, 3.5, 1},
    {Mod, By, Type::I8, -7, 128.0, 121, "outside int8"}, {Mod, By, Type::I8, 5, -129.0, -124},
    {Mod, By, Type::I8, 5, nan, 0}, {Mod, By, Type::I8, 5, inf, 0}, {Mod, By, Type::I8, 5, -inf, 0},
    {Mod, By, Type::I8, 5, 0.0, 5, "the dividend"}, {Mod, By, Type::I8, 5, -0.0, 5},
    {R, By, Type::U8, 5, 0.0, 255}, {R, By, Type::I8, 5, 0.0, 127},
    {R, By, Type::U8, 5, -0.0, 0, "the sign of the zero counts"}, {R, By, Type::I8, 5, -0.0, -128},
    {R, By, Type::U32, 4294967295LL, 4294967295.0, 1}, {R, By, Type::U32, 4294967295LL, 0x1p32, 1},
    {R, By, Type::U32, 5, -1.0, 0}, {R, By, Type::U32, 4294967295LL, 2.0, 2147483648LL, "the dividend unsigned"},
    {R, By, Type::U32, 4294967295LL, 0.5, 4294967295LL}, {R, By, Type::U32, 4294967295LL, -0.0, 0},
    {Mod, By, Type::U32, 4294967295LL, 7.0, 3},
    {R, By, Type::I64, int64_max, -0x1p63, -1}, {R, By, Type::I64, int64_min, -0x1p63, 1},
    {R, By, Type::I64, int64_min, 0x1p63 - 1024, -1}, {R, By, Type::I64, int64_max, 0x1p63, 1, "2^63, not int64"},
    {R, By, Type::I64, 3, 0.5, 6},
    {R, By, Type::U64, -1, 0x1p63, 2, "(2^64 - 1) / 2^63"}, {R, By, Type::U64, -1, 0x1p64 - 2048, 1},
    {R, By, Type::U64, -1, 0x1p64, 1}, {R, By, Type::U64, 5, -1.0, 0}, {Mod, By, Type::U64, 5, 0x1p64 - 2048, 5},
    {R, Of, Type::I16, 2, 7.0, 4, "a whole dividend"}, {R, Of, Type::I16, -2, 7.0, -4},
    {R, Of, Type::I16, 0, 7.0, 32767},
    // 8 to 32 bits: in double, with the round-off rule for a divisor that is not whole.
    {Mod, By, Type::I8, -7, 2.5, 1, "0.5 away from zero"}, {Mod, By, Type::I8, -7, 2.75, 1},
    {Mod, By, Type::I8, 7, -2.75, -1}, {Mod, By, Type::I8, 5, 2.5, 0}, {Mod, By, Type::I8, 7, 2.5, 2},
    {Mod, By, Type::I8, -21, 0.7, 0, "the round-off rule"}, {Mod, By, Type::I8, 3, 1.0000000000000002, 0},
    {Rem, By, Type::I8, 3, 1.0000000000000002, 0}, {Mod, By, Type::I8, 11, 1.1, 0}, {Rem, By, Type::I8, 11, 1.1, 0},
    {Mod, By, Type::I8, 11, 2.2, 0}, {Rem, By, Type::I8, 11, 2.2, 0},
    {Mod, Of, Type::I8, 1, 2.9999999999999996, 1, "a whole divisor: no round-off rule"},
    {Rem, By, Type::I8, 5, 0.0, 0}, {Rem, By, Type::I8, 5, -0.0, 0}, {Rem, By, Type::I8, -7, 2.75, -2},
    {Rem, By, Type::I8, -7, 2.5, -2}, {Rem, By, Type::I8, 5, inf, 0}, {Rem, By, Type::I8, 5, nan, 0},
    {Mod, Of, Type::I8, 0, 2.7, 3, "the dividend rounded"}, {Mod, Of, Type::I8, 0, inf, 127},
    {Mod, Of, Type::I8, 0, -inf, -128}, {Mod, Of, Type::I8, 0, nan, 0}, {Mod, Of, Type::I8, 3, inf, 0},
    {Mod, Of, Type::I8, 3, -6.5, 3}, {Rem, Of, Type::I8, 3, -6.5, -1}, {Rem, Of, Type::I8, 0, 2.7, 0},
    {R, By, Type::I8, -5, -0.0, 127}, {R, By, Type::I8, -5, 0.0, -128}, {R, By, Type::I8, 0, 0.0, 0},
    {R, By, Type::I8, 0, -0.0, 0}, {R, By, Type::I8, 5, 2.0, 3}, {R, By, Type::I8, -5, 2.0, -3},
    {R, By, Type::I8, 127, 0.5, 127}, {R, By, Type::I8, -128, -1.0, 127}, {R, By, Type::I8, 5, inf, 0},
    {R, By, Type::I8, 5, -inf, 0}, {R, By, Type::I8, 5, nan, 0},
    {R, By, Type::U8, 200, -1.0, 0},
    {R, Of, Type::I8, 0, inf, 127}, {R, Of, Type::I8, 0, -2.5, -128}, {R, Of, Type::I8, 0, -inf, -128},
    {R, Of, Type::I8, 0, -0.0, 0}, {R, Of, Type::I8, 0, 0.0, 0}, {R, Of, Type::I8, 0, nan, 0},
    {R, Of, Type::U8, 0, 0.25, 255}, {R, Of, Type::U8, 0, -2.5, 0}, {R, Of, Type::I8, -2, inf, -128},
    {R, Of, Type::I8, 2, nan, 0},
    {R, By, Type::I32, -2147483648LL, -1.0, 2147483647}, {R, By, Type::I32, -2147483648LL, 1.0, -2147483648LL},
    {R, By, Type::I32, 7, -0.0, -2147483648LL}, {Rem, By, Type::I32, -2147483648LL, -1.0, 0},
    {R, Of, Type::U32, 4294967295LL, 4294967295.0, 1}, {R, Of, Type::U32, 0, 5.5, 4294967295LL},
    // 64 bits: exact, no round-off rule.
    {Mod, By, Type::I64, 7, -2.5, -1}, {Mod, By, Type::I64, -7, 2.5, 1}, {Mod, By, Type::I64, 7, 2.5, 2},
    {Mod, By, Type::I64, 1LL << 53, -0x1p52, 0}, {Mod, By, Type::I64, int64_min, 0x1p63, 0},
    {Mod, By, Type::I64, 5, -0.3, 0}, {Mod, By, Type::I64, 5, -0x1p64, int64_min},
    {Mod, By, Type::I64, -5, 0x1p64, int64_max}, {Mod, By, Type::I64, -5, -0x1p64, -5},
    {Mod, By, Type::I64, 11, 2.2, 2, "exact: 11 - 4 * 2.2 is 2.1999999999999993"},
    {Mod, By, Type::I64, 11, 1.1, 1}, {Rem, By, Type::I64, 11, 1.1, 1},
    {Mod, By, Type::U64, 7, -1.5, 0}, {Mod, By, Type::I64, 5, inf, 0}, {Mod, By, Type::I64, 5, -inf, 0},
    {Mod, By, Type::I64, 5, nan, 0}, {Mod, By, Type::U64, 5, inf, 0}, {Mod, By, Type::U64, 5, nan, 0},
    {Mod, By, Type::I64, -5, -0.0, -5}, {Mod, By, Type::U64, 5, -0.0, 5}, {Mod, By, Type::U64, 7, -2.0, 0},
    {Mod, Of, Type::I64, 5, -2.5, 3}, {Mod, Of, Type::I64, 3, -6.5, 3}, {Mod, Of, Type::I64, 5, -0.3, 5},
    {Mod, Of, Type::I64, -3, 6.3, -3}, {Mod, Of, Type::I64, -3, 6.0, 0}, {Mod, Of, Type::I64, 3, -6.0, 0},
    {Mod, Of, Type::I64, -5, 0.3, -5}, {Mod, Of, Type::I64, -5, 2.5, -3},
    {Mod, Of, Type::U64, 5, -2.5, 3}, {Mod, Of, Type::U64, 3, -6.5, 3}, {Mod, Of, Type::U64, 5, -0.3, 5},
    {Mod, Of, Type::U64, 3, -6.0, 0}, {Mod, Of, Type::U64, 0, -7.0, 0},
    {Mod, Of, Type::I64, 0, nan, 0}, {Mod, Of, Type::I64, 0, inf, int64_max}, {Mod, Of, Type::I64, 0, 2.5, 3},
    {Mod, Of, Type::I64, 0, 7.5, 8}, {Mod, Of, Type::U64, 0, -2.5, 0},
    {Mod, Of, Type::I64, 1LL << 60, 0x1p52 + 1, (1LL << 52) + 1}, {Rem, Of, Type::I64, 1LL << 60, 0x1p52 + 1, (1LL << 52) + 1},
    {Rem, Of, Type::I64, 3, largest_below_half, 0}, {Rem, Of, Type::I64, -3, largest_below_half, 0},
    {Mod, Of, Type::I64, 3, largest_below_half, 0}, {Mod, Of, Type::I64, -3, largest_below_half, -3},
    {Mod, Of, Type::I64, 3, -largest_below_half, 3, "not a half: no correction"},
    {Mod, Of, Type::I64, int64_max, -largest_below_half, int64_max, "no overflow to MIN"},
    {Mod, Of, Type::U64, 3, -largest_below_half, 3, "not a half: no correction"},
    {Mod, Of, Type::U64, -1, -largest_below_half, -1, "no overflow to 0"},
    {R, By, Type::I64, -5, 0.0, int64_min}, {R, By, Type::I64, -5, -0.0, int64_min, "a zero double counts as +0"},
    {R, By, Type::I64, 5, 0.0, int64_max}, {R, By, Type::I64, 5, -0.0, int64_max, "a zero double counts as +0"},
    {R, By, Type::I64, 0, 0.0, 0}, {R, By, Type::I64, 0, -0.0, 0}, {R, By, Type::U64, 5, -0.0, -1},
    {R, By, Type::U64, 5, 0.0, -1},
    {R, By, Type::I64, 7, 2.0, 4}, {R, By, Type::I64, -7, 2.0, -4}, {R, By, Type::U64, 7, 2.0, 4},
    {R, By, Type::I64, int64_min, -1.0, int64_max}, {R, By, Type::I64, int64_min, 1.0, int64_min},
    {R, By, Type::I64, 5, inf, 0}, {R, By, Type::I64, 5, -inf, 0}, {R, By, Type::U64, -1, 0.5, -1},
    {R, Of, Type::I64, 0, -inf, int64_min}, {R, Of, Type::I64, 3, 1e300, int64_max},
    {R, Of, Type::I64, 5, nan, 0}, {R, Of, Type::I64, 0, nan, 0}, {R, Of, Type::U64, 0, 2.5, -1},
    {R, Of, Type::U64, 0, -2.5, 0}, {R, Of, Type::I64, 0, -7.0, int64_min},
    {Rem, By, Type::I64, -7, 2.5, -2}, {Rem, By, Type::I64, int64_min, 3.0, -2}, {Rem, Of, Type::I64, 5, -2.5, -3},
    {Rem, Of, Type::U64, 5, -2.5, 0}, {Rem, Of, Type::U64, 2, 7.5, 2, "1.5 rounds up"},
    {Rem, Of, Type::I64, 2, -7.5, -2}, {Rem, Of, Type::U64, 4, -1.5, 0}, {Rem, By, Type::U64, 7, -2.0, 1},
};
// clang-format on

template <class T>
void ExpectDoubleEdgeRow(const DoubleEdgeRow& row) {
  const std::string name = FormName<T>(row.family, row.side);
  const auto want = static_cast<T>(row.want);
  const auto integer = static_cast<T>(row.integer);
  if (row.side == Side::Divisor) {
    ExpectOneCaseOnEveryPath<T>(
        name,
        [&row](T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
          CallWithDoubleDivisor(row.family, out, a, b, os, as, bs, n);
        },
        integer, row.d, want, row.note);
  } else {
    ExpectOneCaseOnEveryPath<T>(
        name,
        [&row](T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
          CallWithDoubleDividend(row.family, out, a, b, os, as, bs, n);
        },
        row.d, integer, want, row.note);
  }
}

TEST(DivisionDoubleEdgeCases, OnEveryPath) {
  for (const DoubleEdgeRow& row : double_edge_rows) {
    WithType(row.type, [&row]<class T>() { ExpectDoubleEdgeRow<T>(row); });
  }
}

}  // namespace
}  // namespace ve::test

// The power exports against the exact power clamped (support/int_power_reference.h), on every path of their
// loops: all 8-bit bases with every exponent of the type, all 16-bit bases with a table of exponents, the
// 32-bit edges crossed; the edge cases of the rules in one table each on every path; double exponents and
// bases, broadcast and in arrays; and where an exponent is tested: before anything is read for a broadcast
// one, never for n = 0. Which elements a throw leaves written is the layout harness's part
// (power_layouts_test.cpp) and the host program's (tests/library/power_host.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "int_rules/errors.h"
#include "int_rules/limits.h"
#include "support/int_arguments.h"
#include "support/int_double_table.h"
#include "support/int_edge_paths.h"
#include "support/int_power_reference.h"
#include "support/int_rows.h"
#include "support/layouts.h"
#include "support/lanes.h"
#include "support/skeleton_paths.h"
#include "vecore/int_power.h"

namespace ve::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using NarrowTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t>;

template <class T>
std::string Named(const std::string& what) {
  return "IntVectorPower<" + IntegerTypeNames::GetName<T>(0) + ">" + what;
}

// Whether a call throws scalarPowerError; any other exception fails the test.
template <class Call>
bool ThrowsPowerError(Call call) {
  try {
    call();
  } catch (const scalarPowerError&) {
    return true;
  }
  return false;
}

// ---- Integer bases and exponents on every path

// Aligned blocks; an output one element off the operands, so that every element goes one at a time; and a
// strided output, which gathers the operands.
const Path paths[] = {{"blocks", 1, 0}, {"one at a time", 1, 1}, {"strided output", 2, 0}};

// Every exponent broadcast over the bases.
template <class T>
void ExpectBroadcastExponents(const std::vector<T>& bases, const std::vector<T>& exponents) {
  const auto n = static_cast<unsigned int>(bases.size());
  for (const Path& path : paths) {
    PlacedArray<T> x(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) x.Set(i, bases[i]);
    FirstMismatches mismatches(Named<T>(std::string(", a broadcast exponent, ") + path.name));
    for (const T e : exponents) {
      PlacedArray<T> y(1, 1, 0);
      y.Set(0, e);
      IntVectorPower<T>(out.data(), x.data(), y.data(), path.outStride, 1, 0, n);
      for (size_t i = 0; i < n; ++i) {
        mismatches.Expect(out.Get(i * path.outStride), ExactPowerOf(bases[i], e), bases[i], e);
      }
    }
  }
}

// Pairs of a base array and an exponent array.
template <class T>
void ExpectExponentArrays(const std::vector<T>& a, const std::vector<T>& b) {
  const auto n = static_cast<unsigned int>(a.size());
  for (const Path& path : paths) {
    PlacedArray<T> x(n, 1, 0), y(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) {
      x.Set(i, a[i]);
      y.Set(i, b[i]);
    }
    IntVectorPower<T>(out.data(), x.data(), y.data(), path.outStride, 1, 1, n);
    FirstMismatches mismatches(Named<T>(std::string(", an exponent array, ") + path.name));
    for (size_t i = 0; i < n; ++i) {
      mismatches.Expect(out.Get(i * path.outStride), ExactPowerOf(a[i], b[i]), a[i], b[i]);
    }
  }
}

// Every base broadcast over the exponents.
template <class T>
void ExpectBroadcastBases(const std::vector<T>& bases, const std::vector<T>& exponents) {
  const auto n = static_cast<unsigned int>(exponents.size());
  for (const Path& path : paths) {
    PlacedArray<T> y(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) y.Set(i, exponents[i]);
    FirstMismatches mismatches(Named<T>(std::string(", a broadcast base, ") + path.name));
    for (const T a : bases) {
      PlacedArray<T> x(1, 1, 0);
      x.Set(0, a);
      IntVectorPower<T>(out.data(), x.data(), y.data(), path.outStride, 0, 1, n);
      for (size_t i = 0; i < n; ++i) {
        mismatches.Expect(out.Get(i * path.outStride), ExactPowerOf(a, exponents[i]), a, exponents[i]);
      }
    }
  }
}

// The three: each exponent broadcast over the bases, each base over the exponents, and every base against
// every exponent in two arrays, both changing from lane to lane.
template <class T>
void ExpectEveryPairOnEveryPath(const std::vector<T>& bases, const std::vector<T>& exponents) {
  ExpectBroadcastExponents(bases, exponents);
  ExpectBroadcastBases(bases, exponents);
  std::vector<T> a, b;
  for (size_t j = 0; j < exponents.size(); ++j) {
    for (size_t i = 0; i < bases.size(); ++i) {
      a.push_back(bases[i]);
      b.push_back(exponents[(i + j) % exponents.size()]);
    }
  }
  ExpectExponentArrays(a, b);
}

// 8 bits: every exponent >= 0 of the type. 16 bits: where the four lane steps end (15, 16, 17), large ones
// of either parity, MAX. 32 bits: 0 to 40, where the exact powers of small bases leave the type, and the
// non-negative edges.
template <class T>
std::vector<T> ExponentsOf() {
  std::vector<T> exponents;
  if constexpr (sizeof(T) == 1) {
    for (int e = 0; e <= IntegerLimits<T>::Max; ++e) exponents.push_back(static_cast<T>(e));
  } else if constexpr (sizeof(T) == 2) {
    for (int e : {0, 1, 2, 3, 7, 8, 15, 16, 17, 31, 32, 255, 32767, 65535}) {
      if (e <= IntegerLimits<T>::Max) exponents.push_back(static_cast<T>(e));
    }
  } else {
    for (int e = 0; e <= 40; ++e) exponents.push_back(static_cast<T>(e));
    for (const T e : Edges<T>()) {
      if (e > 40) exponents.push_back(e);
    }
  }
  return exponents;
}

// 8 and 16 bits: every value. 32 bits: -70 to 70, the edges and random values.
template <class T>
std::vector<T> BasesOf() {
  if constexpr (sizeof(T) <= 2) {
    return EveryValue<T>();
  } else {
    std::vector<T> bases = EdgesAndRandom<T>(200);
    // Around the square and cube roots of 2^31 and 2^32, where exact results meet saturated ones.
    for (int x : {1290, 1291, 1625, 1626, 46340, 46341, 65535, 65536}) {
      bases.insert(bases.end(), {static_cast<T>(x), static_cast<T>(-x)});
    }
    for (int x = -70; x <= 70; ++x) {
      if (x >= 0 || std::is_signed_v<T>) bases.push_back(static_cast<T>(x));
    }
    return bases;
  }
}

template <class T>
class PowerValues : public testing::Test {};
TYPED_TEST_SUITE(PowerValues, NarrowTypes, IntegerTypeNames);

TYPED_TEST(PowerValues, FollowTheExactPowerOnEveryPath) {
  using T = TypeParam;
  ExpectEveryPairOnEveryPath(BasesOf<T>(), ExponentsOf<T>());
}

// ---- 64 bits: the exact rule where it meets saturation

using WideTypes = testing::Types<long long, unsigned long long>;

template <class T>
class WidePowerValues : public testing::Test {};
TYPED_TEST_SUITE(WidePowerValues, WideTypes, IntegerTypeNames);

// The largest r with r^k <= limit, for k >= 2, by bisection on the reference; 2^64 - 1 is no power, so
// below it the reference's saturated value means beyond.
uint64 Root(int k, uint64 limit) {
  const auto fits = [&](uint64 r) {
    const uint64 p = ExactPower<uint64>(r, static_cast<uint64>(k));
    return p != uint64_max && p <= limit;
  };
  uint64 low = 1, high = uint64{1} << 32;  // fits(low), not fits(high)
  while (high - low > 1) {
    const uint64 middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// Bases -70 to 70 with the exponents 0 to 130; for each k from 2 to 64 the k-th roots of 2^63 and of 2^64 and
// their neighbours, of both signs, with k - 1, k and k + 1; the limits, 0 and +-1 with small exponents and
// with 2^62, 2^63 - 1 (uint64: also 2^63 and 2^64 - 1).
TYPED_TEST(WidePowerValues, ExactWhereItMeetsSaturation) {
  using T = TypeParam;
  constexpr bool is_signed = std::is_signed_v<T>;
  std::vector<T> small, smallExponents;
  for (int x = is_signed ? -70 : 0; x <= 70; ++x) small.push_back(static_cast<T>(x));
  for (int e = 0; e <= 130; ++e) smallExponents.push_back(static_cast<T>(e));
  ExpectEveryPairOnEveryPath(small, smallExponents);
  for (int k = 2; k <= 64; ++k) {
    std::vector<T> roots;
    for (const uint64 limit : {uint64{1} << 63, uint64_max}) {
      const uint64 r = Root(k, limit);
      for (const uint64 near : {r - 1, r, r + 1, r + 2}) {
        roots.push_back(static_cast<T>(near));
        if (is_signed) roots.push_back(static_cast<T>(0 - near));
      }
    }
    ExpectEveryPairOnEveryPath(roots, {static_cast<T>(k - 1), static_cast<T>(k), static_cast<T>(k + 1)});
  }
  using Limits = IntegerLimits<T>;
  std::vector<T> exponents = {0, 1, 2, 3, T{1} << 62, static_cast<T>(int64_max)};
  if constexpr (!is_signed) exponents.insert(exponents.end(), {T{1} << 63, Limits::Max});
  ExpectEveryPairOnEveryPath({Limits::Min, static_cast<T>(Limits::Min + 1), Limits::Max,
                              static_cast<T>(Limits::Max - 1), static_cast<T>(-1), 0, 1, 2, 3, static_cast<T>(-2)},
                             exponents);
}

// A double base: square-and-multiply in double, then RoundToInt, which is exact. A broadcast base that is a
// value of the type runs the exact rule instead, which differs once the power passes 2^53.
struct WideDoubleBaseRow {
  Type type;
  double a;
  long long e;  // the bits of the type, as the other tables
  long long fromArray, fromBroadcast;
  const char* note = "";
};

// clang-format off
const std::vector<WideDoubleBaseRow> wide_double_base_rows = {
    {Type::I64, 0.3, 3, 0, 0}, {Type::I64, 0.5, 1, 1, 1, "a half away from zero"}, {Type::I64, 0.5, 2, 0, 0},
    {Type::I64, 2.5, 2, 6, 6, "6.25"}, {Type::I64, -2.5, 3, -16, -16, "-15.625"}, {Type::I64, 2.5, 3, 16, 16},
    {Type::I64, -2.5, 2, 6, 6}, {Type::I64, 0.0, 0, 1, 1}, {Type::I64, 0.0, 3, 0, 0}, {Type::I64, -0.0, 0, 1, 1},
    {Type::I64, -0.0, 1, 0, 0}, {Type::I64, -0.0, 3, 0, 0}, {Type::I64, nan, 0, 0, 0, "NaN gives 0, also to the 0"},
    {Type::I64, nan, 5, 0, 0}, {Type::I64, inf, 0, 1, 1}, {Type::I64, inf, 1, int64_max, int64_max},
    {Type::I64, -inf, 3, int64_min, int64_min}, {Type::I64, -inf, 2, int64_max, int64_max},
    {Type::I64, 1e10, 1, 10000000000, 10000000000}, {Type::I64, -1e10, 1, -10000000000, -10000000000},
    {Type::I64, 1e10, 2, int64_max, int64_max}, {Type::I64, -1e10, 2, int64_max, int64_max},
    {Type::I64, -1e10, 3, int64_min, int64_min},
    {Type::I64, 3.0, 39, 4052555153018976256, 4052555153018976267, "the double rule rounds above 2^53"},
    {Type::I64, -3.0, 39, -4052555153018976256, -4052555153018976267}, {Type::I64, 3.0, 40, int64_max, int64_max},
    {Type::I64, 3.0, 63, int64_max, int64_max}, {Type::I64, 3.0, 64, int64_max, int64_max},
    {Type::I64, 3037000499.0, 2, 9223372030926248960, 9223372030926249001},
    {Type::I64, 0x1p52 + 1, 1, 4503599627370497, 4503599627370497, "RoundToInt is exact"},
    {Type::I64, 2.0, 62, 0x4000000000000000, 0x4000000000000000}, {Type::I64, 2.0, 63, int64_max, int64_max},
    {Type::I64, -2.0, 63, int64_min, int64_min}, {Type::I64, -1.0, int64_max, -1, -1, "all 63 bits"},
    {Type::I64, 1.0, int64_max, 1, 1}, {Type::I64, 0x1p63, 1, int64_max, int64_max, "2^63, no value of int64"},
    {Type::I64, -0x1p63, 1, int64_min, int64_min}, {Type::I64, 0x1p63 - 1024, 1, 0x7FFFFFFFFFFFFC00, 0x7FFFFFFFFFFFFC00},
    {Type::U64, 0.3, 3, 0, 0}, {Type::U64, 2.5, 2, 6, 6}, {Type::U64, -2.5, 3, 0, 0}, {Type::U64, 0.5, 1, 1, 1},
    {Type::U64, -3.0, 2, 9, 9, "no value of uint64: the double rule either way"}, {Type::U64, -3.0, 3, 0, 0},
    {Type::U64, 3.0, 39, 4052555153018976256, 4052555153018976267},
    {Type::U64, 3.0, 40, -6289078614652622848, -6289078614652622815, "12157665459056928768 and ...801"},
    {Type::U64, 3.0, 41, -1, -1}, {Type::U64, 3.0, 63, -1, -1}, {Type::U64, 3.0, 64, -1, -1},
    {Type::U64, 2.0, 63, int64_min, int64_min, "2^63"}, {Type::U64, 2.0, 64, -1, -1},
    {Type::U64, 2.0, -1, -1, -1, "all 64 bits"}, {Type::U64, -1.0, -1, 0, 0, "-1 clamps to 0"},
    {Type::U64, 1e10, 2, -1, -1}, {Type::U64, -1e10, 3, 0, 0}, {Type::U64, inf, 1, -1, -1},
    {Type::U64, -inf, 2, -1, -1}, {Type::U64, nan, 0, 0, 0}, {Type::U64, 0.0, 0, 1, 1}, {Type::U64, -0.0, 0, 1, 1},
    {Type::U64, 0x1p64, 1, -1, -1}, {Type::U64, 0x1p64 - 2048, 1, -2048, -2048},
    {Type::U64, 0x1p52 + 1, 1, 4503599627370497, 4503599627370497},
};
// clang-format on

// The base in an array (unit stride and strided, the exponent in an array or broadcast), and broadcast.
template <class T>
void ExpectWideDoubleBaseRow(const WideDoubleBaseRow& row) {
  struct Case {
    unsigned int os, as, bs;
  };
  constexpr unsigned int n = 9;
  for (const Case c : {Case{1, 1, 1}, Case{2, 3, 1}, Case{1, 1, 0}, Case{1, 0, 1}, Case{1, 0, 0}, Case{2, 0, 3}}) {
    std::vector<double> a(n * 3, row.a);
    std::vector<T> b(n * 3, static_cast<T>(row.e)), out(n * 2, 7);
    IntVectorPower<T>(out.data(), a.data(), b.data(), c.os, c.as, c.bs, n);
    const auto want = static_cast<T>(c.as == 0 ? row.fromBroadcast : row.fromArray);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(out[i * c.os], want) << Named<T>("(") << Describe(row.a) << ", " << DescribeValue(static_cast<T>(row.e))
                                     << "), strides " << c.os << " " << c.as << " " << c.bs << ", element " << i
                                     << " is " << DescribeValue(out[i * c.os]) << " " << row.note;
    }
  }
}

TEST(WidePowerWithADoubleBase, RoundsThePowerInDoubleUnlessTheBaseIsABroadcastValueOfTheType) {
  for (const WideDoubleBaseRow& row : wide_double_base_rows) {
    WithType(row.type, [&row]<class T>() {
      if constexpr (is_64_bit<T>) ExpectWideDoubleBaseRow<T>(row);
    });
  }
}

// ---- The edge cases of the rules, each on every path

// Operands and result as the bits of the row's type.
struct SameTypeRow {
  Type type;
  long long a, e, want;
  const char* note = "";
};

// clang-format off
const std::vector<SameTypeRow> same_type_rows = {
    {Type::I8, 0, 0, 1, "0^0"}, {Type::I8, 0, 127, 0}, {Type::I8, 1, 127, 1}, {Type::I8, 2, 6, 64},
    {Type::I8, 2, 7, 127, "saturated"}, {Type::I8, -2, 7, -128, "exactly MIN"}, {Type::I8, -2, 8, 127},
    {Type::I8, -2, 9, -128}, {Type::I8, -3, 5, -128}, {Type::I8, 3, 4, 81}, {Type::I8, 3, 5, 127},
    {Type::I8, -128, 1, -128}, {Type::I8, -128, 2, 127}, {Type::I8, -128, 3, -128}, {Type::I8, -1, 127, -1},
    {Type::I8, -1, 126, 1}, {Type::I8, 11, 2, 121}, {Type::I8, -5, 3, -125}, {Type::I8, -6, 3, -128},
    {Type::U8, 0, 0, 1}, {Type::U8, 2, 7, 128}, {Type::U8, 2, 8, 255, "2^(2^3): the steps' end"},
    {Type::U8, 15, 2, 225}, {Type::U8, 16, 2, 255}, {Type::U8, 3, 5, 243}, {Type::U8, 3, 6, 255},
    {Type::U8, 255, 1, 255}, {Type::U8, 255, 255, 255}, {Type::U8, 1, 255, 1}, {Type::U8, 0, 255, 0},
    {Type::U8, 6, 3, 216}, {Type::U8, 7, 3, 255},
    {Type::I16, 0, 0, 1}, {Type::I16, -2, 15, -32768, "exactly MIN"}, {Type::I16, 2, 15, 32767},
    {Type::I16, 2, 14, 16384}, {Type::I16, -2, 16, 32767}, {Type::I16, -2, 17, -32768}, {Type::I16, 181, 2, 32761},
    {Type::I16, 182, 2, 32767}, {Type::I16, 7, 5, 16807}, {Type::I16, -7, 5, -16807}, {Type::I16, 7, 6, 32767},
    {Type::I16, -32768, 2, 32767}, {Type::I16, -32768, 3, -32768}, {Type::I16, -1, 32767, -1},
    {Type::I16, -1, 32766, 1}, {Type::I16, 1, 32767, 1}, {Type::I16, 0, 32767, 0}, {Type::I16, -32, 3, -32768},
    {Type::I16, -31, 3, -29791},
    {Type::U16, 0, 0, 1}, {Type::U16, 2, 15, 32768}, {Type::U16, 2, 16, 65535}, {Type::U16, 255, 2, 65025},
    {Type::U16, 256, 2, 65535}, {Type::U16, 3, 10, 59049}, {Type::U16, 3, 11, 65535}, {Type::U16, 40, 3, 64000},
    {Type::U16, 41, 3, 65535}, {Type::U16, 65535, 0, 1}, {Type::U16, 1, 65535, 1}, {Type::U16, 0, 65535, 0},
    {Type::U16, 65535, 1, 65535},
    {Type::I32, 0, 0, 1}, {Type::I32, 0, 5, 0}, {Type::I32, 7, 0, 1}, {Type::I32, 46340, 2, 2147395600},
    {Type::I32, 46341, 2, 2147483647}, {Type::I32, -46341, 2, 2147483647}, {Type::I32, 3, 19, 1162261467},
    {Type::I32, 3, 20, 2147483647}, {Type::I32, -3, 21, -2147483648LL}, {Type::I32, -3, 19, -1162261467},
    {Type::I32, -2, 31, -2147483648LL, "exactly MIN"}, {Type::I32, 2, 31, 2147483647},
    {Type::I32, -1, 2147483647, -1, "31 rounds"}, {Type::I32, -1, 2147483646, 1}, {Type::I32, 1, 2147483647, 1},
    {Type::I32, -2147483648LL, 1, -2147483648LL}, {Type::I32, -2147483648LL, 2, 2147483647},
    {Type::U32, 2, 31, 2147483648LL}, {Type::U32, 2, 32, 4294967295LL}, {Type::U32, 65535, 2, 4294836225LL},
    {Type::U32, 65536, 2, 4294967295LL}, {Type::U32, 4294967295LL, 1, 4294967295LL},
    {Type::U32, 2, 4294967295LL, 4294967295LL, "after 32 rounds"}, {Type::U32, 3, 20, 3486784401LL},
    {Type::U32, 3, 21, 4294967295LL}, {Type::U32, 0, 4294967295LL, 0}, {Type::U32, 1, 4294967295LL, 1},
    {Type::U32, 0, 0, 1},
    {Type::I64, 0, 0, 1, "0^0"}, {Type::I64, 0, 5, 0}, {Type::I64, 1, int64_max, 1}, {Type::I64, 7, 0, 1},
    {Type::I64, -1, 0x4000000000000000, 1}, {Type::I64, -1, int64_max, -1}, {Type::I64, 2, 62, 0x4000000000000000},
    {Type::I64, 2, 63, int64_max}, {Type::I64, -2, 63, int64_min, "exactly MIN"}, {Type::I64, -2, 64, int64_max},
    {Type::I64, 3, 39, 4052555153018976267, "exact, where a double would round"}, {Type::I64, 3, 40, int64_max},
    {Type::I64, -3, 39, -4052555153018976267}, {Type::I64, 10, 18, 1000000000000000000},
    {Type::I64, 10, 19, int64_max}, {Type::I64, int64_min, 0, 1}, {Type::I64, int64_min, 1, int64_min},
    {Type::I64, int64_min, 2, int64_max}, {Type::I64, int64_min, 3, int64_min}, {Type::I64, int64_max, 1, int64_max},
    {Type::I64, int64_max, 2, int64_max}, {Type::I64, -int64_max, 3, int64_min},
    {Type::I64, 3037000499, 2, 9223372030926249001, "the largest square below 2^63"},
    {Type::I64, -3037000500, 2, int64_max, "the next"}, {Type::I64, -3037000499, 3, int64_min},
    {Type::I64, 2097151, 3, 9223358842721533951}, {Type::I64, 2097152, 3, int64_max, "2^63"},
    {Type::I64, -2097152, 3, int64_min, "-2^63, exact"}, {Type::I64, 0x100000000, 2, int64_max, "a square of 2^32"},
    {Type::I64, -4294967295LL, 2, int64_max}, {Type::I64, 2, int64_max, int64_max}, {Type::I64, -2, int64_max, int64_min},
    {Type::U64, 0, 0, 1}, {Type::U64, 0, -1, 0, "exponent 2^64 - 1"}, {Type::U64, 1, -1, 1},
    {Type::U64, 2, -1, -1, "2^(2^64 - 1) gives MAX"}, {Type::U64, 2, 63, int64_min, "2^63: no limit at 2^63"},
    {Type::U64, 2, 64, -1}, {Type::U64, 3, 40, -6289078614652622815, "12157665459056928801, exact"},
    {Type::U64, 3, 41, -1}, {Type::U64, 10, 19, -8446744073709551616, "10^19"}, {Type::U64, 10, 20, -1},
    {Type::U64, 0xFFFFFFFF, 2, -8589934591, "18446744065119617025, the largest square"},
    {Type::U64, 0x100000000, 2, -1}, {Type::U64, 2642245, 3, -19889396695491, "the largest cube"},
    {Type::U64, 2642246, 3, -1}, {Type::U64, -1, 1, -1}, {Type::U64, -1, 2, -1}, {Type::U64, int64_min, 2, -1},
};
// clang-format on

template <class T>
void SameTypeForm(T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
  IntVectorPower<T>(out, a, b, os, as, bs, n);
}

TEST(PowerEdgeCases, SameTypeOnEveryPath) {
  for (const SameTypeRow& row : same_type_rows) {
    WithType(row.type, [&row]<class T>() {
      ExpectOneCaseOnEveryPath<T>(Named<T>(""), SameTypeForm<T>, static_cast<T>(row.a), static_cast<T>(row.e),
                                  static_cast<T>(row.want), row.note);
    });
  }
}

// A result given as the exact power, or as +-1e300 beyond every type, clamped to T.
template <class T>
T Clamped(double exact) {
  if (exact < static_cast<double>(IntegerLimits<T>::Min)) return IntegerLimits<T>::Min;
  if (exact > static_cast<double>(IntegerLimits<T>::Max)) return IntegerLimits<T>::Max;
  return static_cast<T>(exact);
}

constexpr double beyond = 1e300;

// The same for every type whose range holds the base (or exponent): the result clamped to the type.
struct DoubleExponentRow {
  long long a;
  double e, exact;
  const char* note = "";
};

struct DoubleBaseRow {
  double a;
  long long e;
  double exact;  // the power, rounded half away from zero
  const char* note = "";
};

// clang-format off
const std::vector<DoubleExponentRow> double_exponent_rows = {
    {2, 6.0, 64}, {2, 7.0, 128}, {-2, 7.0, -128}, {-2, 8.0, 256}, {3, 2.0, 9}, {-1, 3.0, -1},
    {2, 1e300, beyond, "far beyond the 32-bit counts"}, {-2, 1e300, beyond, "even"}, {-1, 1e300, 1, "even"},
    {1, 1e300, 1}, {0, 1e300, 0},
    {0, inf, 0}, {1, inf, 0, "1^Inf is NaN, which gives 0"}, {-1, inf, 0}, {2, inf, beyond}, {-2, inf, beyond},
    {0, 0.0, 1, "0^0"}, {0, -0.0, 1, "-0.0 passes and counts as 0"}, {5, -0.0, 1}, {-3, 0.0, 1},
    {2, 0x1p31, beyond, "beyond the 32-bit fast test"}, {-1, 0x1p31, 1}, {-1, 0x1p31 + 1, -1, "odd"},
    {-2, 0x1p31 + 1, -beyond}, {2, 0x1p32, beyond}, {1, 0x1p32, 1}, {0, 0x1p32, 0}, {-1, 0x1p53, 1},
    {-1, 0x1p53 - 1, -1}, {2, 31.0, 0x1p31}, {-2, 31.0, -0x1p31}, {2, 32.0, 0x1p32}, {-1, 127.0, -1},
    {-1, 128.0, 1}, {2, 128.0, beyond}, {-1, 32767.0, -1}, {-1, 32768.0, 1}, {-1, 65535.0, -1},
    {-1, 2147483647.0, -1}, {-1, 2147483648.0, 1}, {3, 4294967295.0, beyond}, {-3, 4294967295.0, -beyond},
    {1, 4294967296.0, 1}, {2, 4294967296.0, beyond},
};

const std::vector<DoubleBaseRow> double_base_rows = {
    {2.5, 2, 6, "6.25"}, {1.5, 3, 3, "3.375"}, {-1.5, 3, -3}, {0.5, 1, 1, "a half away from zero"},
    {-0.5, 1, -1}, {-2.5, 3, -16, "-15.625"}, {2.5, 3, 16}, {0.3, 3, 0}, {0.5, 0, 1}, {0.5, 2, 0},
    {nan, 0, 0, "a NaN base gives 0 even for the exponent 0"}, {nan, 1, 0}, {nan, 3, 0},
    {inf, 0, 1}, {inf, 1, beyond}, {inf, 2, beyond}, {-inf, 3, -beyond}, {-inf, 2, beyond}, {-inf, 0, 1},
    {0.0, 0, 1}, {0.0, 3, 0}, {-0.0, 0, 1}, {-0.0, 1, 0}, {-0.0, 3, 0},
    {1e10, 1, 1e10}, {-1e10, 1, -1e10}, {1e10, 2, 1e20}, {-1e10, 3, -1e30}, {-1e10, 2, 1e20},
    {1e-10, 3, 0}, {2.0, 7, 128}, {-2.0, 7, -128}, {-3.0, 2, 9}, {-3.0, 3, -27}, {1.0, 127, 1}, {-1.0, 127, -1},
    {127.49999999999999, 1, 127}, {127.5, 1, 128}, {-128.5, 1, -129}, {2147483647.5, 1, 2147483648.0},
};
// clang-format on

template <class T>
bool Holds(long long x) {
  return std::in_range<T>(x);
}

template <class T>
void DoubleExponentForm(T* out, T* a, double* b, unsigned int os, unsigned int as, unsigned int bs,
                        unsigned int n) {
  IntVectorPower<T>(out, a, b, os, as, bs, n);
}

template <class T>
void DoubleBaseForm(T* out, double* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
                    unsigned int n) {
  IntVectorPower<T>(out, a, b, os, as, bs, n);
}

template <class T>
class PowerWithADouble : public testing::Test {};
TYPED_TEST_SUITE(PowerWithADouble, IntegerTypes, IntegerTypeNames);

// On every path: a broadcast double of the type runs the same-type form, the others the mixed loop.
TYPED_TEST(PowerWithADouble, EdgeCasesOnEveryPath) {
  using T = TypeParam;
  for (const DoubleExponentRow& row : double_exponent_rows) {
    if (!Holds<T>(row.a)) continue;
    ExpectOneCaseOnEveryPath<T>(Named<T>(", double exponent"), DoubleExponentForm<T>, static_cast<T>(row.a), row.e,
                                Clamped<T>(row.exact), row.note);
  }
  for (const DoubleBaseRow& row : double_base_rows) {
    if (!Holds<T>(row.e) || row.e < 0) continue;
    ExpectOneCaseOnEveryPath<T>(Named<T>(", double base"), DoubleBaseForm<T>, row.a, static_cast<T>(row.e),
                                Clamped<T>(row.exact), row.note);
  }
}

// Whole exponents inside the type and just outside it, the 32-bit edges, 2^53, the largest doubles below 2^63
// and 2^64, huge and infinite ones.
template <class T>
std::vector<double> DoubleExponentsOf() {
  const double max = IntegerLimits<T>::Max;
  return {0.0, -0.0, 1, 2, 3, 7, 8, 15, 16, 17, 62, 63, 64, max - 1, max, max + 1, max + 2, 0x1p31 - 1, 0x1p31,
          0x1p31 + 1, 0x1p32 - 1, 0x1p32, 0x1p32 + 1, 0x1p53 - 1, 0x1p53, 0x1p62, 0x1p63 - 1024, 0x1p63,
          0x1p64 - 2048, 0x1p64, 0x1p70 + 0x1p18, 1e300, inf};
}

// Every exponent broadcast (the same-type form for those of the type, the mixed loop for the others) and in
// an array (the mixed loop), over the edges of the type.
TYPED_TEST(PowerWithADouble, ExponentsBroadcastAndInArrays) {
  using T = TypeParam;
  std::vector<T> bases = Edges<T>();
  for (int x = -9; x <= 9; ++x) {
    if (x >= 0 || std::is_signed_v<T>) bases.push_back(static_cast<T>(x));
  }
  const std::vector<double> exponents = DoubleExponentsOf<T>();
  const auto n = static_cast<unsigned int>(bases.size());
  FirstMismatches broadcast(Named<T>(", a broadcast double exponent")), array(Named<T>(", a double exponent array"));
  std::vector<T> out(n);
  for (const double e : exponents) {
    double exponent = e;
    IntVectorPower<T>(out.data(), bases.data(), &exponent, 1, 1, 0, n);
    for (size_t i = 0; i < n; ++i) broadcast.Expect(out[i], DoubleExponentReference(bases[i], e), bases[i], e);
  }
  std::vector<T> a;
  std::vector<double> b;
  for (size_t j = 0; j < exponents.size(); ++j) {
    for (size_t i = 0; i < bases.size(); ++i) {
      a.push_back(bases[i]);
      b.push_back(exponents[(i + j) % exponents.size()]);
    }
  }
  out.resize(a.size());
  IntVectorPower<T>(out.data(), a.data(), b.data(), 1, 1, 1, static_cast<unsigned int>(a.size()));
  for (size_t i = 0; i < a.size(); ++i) array.Expect(out[i], DoubleExponentReference(a[i], b[i]), a[i], b[i]);
}

template <class T>
class NarrowPowerWithADouble : public testing::Test {};
TYPED_TEST_SUITE(NarrowPowerWithADouble, NarrowTypes, IntegerTypeNames);

// A broadcast double base that is a value of the type runs the same-type form; in an array the same value
// takes the power kernel. For 8 to 32 bits both are exact, so they agree on every double of the table.
TYPED_TEST(NarrowPowerWithADouble, BroadcastBasesGiveWhatArraysGive) {
  using T = TypeParam;
  std::vector<T> exponents;
  for (int e = 0; e <= 40; ++e) exponents.push_back(static_cast<T>(e));
  exponents.push_back(IntegerLimits<T>::Max);
  exponents.push_back(static_cast<T>(IntegerLimits<T>::Max - 1));
  const auto n = static_cast<unsigned int>(exponents.size());
  FirstMismatches mismatches(Named<T>(", a broadcast double base beside an array of it"));
  std::vector<T> fromBroadcast(n), fromArray(n);
  for (const double d : MixedOperandDoubles<T>()) {
    double base = d;
    std::vector<double> bases(n, d);
    IntVectorPower<T>(fromBroadcast.data(), &base, exponents.data(), 1, 0, 1, n);
    IntVectorPower<T>(fromArray.data(), bases.data(), exponents.data(), 1, 1, 1, n);
    for (size_t i = 0; i < n; ++i) mismatches.Expect(fromBroadcast[i], fromArray[i], d, exponents[i]);
  }
}

// ---- Where the exponent is tested

// The doubles that the exponent test rejects, and those it lets pass although they are no value of the type.
const double rejected_exponents[] = {nan, -inf, -1.0, 2.5, -0.5, 0x1p31 + 0.5, -0x1p31, -0x1p70, -3.0, -200.0};

// A broadcast exponent that is rejected: nothing is written. A negative one of a signed type (also as a
// double inside the type) is rejected before anything is read: the bases lie in memory that faults when
// touched. Other doubles go to the mixed loop, which reads element 0 before it tests its exponent.
TYPED_TEST(PowerWithADouble, RejectedBroadcastExponentsWriteNothing) {
  using T = TypeParam;
  for (const unsigned int n : {1u, 5u, 40u}) {
    for (const double e : rejected_exponents) {
      std::vector<T> a(n, 2), out(n, 7);
      double exponent = e;
      const bool beforeReading = std::is_signed_v<T> && e == std::floor(e) && e >= IntegerLimits<T>::Min;
      T* bases = beforeReading ? static_cast<T*>(UnreadableMemory()) : a.data();
      T* results = beforeReading ? static_cast<T*>(UnreadableMemory()) : out.data();
      harness::SetCaseForFaultReport(Named<T>(", broadcast exponent " + Describe(e)));
      EXPECT_TRUE(ThrowsPowerError([&] { IntVectorPower<T>(results, bases, &exponent, 1, 1, 0, n); }))
          << Named<T>(", broadcast exponent ") << Describe(e) << ", n " << n;
      EXPECT_EQ(out, std::vector<T>(n, 7)) << Named<T>(", broadcast exponent ") << Describe(e);
    }
    if constexpr (std::is_signed_v<T>) {
      T exponent = -1;
      for (const unsigned int os : {0u, 1u, 2u}) {
        harness::SetCaseForFaultReport(Named<T>(", broadcast exponent -1"));
        EXPECT_TRUE(ThrowsPowerError([&] {
          IntVectorPower<T>(static_cast<T*>(UnreadableMemory()), static_cast<T*>(UnreadableMemory()), &exponent, os,
                            1, 0, n);
        })) << Named<T>(", broadcast exponent -1, n ")
            << n;
        double base = 2;
        EXPECT_TRUE(ThrowsPowerError([&] {
          IntVectorPower<T>(static_cast<T*>(UnreadableMemory()), &base, &exponent, os, 0, 0, n);
        })) << Named<T>(", broadcast base 2.0 and exponent -1, n ")
            << n;
      }
    }
  }
}

// An exponent array: every rejected value throws where it stands, also behind passing doubles of every kind.
TYPED_TEST(PowerWithADouble, RejectedExponentsInArraysThrow) {
  using T = TypeParam;
  for (const double e : rejected_exponents) {
    std::vector<double> exponents = {0.0, -0.0, 1e300, inf, 0x1p31, 3.0, e, 2.0};
    std::vector<T> a(exponents.size(), 2), out(exponents.size(), 7);
    EXPECT_TRUE(ThrowsPowerError([&] {
      IntVectorPower<T>(out.data(), a.data(), exponents.data(), 1, 1, 1, static_cast<unsigned int>(a.size()));
    })) << Named<T>(", exponent array holding ")
        << Describe(e);
    const std::vector<T> want = {1, 1, IntegerLimits<T>::Max, IntegerLimits<T>::Max, IntegerLimits<T>::Max, 8, 7, 7};
    EXPECT_EQ(out, want) << Named<T>(", exponent array holding ") << Describe(e);
  }
  // With an integer exponent array, only the signed types reject.
  std::vector<T> exponents = {2, 0, static_cast<T>(-1), 2};
  std::vector<double> bases(4, nan);
  std::vector<T> out(4, 7);
  EXPECT_EQ(ThrowsPowerError([&] { IntVectorPower<T>(out.data(), bases.data(), exponents.data(), 1, 1, 1, 4); }),
            std::is_signed_v<T>)
      << Named<T>(", NaN bases, exponents 2, 0, -1, 2");
  const T untouched = std::is_signed_v<T> ? T{7} : T{0};
  EXPECT_EQ(out, (std::vector<T>{0, 0, untouched, untouched})) << Named<T>(", NaN bases, exponents 2, 0, -1, 2");
}

// n = 0 reads nothing, writes nothing and throws nothing, whatever the strides and the exponent.
TYPED_TEST(PowerWithADouble, NothingHappensForNoElements) {
  using T = TypeParam;
  T* const nowhere = static_cast<T*>(UnreadableMemory());
  double* const nowhereDouble = static_cast<double*>(UnreadableMemory());
  harness::SetCaseForFaultReport(Named<T>(", n = 0"));
  for (const unsigned int stride : {0u, 1u, 2u}) {
    EXPECT_FALSE(ThrowsPowerError([&] { IntVectorPower<T>(nowhere, nowhere, nowhere, stride, stride, stride, 0); }));
    EXPECT_FALSE(
        ThrowsPowerError([&] { IntVectorPower<T>(nowhere, nowhere, nowhereDouble, stride, stride, stride, 0); }));
    EXPECT_FALSE(
        ThrowsPowerError([&] { IntVectorPower<T>(nowhere, nowhereDouble, nowhere, stride, stride, stride, 0); }));
  }
}

}  // namespace
}  // namespace ve::test

// The values of the same-type Rdivide, Rem and Mod exports on every path of their loops, against a
// reference written here on magnitudes in 64 bits (128 for the rounded 64-bit quotient): all 65,536 pairs of
// the 8-bit types, every 16-bit dividend against a table of divisors, large int32 dividends, the 64-bit
// edges crossed, and quotients next to a half-integer; the edge cases in one table; the 8-bit tables in
// every rounding mode; MXCSR's control bits kept by every call; Mod and Rem beside the C scalar functions.
#include <gtest/gtest.h>
#include <emmintrin.h>

#include <algorithm>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "int_rules/limits.h"
#include "support/int_arguments.h"
#include "support/int_edge_paths.h"
#include "support/int_rows.h"
#include "support/lanes.h"
#include "support/skeleton_paths.h"
#include "vecore/int_divpow.h"
#include "vecore/scalar.h"

namespace ve::test {
namespace {

enum class Family { Rdivide, Rem, Mod };

constexpr const char* family_names[] = {"IntVectorRdivide", "IntVectorRem", "IntVectorMod"};
constexpr Family families[] = {Family::Rdivide, Family::Rem, Family::Mod};

// MXCSR's control bits: denormals-are-zero, the exception masks, the rounding mode and flush-to-zero. The
// six status flags below them may be left set by the lanes.
constexpr unsigned int mxcsr_control_bits = 0xFFC0;

// One export of a family; MXCSR's control bits must come back as they were.
template <class T>
void Call(Family family, T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
          unsigned int n) {
  const unsigned int before = _mm_getcsr();
  switch (family) {
    case Family::Rdivide: IntVectorRdivide<T>(out, a, b, os, as, bs, n); break;
    case Family::Rem: IntVectorRem<T>(out, a, b, os, as, bs, n); break;
    case Family::Mod: IntVectorMod<T>(out, a, b, os, as, bs, n); break;
  }
  const unsigned int after = _mm_getcsr();
  EXPECT_EQ(after & mxcsr_control_bits, before & mxcsr_control_bits)
      << family_names[static_cast<int>(family)] << "<" << IntegerTypeNames::GetName<T>(0) << "> changed MXCSR";
}

// ---- The reference: signs and magnitudes, no division in T

template <class T>
bool Negative(T x) {
  if constexpr (std::is_signed_v<T>) {
    return x < 0;
  } else {
    return false;
  }
}

template <class T>
uint64 Magnitude(T x) {
  return Negative(x) ? 0 - static_cast<uint64>(x) : static_cast<uint64>(x);
}

// The value of T with this sign and magnitude, clamped to [MIN, MAX].
template <class T>
T Clamped(bool negative, uint64 magnitude) {
  if (negative) {
    if (magnitude > Magnitude(IntegerLimits<T>::Min)) return IntegerLimits<T>::Min;
    return static_cast<T>(0 - magnitude);
  }
  if (magnitude > static_cast<uint64>(IntegerLimits<T>::Max)) return IntegerLimits<T>::Max;
  return static_cast<T>(magnitude);
}

// A 128-bit unsigned number, for 2|a| + |b| and 2|b| of the 64-bit types.
struct Wide {
  uint64 high, low;
};

Wide WideSum(Wide x, Wide y) {
  const uint64 low = x.low + y.low;
  return {x.high + y.high + (low < x.low), low};
}

bool WideLess(Wide x, Wide y) { return x.high != y.high ? x.high < y.high : x.low < y.low; }

// floor(x / y) by long division, one bit at a time; the quotients here fit 64 bits.
uint64 WideQuotient(Wide x, Wide y) {
  Wide r{0, 0};
  uint64 q = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const uint64 next = bit >= 64 ? x.high >> (bit - 64) & 1 : x.low >> bit & 1;
    r = {r.high << 1 | r.low >> 63, r.low << 1 | next};
    q <<= 1;
    if (!WideLess(r, y)) {
      r = {r.high - y.high - (r.low < y.low), r.low - y.low};
      q |= 1;
    }
  }
  return q;
}

// |a / b| rounded half up: floor((2|a| + |b|) / (2|b|)).
template <class T>
uint64 RoundedQuotientMagnitude(uint64 a, uint64 b) {
  if constexpr (sizeof(T) < 8) {
    return (2 * a + b) / (2 * b);
  } else {
    const Wide twice_a = WideSum({0, a}, {0, a}), twice_b = WideSum({0, b}, {0, b});
    return WideQuotient(WideSum(twice_a, {0, b}), twice_b);
  }
}

template <class T>
T ReferenceRdivide(T a, T b) {
  if (b == 0) return a == 0 ? T{0} : Negative(a) ? IntegerLimits<T>::Min : IntegerLimits<T>::Max;
  // MIN / -1 is 2^(w-1) before the clamp.
  return Clamped<T>(Negative(a) != Negative(b), RoundedQuotientMagnitude<T>(Magnitude(a), Magnitude(b)));
}

template <class T>
T ReferenceRem(T a, T b) {
  if (b == 0) return 0;
  return Clamped<T>(Negative(a), Magnitude(a) % Magnitude(b));
}

template <class T>
T ReferenceMod(T a, T b) {
  if (b == 0) return a;
  const uint64 r = Magnitude(a) % Magnitude(b);
  if (r == 0) return 0;
  if (Negative(a) == Negative(b)) return Clamped<T>(Negative(a), r);
  return Clamped<T>(Negative(b), Magnitude(b) - r);
}

template <class T>
T Reference(Family family, T a, T b) {
  switch (family) {
    case Family::Rdivide: return ReferenceRdivide(a, b);
    case Family::Rem: return ReferenceRem(a, b);
    case Family::Mod: return ReferenceMod(a, b);
  }
  return 0;
}

TEST(DivisionReference, KnowsTheRoundingAndTheLimits) {
  EXPECT_EQ(ReferenceRdivide<int8_t>(-7, 2), -4);
  EXPECT_EQ(ReferenceRdivide<int8_t>(-128, -1), 127);
  EXPECT_EQ(ReferenceRdivide<int8_t>(-64, -128), 1);
  EXPECT_EQ(ReferenceRdivide<uint64>(uint64_max, 2), uint64{1} << 63);
  EXPECT_EQ(ReferenceRdivide<uint64>(uint64_max, 1), uint64_max);
  EXPECT_EQ(ReferenceRdivide<long long>(int64_min, -1), int64_max);
  EXPECT_EQ(ReferenceRdivide<long long>(int64_min, 3), -3074457345618258603LL);
  EXPECT_EQ(ReferenceMod<long long>(int64_min, int64_max), int64_max - 1);
  EXPECT_EQ(ReferenceRem<long long>(int64_min, -1), 0);
}

// ---- Pairs on every path


template <class T>
void ExpectOnPairs(Family family, const std::vector<T>& a, const std::vector<T>& b, const std::string& mode) {
  const auto n = static_cast<unsigned int>(a.size());
  for (const Path& path : {Path{"blocks", 1, 0}, Path{"one at a time", 1, 1}, Path{"strided output", 2, 0}}) {
    PlacedArray<T> x(n, 1, 0), y(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) {
      x.Set(i, a[i]);
      y.Set(i, b[i]);
    }
    Call(family, out.data(), x.data(), y.data(), path.outStride, 1, 1, n);
    FirstMismatches mismatches(std::string(family_names[static_cast<int>(family)]) + "<" +
                               IntegerTypeNames::GetName<T>(0) + ">, " + path.name + mode);
    for (size_t i = 0; i < n; ++i) {
      mismatches.Expect(out.Get(i * path.outStride), Reference(family, a[i], b[i]), a[i], b[i]);
    }
  }
}

// Every divisor broadcast (stride 0) over the dividends in aligned blocks.
template <class T>
void ExpectBroadcastDivisors(Family family, const std::vector<T>& dividends, const std::vector<T>& divisors,
                             const std::string& mode) {
  const auto n = static_cast<unsigned int>(dividends.size());
  PlacedArray<T> x(n, 1, 0), out(n, 1, 0);
  for (size_t i = 0; i < n; ++i) x.Set(i, dividends[i]);
  FirstMismatches mismatches(std::string(family_names[static_cast<int>(family)]) + "<" +
                             IntegerTypeNames::GetName<T>(0) + ">, a broadcast divisor" + mode);
  for (T d : divisors) {
    PlacedArray<T> y(1, 1, 0);
    y.Set(0, d);
    Call(family, out.data(), x.data(), y.data(), 1, 1, 0, n);
    for (size_t i = 0; i < n; ++i) mismatches.Expect(out.Get(i), Reference(family, dividends[i], d), dividends[i], d);
  }
}

template <class T>
std::vector<T> Distinct(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

// The divisors of the 16- and 32-bit tables that fit T, and random ones.
template <class T>
std::vector<T> DivisorTable() {
  std::vector<T> divisors;
  for (long long d : {0LL, 1LL, -1LL, 2LL, -2LL, 3LL, -3LL, 127LL, -127LL, 128LL, -128LL, 255LL, -255LL, 256LL,
                      -256LL, 32767LL, -32768LL, 65535LL, 2147483647LL, -2147483648LL, 1073741823LL, 1073741825LL}) {
    if (d >= IntegerLimits<T>::Min && d <= IntegerLimits<T>::Max) divisors.push_back(static_cast<T>(d));
  }
  IntegerArguments arguments;
  for (int i = 0; i < 10; ++i) divisors.push_back(arguments.Integer<T>());
  return Distinct(divisors);
}

// Dividends whose quotient by b lies within 1 / (2|b|) of a half-integer: k b + b / 2 and its neighbours.
template <class T>
void AddNearHalves(std::vector<T>& a, std::vector<T>& b, int count) {
  IntegerArguments arguments;
  for (int i = 0; i < count; ++i) {
    const T d = arguments.Integer<T>();
    if (d == 0) continue;
    const long long k = static_cast<long long>(arguments.Integer<T>()) / d;  // in 64 bits: MIN / -1 would trap
    const long long base = k * d + static_cast<long long>(d) / 2;
    for (long long x : {base - 1, base, base + 1}) {
      if (x < IntegerLimits<T>::Min || x > IntegerLimits<T>::Max) continue;
      a.push_back(static_cast<T>(x));
      b.push_back(d);
    }
  }
}

// The pairs of a type, and the divisors that are broadcast over the dividends.
template <class T>
struct Table {
  std::vector<T> a, b, dividends, divisors;
};

template <class T>
Table<T> PairsOf() {
  Table<T> table;
  const auto add = [&](T x, T y) {
    table.a.push_back(x);
    table.b.push_back(y);
  };
  if constexpr (sizeof(T) == 1) {
    ForEveryPair<T>(add);
    table.dividends = table.divisors = EveryValue<T>();
  } else if constexpr (sizeof(T) == 2) {
    table.dividends = EveryValue<T>();
    table.divisors = DivisorTable<T>();
    for (T d : table.divisors) {
      for (T x : table.dividends) add(x, d);
    }
    AddNearHalves(table.a, table.b, 20000);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    IntegerArguments arguments;
    table.dividends = Edges<T>();
    for (int i = 0; i < 3000; ++i) table.dividends.push_back(static_cast<T>(arguments.Bits()));  // large
    table.divisors = DivisorTable<T>();
    for (T d : table.divisors) {
      for (T x : table.dividends) add(x, d);
    }
    ForCrossedAndRandom(Edges<T>(), 20000, add);
    AddNearHalves(table.a, table.b, 20000);
  } else {
    using Limits = IntegerLimits<T>;
    const auto quarter = static_cast<T>(T{1} << (8 * sizeof(T) - 2));
    const std::vector<T> edges = Distinct<T>(
        {Limits::Min, static_cast<T>(Limits::Min + 1), static_cast<T>(-2), static_cast<T>(-1), 0, 1, 2,
         static_cast<T>(Limits::Max - 1), Limits::Max, static_cast<T>(quarter - 1), static_cast<T>(quarter + 1)});
    ForCrossedAndRandom(edges, 20000, add);
    table.dividends = table.divisors = edges;
  }
  return table;
}

template <class T>
class DivisionValues : public testing::Test {};
TYPED_TEST_SUITE(DivisionValues, IntegerTypes, IntegerTypeNames);

TYPED_TEST(DivisionValues, FollowTheReferenceOnEveryPath) {
  using T = TypeParam;
  const Table<T> table = PairsOf<T>();
  for (Family family : families) {
    ExpectOnPairs(family, table.a, table.b, "");
    ExpectBroadcastDivisors(family, table.dividends, table.divisors, "");
  }
}

// A vector's divisor lanes mixing 0, -1, 1 and others, against every dividend pattern of the edges.
TYPED_TEST(DivisionValues, GiveEachLaneItsOwnSpecialCase) {
  using T = TypeParam;
  constexpr size_t L = Packed<T>::Lanes;
  const std::vector<T> pattern = {0, static_cast<T>(-1), 1, 2, IntegerLimits<T>::Max, 0, IntegerLimits<T>::Min,
                                  static_cast<T>(-1), 3, 1, 0, static_cast<T>(-3), 1, static_cast<T>(-1), 7, 0};
  const std::vector<T> edges = Edges<T>();
  std::vector<T> a, b;
  for (size_t shift = 0; shift < L; ++shift) {
    for (T x : edges) {
      for (size_t i = 0; i < pattern.size(); ++i) {
        a.push_back(i % 3 == 0 ? x : edges[(i + shift) % edges.size()]);
        b.push_back(pattern[(i + shift) % pattern.size()]);
      }
    }
  }
  for (Family family : families) ExpectOnPairs(family, a, b, "");
}

// Sets a rounding mode and puts the one before back.
class RoundingMode {
 public:
  explicit RoundingMode(int mode) : saved_(std::fegetround()) { set_ = std::fesetround(mode) == 0; }
  ~RoundingMode() { std::fesetround(saved_); }
  bool set() const { return set_; }

 private:
  int saved_;
  bool set_;
};

template <class T>
void ExpectEightBitTables(const std::string& mode) {
  const Table<T> table = PairsOf<T>();
  for (Family family : families) {
    ExpectOnPairs(family, table.a, table.b, mode);
    ExpectBroadcastDivisors(family, table.dividends, table.divisors, mode);
  }
}

TEST(DivisionValues, DoNotDependOnTheRoundingMode) {
  for (auto [mode, mxcsr, name] : {std::tuple{FE_DOWNWARD, _MM_ROUND_DOWN, ", rounding down"},
                                   {FE_UPWARD, _MM_ROUND_UP, ", rounding up"},
                                   {FE_TOWARDZERO, _MM_ROUND_TOWARD_ZERO, ", rounding toward zero"}}) {
    const RoundingMode rounding(mode);
    ASSERT_TRUE(rounding.set()) << name;
    ASSERT_EQ(_MM_GET_ROUNDING_MODE(), static_cast<unsigned int>(mxcsr)) << "the SSE lanes" << name;
    ExpectEightBitTables<int8_t>(name);
    ExpectEightBitTables<uint8_t>(name);
  }
  EXPECT_EQ(_MM_GET_ROUNDING_MODE(), static_cast<unsigned int>(_MM_ROUND_NEAREST));
}

// The vector forms beside the C scalar functions of the same rules.
template <class T>
void ExpectLikeScalarFunctions(T (*mod)(T, T), T (*rem)(T, T)) {
  std::vector<T> a, b;
  ForEveryPair<T>([&](T x, T y) {
    a.push_back(x);
    b.push_back(y);
  });
  const auto n = static_cast<unsigned int>(a.size());
  for (auto [family, scalar] : {std::pair{Family::Mod, mod}, {Family::Rem, rem}}) {
    std::vector<T> out(n);
    Call(family, out.data(), a.data(), b.data(), 1, 1, 1, n);
    FirstMismatches mismatches(std::string(family_names[static_cast<int>(family)]) + "<" +
                               IntegerTypeNames::GetName<T>(0) + "> beside the C scalar function");
    for (size_t i = 0; i < n; ++i) mismatches.Expect(out[i], scalar(a[i], b[i]), a[i], b[i]);
  }
}

TEST(DivisionValues, AgreeWithTheScalarFunctions) {
  ExpectLikeScalarFunctions<int8_t>(veIntScalarMod_sint8, veIntScalarRem_sint8);
  ExpectLikeScalarFunctions<uint8_t>(veIntScalarMod_uint8, veIntScalarRem_uint8);
}

// ---- The edge cases, each on every path

// Operands and result as the bits of the row's type, written as signed numbers where that reads best; the
// uint64 limit 2^64 - 1 is -1, 2^63 is INT64_MIN.
struct EdgeRow {
  Family family;
  Type type;
  long long a, b, want;
  const char* note = "";
};

constexpr Family R = Family::Rdivide, Rem = Family::Rem, Mod = Family::Mod;

// clang-format off
const std::vector<EdgeRow> edge_rows = {
    {R, Type::I8, 7, 2, 4, "a half goes away from zero"}, {R, Type::I8, -7, 2, -4}, {R, Type::I8, 7, -2, -4},
    {R, Type::I8, -7, -2, 4}, {R, Type::I8, -5, -2, 3}, {R, Type::I8, 1, 2, 1}, {R, Type::I8, -1, 2, -1},
    {R, Type::I8, 1, 3, 0}, {R, Type::I8, 5, 3, 2}, {R, Type::I8, 4, 3, 1},
    {R, Type::I8, -64, -128, 1, "|r| = 64, the guard"}, {R, Type::I8, 64, -128, -1, "|r| = 64, the guard"},
    {R, Type::I8, 127, -128, -1}, {R, Type::I8, -128, -3, 43},
    {R, Type::I8, -128, -1, 127, "MIN / -1"}, {R, Type::I8, -128, 1, -128}, {R, Type::I8, 5, 0, 127},
    {R, Type::I8, 127, 0, 127}, {R, Type::I8, -5, 0, -128}, {R, Type::I8, -1, 0, -128}, {R, Type::I8, 0, 0, 0},
    {R, Type::I8, 0, -3, 0},
    {R, Type::U8, 255, 2, 128, "a half goes up"}, {R, Type::U8, 1, 2, 1}, {R, Type::U8, 3, 2, 2},
    {R, Type::U8, 2, 3, 1}, {R, Type::U8, 127, 255, 0}, {R, Type::U8, 128, 255, 1}, {R, Type::U8, 254, 255, 1},
    {R, Type::U8, 5, 0, 255}, {R, Type::U8, 200, 0, 255}, {R, Type::U8, 0, 0, 0},
    {R, Type::I16, -32768, -1, 32767, "MIN / -1"}, {R, Type::I16, 32767, 2, 16384}, {R, Type::I16, -32767, 2, -16384},
    {R, Type::I16, 16384, -32768, -1}, {R, Type::I16, -16384, -32768, 1}, {R, Type::I16, 32767, -32768, -1},
    {R, Type::U16, 65535, 2, 32768, "above 32767, not clipped"}, {R, Type::U16, 65535, 1, 65535},
    {R, Type::U16, 65535, 0, 65535}, {R, Type::U16, 32768, 65535, 1}, {R, Type::U16, 32767, 65535, 0},
    {R, Type::I32, -2147483648LL, -1, 2147483647, "MIN / -1, by the mask"},
    {R, Type::I32, -2147483648LL, 1, -2147483648LL},
    {R, Type::I32, 2147483647, 2, 1073741824}, {R, Type::I32, -2147483647, 2, -1073741824},
    {R, Type::I32, 2147483647, -1, -2147483647}, {R, Type::I32, 1073741824, 2147483647, 1},
    {R, Type::I32, 1073741823, 2147483647, 0}, {R, Type::I32, 2147483647, -2147483648LL, -1},
    {R, Type::I32, 1073741824, -2147483648LL, -1}, {R, Type::I32, -2147483648LL, 2147483647, -1},
    {R, Type::I32, 5, 0, 2147483647}, {R, Type::I32, -5, 0, -2147483648LL}, {R, Type::I32, 0, 0, 0},
    {R, Type::U32, 4294967295LL, 2, 2147483648LL}, {R, Type::U32, 7, 0, 4294967295LL}, {R, Type::U32, 0, 0, 0},
    {R, Type::U64, -1, 2, int64_min, "(2^64 - 1) / 2 = 2^63"}, {R, Type::U64, -1, -2, 1}, {R, Type::U64, 1, 0, -1},
    {R, Type::U64, -1, 0, -1}, {R, Type::I64, int64_min, -1, int64_max, "MIN / -1"},
    {R, Type::I64, int64_min, 0, int64_min},
    {R, Type::I64, int64_max, int64_min, -1},
    {Rem, Type::I8, -7, 2, -1}, {Rem, Type::I8, 7, -2, 1}, {Rem, Type::I8, -7, -2, -1}, {Rem, Type::I8, 5, 0, 0},
    {Rem, Type::I8, 5, -1, 0}, {Rem, Type::I8, -128, -1, 0, "MIN rem -1"}, {Rem, Type::I8, -128, 127, -1},
    {Rem, Type::I8, 127, -128, 127}, {Rem, Type::U8, 255, 255, 0}, {Rem, Type::U8, 254, 255, 254},
    {Rem, Type::U8, 255, 0, 0}, {Rem, Type::I16, -32768, -1, 0}, {Rem, Type::I16, -32768, 32767, -1},
    {Rem, Type::I16, 32767, -32768, 32767}, {Rem, Type::U16, 65535, 65534, 1},
    {Rem, Type::U16, 65534, 65535, 65534, "not saturated to 32767"}, {Rem, Type::U16, 65535, 0, 0},
    {Rem, Type::I32, -2147483648LL, -1, 0, "MIN rem -1, by the mask"}, {Rem, Type::I32, -2147483648LL, 2147483647, -1},
    {Rem, Type::I32, 2147483647, -2147483648LL, 2147483647}, {Rem, Type::I32, -2147483648LL, 3, -2},
    {Rem, Type::U32, 7, 0, 0}, {Rem, Type::I64, int64_min, -1, 0, "MIN rem -1"}, {Rem, Type::U64, -1, 0, 0},
    {Mod, Type::I8, -7, 2, 1}, {Mod, Type::I8, 7, -2, -1}, {Mod, Type::I8, -7, -2, -1}, {Mod, Type::I8, 6, -3, 0},
    {Mod, Type::I8, 5, 0, 5, "the dividend"}, {Mod, Type::I8, 5, 1, 0}, {Mod, Type::I8, -128, -1, 0, "MIN mod -1"},
    {Mod, Type::I8, -128, 1, 0}, {Mod, Type::I8, -128, 127, 126}, {Mod, Type::I8, -1, 127, 126},
    {Mod, Type::I8, 1, -128, -127}, {Mod, Type::I8, 127, -128, -1}, {Mod, Type::I8, -127, -128, -127},
    {Mod, Type::I8, -128, 0, -128}, {Mod, Type::I8, 0, -5, 0}, {Mod, Type::I8, 7, -3, -2}, {Mod, Type::I8, -7, 3, 2},
    {Mod, Type::I8, -7, -3, -1}, {Mod, Type::U8, 255, 0, 255}, {Mod, Type::U8, 254, 255, 254},
    {Mod, Type::U8, 255, 254, 1}, {Mod, Type::U8, 200, 7, 4}, {Mod, Type::I16, -32768, -1, 0},
    {Mod, Type::I16, -32768, 32767, 32766}, {Mod, Type::I16, 32767, -32768, -1}, {Mod, Type::I16, -32768, 0, -32768},
    {Mod, Type::U16, 65534, 65535, 65534, "not saturated to 32767"}, {Mod, Type::U16, 65535, 65534, 1},
    {Mod, Type::U16, 65535, 0, 65535}, {Mod, Type::I32, -2147483648LL, -1, 0, "MIN mod -1, by the mask"},
    {Mod, Type::I32, -2147483648LL, 1, 0}, {Mod, Type::I32, -2147483648LL, 2147483647, 2147483646},
    {Mod, Type::I32, 2147483647, -2147483648LL, -1}, {Mod, Type::I32, 5, -2147483648LL, -2147483643},
    {Mod, Type::I32, -5, -2147483648LL, -5}, {Mod, Type::I32, -2147483648LL, 3, 1},
    {Mod, Type::I32, -2147483648LL, 0, -2147483648LL}, {Mod, Type::U32, 7, 0, 7},
    {Mod, Type::I64, int64_min, -1, 0, "MIN mod -1"}, {Mod, Type::I64, int64_min, 1, 0},
    {Mod, Type::I64, int64_min, int64_max, int64_max - 1},
};
// clang-format on

template <class T>
void ExpectEdgeRow(const EdgeRow& row) {
  const std::string name =
      std::string(family_names[static_cast<int>(row.family)]) + "<" + IntegerTypeNames::GetName<T>(0) + ">";
  ExpectOneCaseOnEveryPath<T>(
      name,
      [&row](T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
        Call(row.family, out, a, b, os, as, bs, n);
      },
      static_cast<T>(row.a), static_cast<T>(row.b), static_cast<T>(row.want), row.note);
}

TEST(DivisionEdgeCases, OnEveryPath) {
  for (const EdgeRow& row : edge_rows) {
    WithType(row.type, [&row]<class T>() { ExpectEdgeRow<T>(row); });
  }
}

}  // namespace
}  // namespace ve::test

// The int64 and uint64 Rdivide, Rem and Mod exports with a double operand against exact rational arithmetic:
// the exact quotient, truncated remainder or floored modulo, rounded half away from zero and clamped, on the
// edges of the type (2^52 +- 1, 2^53, 2^62, 2^63 - 1024, the limits) against the table of doubles (2^63,
// 2^64, 2^70, halves, subnormals, infinities and NaN), and on random pairs; in arrays and with the double
// broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "int_divpow/division_double_support.h"
#include "support/exact_rational.h"
#include "support/int_arguments.h"
#include "support/int_double_table.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

template <class T>
T ExactReference(Family family, Side side, T i, double d) {
  const Extended integer = Exactly(i), other = Extended::Of(d);  // -0.0 is a zero like +0.0
  const Extended& x = side == Side::Divisor ? integer : other;
  const Extended& y = side == Side::Divisor ? other : integer;
  switch (family) {
    case Family::Rdivide: return ExactRdivide<T>(x, y);
    case Family::Rem: return ExactRem<T>(x, y);
    case Family::Mod: return ExactMod<T>(x, y);
  }
  return 0;
}

// The edges of the type, and integers near 2^52, 2^53 and the largest doubles below 2^63 and 2^64.
template <class T>
std::vector<T> WideIntegers() {
  std::vector<T> values = Edges<T>();
  for (const uint64 x : {(uint64{1} << 52) - 1, (uint64{1} << 52) + 1, (uint64{1} << 53) + 1, (uint64{1} << 63) - 1024,
                         (uint64{1} << 63) - 1025, uint64{0xFFFFFFFFFFFFF800}, uint64{0xFFFFFFFFFFFFF7FF}, 3 * (uint64{1} << 61)}) {
    values.push_back(static_cast<T>(x));
    if constexpr (std::is_signed_v<T>) values.push_back(static_cast<T>(0 - x));
  }
  return values;
}

template <class T>
class WideDivisionWithDouble : public testing::Test {};
using WideTypes = testing::Types<long long, unsigned long long>;
TYPED_TEST_SUITE(WideDivisionWithDouble, WideTypes, IntegerTypeNames);

// The export on the pairs (i[k], d[k]) in arrays, against the exact reference. Returns the results wanted.
template <class T>
std::vector<T> ExpectPairs(Family family, Side side, const std::vector<T>& i, const std::vector<double>& d,
                           const std::string& what) {
  const auto n = static_cast<unsigned int>(i.size());
  std::vector<T> integers = i, out(n);
  std::vector<double> doubles = d;
  CallOnSide(family, side, out.data(), integers.data(), doubles.data(), 1, 1, 1, n);
  std::vector<T> want;
  for (size_t k = 0; k < n; ++k) want.push_back(ExactReference(family, side, i[k], d[k]));
  FirstMismatches mismatches(FormName<T>(family, side) + ", " + what);
  for (size_t k = 0; k < n; ++k) {
    if (side == Side::Divisor) {
      mismatches.Expect(out[k], want[k], i[k], d[k]);
    } else {
      mismatches.Expect(out[k], want[k], d[k], i[k]);
    }
  }
  return want;
}

TYPED_TEST(WideDivisionWithDouble, EdgesAgainstTheTableAreExact) {
  using T = TypeParam;
  const std::vector<T> integers = WideIntegers<T>();
  const std::vector<double> table = MixedOperandDoubles<T>();
  // Double-major, so that the pairs of one double are one broadcast call.
  std::vector<T> i;
  std::vector<double> d;
  for (double y : table) {
    for (T x : integers) {
      i.push_back(x);
      d.push_back(y);
    }
  }
  for (Family family : division_families) {
    for (Side side : double_sides) {
      const std::vector<T> want = ExpectPairs(family, side, i, d, "edges against the table");
      // Each double broadcast, which takes the same-type form where it is a value of T.
      std::vector<T> x = integers, broadcast;
      for (double y : table) {
        std::vector<T> out(x.size());
        CallOnSide(family, side, out.data(), x.data(), &y, 1, 1, 0, static_cast<unsigned int>(x.size()));
        broadcast.insert(broadcast.end(), out.begin(), out.end());
      }
      FirstMismatches mismatches(FormName<T>(family, side) + ", the double broadcast");
      for (size_t k = 0; k < want.size(); ++k) {
        if (side == Side::Divisor) {
          mismatches.Expect(broadcast[k], want[k], i[k], d[k]);
        } else {
          mismatches.Expect(broadcast[k], want[k], d[k], i[k]);
        }
      }
    }
  }
}

// Random pairs, some of them close: an integer near a small multiple of the double, or near the double.
TYPED_TEST(WideDivisionWithDouble, RandomPairsAreExact) {
  using T = TypeParam;
  IntegerArguments arguments;
  std::vector<T> i;
  std::vector<double> d;
  for (int k = 0; k < 20000; ++k) {
    const double y = arguments.Double();
    T x = arguments.Integer<T>();
    if (arguments.Coin()) x = arguments.Near<T>(y * arguments.Between(1, 9) / arguments.Between(1, 2));
    i.push_back(x);
    d.push_back(y);
  }
  for (Family family : division_families) {
    for (Side side : double_sides) ExpectPairs(family, side, i, d, "random pairs");
  }
}

}  // namespace
}  // namespace ve::test

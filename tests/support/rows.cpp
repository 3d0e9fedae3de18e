/*
 * Runs each row through the kernel under test, compares every result with its Want by bits or by
 * distance in ulps, and reports mismatches with the values and their bits.
 */
#include "support/rows.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "scalar/conventions.h"

namespace ve::test {

template <class T>
std::string Describe(T x) {
  std::ostringstream text;
  text << std::setprecision(std::numeric_limits<T>::max_digits10) << x << " (0x" << std::hex << std::uppercase
       << std::setfill('0') << std::setw(2 * sizeof(T)) << to_bits(x) << ")";
  return text.str();
}

template <class T>
double UlpDistance(T a, T b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : inf;
  // Puts the values in unsigned order around sign_mask: negatives count down from it, positives
  // up. Both zeros land on it, so they are 0 apart, and the smallest subnormals of either sign are
  // 2 apart.
  const auto rank = [](T x) { return sign_bit(x) ? -to_bits(x) : to_bits(x) | sign_mask<T>; };
  return static_cast<double>(std::max(rank(a), rank(b)) - std::min(rank(a), rank(b)));
}

template <class T>
testing::AssertionResult Matches(T got, Want want) {
  const auto expected = static_cast<T>(want.value);
  if (want.kind == Want::EitherBits) {
    const auto other = static_cast<T>(want.other);
    if (to_bits(got) == to_bits(expected) || to_bits(got) == to_bits(other)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Describe(got) << ", want " << Describe(expected) << " or "
                                       << Describe(other);
  }
  // Exact tells -0 from +0 and one NaN payload from another. AnyNaN passes here too, since two
  // NaNs are at distance 0 and a number is infinitely far from one.
  if (want.kind == Want::Exact ? to_bits(got) == to_bits(expected) : UlpDistance(got, expected) <= 4) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got " << Describe(got) << ", want "
                                     << (want.kind == Want::Exact ? "" : "about ") << Describe(expected);
}

template <class T>
void ExpectRows(const std::string& name, const RowFunction<T>& function, const Rows& rows) {
  for (const Row& row : rows) {
    std::string call = name + " of";
    for (double argument : row.arguments) call += " " + Describe(argument);
    SCOPED_TRACE(call + ": " + row.note);
    const std::vector<T> results = function(row.arguments);
    // A wrong count ends the whole table here, before the loop could index past row.results; a
    // wrong value lets later rows run.
    ASSERT_EQ(results.size(), row.results.size());
    for (size_t i = 0; i < results.size(); ++i)
      EXPECT_TRUE(Matches(results[i], row.results[i])) << "result " << i;
  }
}

VE_INSTANTIATE_KERNEL(Describe);
VE_INSTANTIATE_KERNEL(UlpDistance);
VE_INSTANTIATE_KERNEL(Matches);
VE_INSTANTIATE_KERNEL(ExpectRows);

}  // namespace ve::test

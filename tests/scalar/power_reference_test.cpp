// PowerKernel against the code it replaced (power_reference.h): the same bits for every pair of arguments,
// NaNs included. The pairs are the golden arguments (narrowed for float), then random pairs: random bits over
// the whole range, and pairs drawn where the kernel changes paths.
//
// A sample runs in every build; the long run (about 10^9 pairs per type) is left out of the default run:
// ctest -C Huge -L huge, or vecore_tests --gtest_also_run_disabled_tests --gtest_filter='PowerReference.*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "scalar/power.h"
#include "scalar/power_reference.h"
#include "support/golden.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// One 64-bit draw per (index, step): the pairs are the same in every run and in every thread split.
uint64_t Mix(uint64_t index, uint64_t step) {
  uint64_t z = index * 0x9E3779B97F4A7C15 + step * 0xD1B54A32D192ED03 + 0x632BE59BD9B4E019;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

template <class T>
T RandomBits(uint64_t draw) {
  return from_bits<T>(static_cast<Bits<T>>(draw >> (64 - 8 * sizeof(T))));
}

// Uniform in [0, 1).
double Unit(uint64_t draw) { return static_cast<double>(draw >> 11) * 0x1p-53; }

// x moved by a signed number of steps below 2^span.
template <class T>
T Nudge(T x, uint64_t draw, int span) {
  const auto steps = static_cast<Bits<T>>(draw & ((uint64_t{1} << span) - 1));
  return from_bits<T>((draw >> 63) ? to_bits(x) - steps : to_bits(x) + steps);
}

// Within 2^-12 of 1, mostly much nearer: the steps are drawn below a power of two that is itself random.
template <class T>
T NearOne(uint64_t draw) {
  return Nudge(T{1}, draw, 1 + static_cast<int>((draw >> 40) % (fraction_bits<T> - 12)));
}

template <class T>
T WithSign(T x, uint64_t draw) {
  return (draw & 1) ? FlipSign(x) : x;
}

// The values where the kernel takes its early returns or changes paths.
template <class T>
constexpr auto edge_values = std::to_array<T>({
    0,
    1,
    2,
    0.5,
    0.25,
    1.5,
    3,
    ScalarTraits<T>::Infinity,
    ScalarTraits<T>::NaN,
    from_bits<T>(static_cast<Bits<T>>(to_bits(ScalarTraits<T>::Infinity) | 1)),  // signalling
    from_bits<T>(static_cast<Bits<T>>(to_bits(ScalarTraits<T>::Infinity) | (fraction_mask<T> >> 1) | 5)),
    ScalarTraits<T>::MinNormal,
    from_bits<T>(1),  // the least subnormal
    ScalarTraits<T>::MaxFinite,
    ScalarTraits<T>::Epsilon,
});

template <class T>
T EdgeValue(uint64_t draw) {
  return WithSign(edge_values<T>[(draw >> 8) % edge_values<T>.size()], draw);
}

// Whole numbers up to 2^(fraction bits + 3), odd and even, and their neighbours.
template <class T>
T WholeNumber(uint64_t draw) {
  const int span = 1 + static_cast<int>((draw >> 8) % (fraction_bits<T> + 3));
  const T whole = static_cast<T>(static_cast<double>((draw >> 16) & ((uint64_t{1} << span) - 1)));
  const T value = (draw & 2) ? whole : Nudge(whole, std::rotr(draw, 3), 2);
  return WithSign(value, draw);
}

// A y whose product with log2 |x| lands near the overflow or underflow exponent, or the subnormal range.
template <class T>
T NearTheLimits(T x, uint64_t draw) {
  constexpr std::array<double, 4> targets = {exponent_bias<T> + 1.0, -(exponent_bias<T> - 1.0),
                                             -(exponent_bias<T> + fraction_bits<T> + 0.0),
                                             -(exponent_bias<T> + fraction_bits<T> / 2.0)};
  const double target = targets[draw % targets.size()] + (Unit(draw) - 0.5) * 2;
  const double log2x = std::log2(std::fabs(static_cast<double>(x)));
  if (log2x == 0 || !std::isfinite(log2x)) return static_cast<T>(target);
  return Nudge(static_cast<T>(target / log2x), std::rotr(draw, 16), 4);
}

// Pair number `index` of the random pairs.
template <class T>
std::array<T, 2> DrawPair(uint64_t index) {
  const uint64_t a = Mix(index, 1);
  const uint64_t b = Mix(index, 2);
  const uint64_t c = Mix(index, 3);
  const T anyX = RandomBits<T>(a);
  // A magnitude from about 2^-64 to 2^64, where most results are finite.
  const T moderateX = static_cast<T>(std::exp2((Unit(a) - 0.5) * 128));
  switch (index % 9) {
    case 0:  // any bits
      return {anyX, RandomBits<T>(b)};
    case 1: {  // x near 1, y of any size
      const T x = NearOne<T>(a);
      return {WithSign(x, c >> 10), (c & 1) ? RandomBits<T>(b) : Nudge(T{1} / (x - 1), b, 8)};
    }
    case 2: {  // a y around the bound where only an x near 1 stays in range, or much larger, or tiny
      constexpr std::array<double, 6> scales = {0x1p27, 0x1p31, 0x1p64, 0x1p-30, 0x1p-80, 0x1p100};
      const T y = static_cast<T>(scales[(b >> 8) % scales.size()] * (1 + Unit(c)));
      return {(c & 2) ? moderateX : NearOne<T>(a), WithSign(Nudge(y, std::rotr(b, 16), 2), b)};
    }
    case 3:  // a whole y
      return {WithSign(moderateX, c), WholeNumber<T>(b)};
    case 4:  // a negative x with a whole y, or one just beside a whole number
      return {-ClearSign(anyX), WholeNumber<T>(b)};
    case 5:  // results near overflow, underflow and the subnormals
      return {moderateX, NearTheLimits(moderateX, b)};
    case 6:  // an edge value for x
      return {EdgeValue<T>(a), (c & 1) ? RandomBits<T>(b) : WholeNumber<T>(b)};
    case 7:  // an edge value for y
      return {(c & 1) ? anyX : moderateX, EdgeValue<T>(b)};
    default:  // moderate operands
      return {WithSign(moderateX, c), static_cast<T>((Unit(b) - 0.5) * 64)};
  }
}

template <class T>
bool SamePower(T x, T y, std::string* difference) {
  const T got = PowerKernel(x, y);
  const T want = power_reference::PowerKernel(x, y);
  if (to_bits(got) == to_bits(want)) return true;
  *difference = "PowerKernel(" + Describe(x) + ", " + Describe(y) + ") gives " + Describe(got) +
                ", the code it replaced " + Describe(want);
  return false;
}

// The pairs from first to last, in this many threads. Returns the number of pairs that differ and describes
// one of them.
template <class T>
uint64_t CountDifferences(uint64_t first, uint64_t last, int threads, std::string* difference) {
  std::atomic<uint64_t> differences{0};
  std::vector<std::string> firsts(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (uint64_t index = first + t; index < last; index += threads) {
        const auto [x, y] = DrawPair<T>(index);
        std::string what;
        if (SamePower(x, y, &what)) continue;
        ++differences;
        if (firsts[t].empty()) firsts[t] = what;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (const std::string& what : firsts) {
    if (!what.empty()) *difference = what;
  }
  return differences;
}

TEST(PowerReference, MatchesOnTheGoldenArguments) {
  std::string difference;
  for (const auto& [arguments, result] : ReadGoldenRecords("pow", 2)) {
    const double x = arguments[0];
    const double y = arguments[1];
    EXPECT_TRUE(SamePower(x, y, &difference)) << difference;
    EXPECT_TRUE(SamePower(static_cast<float>(x), static_cast<float>(y), &difference)) << difference;
  }
}

TEST(PowerReference, MatchesOnTheEdgeValues) {
  std::string difference;
  for (const double x : edge_values<double>) {
    for (const double y : edge_values<double>) {
      for (const double sx : {x, FlipSign(x)}) {
        for (const double sy : {y, FlipSign(y)}) {
          EXPECT_TRUE(SamePower(sx, sy, &difference)) << difference;
        }
      }
    }
  }
  for (const float x : edge_values<float>) {
    for (const float y : edge_values<float>) {
      for (const float sx : {x, FlipSign(x)}) {
        for (const float sy : {y, FlipSign(y)}) {
          EXPECT_TRUE(SamePower(sx, sy, &difference)) << difference;
        }
      }
    }
  }
}

// The emulator that may run i686 is far slower: a smaller sample there.
#ifdef __i386__
constexpr uint64_t sample = 20'000;
#else
constexpr uint64_t sample = 100'000;
#endif
// Past the sample, so that the long run adds pairs rather than repeating them.
constexpr uint64_t long_run = uint64_t{1} << 30;

int Threads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

TEST(PowerReference, MatchesOnASampleOfPairs) {
  std::string difference;
  EXPECT_EQ(CountDifferences<double>(0, sample, 1, &difference), 0) << difference;
  EXPECT_EQ(CountDifferences<float>(0, sample, 1, &difference), 0) << difference;
}

TEST(PowerReference, DISABLED_MatchesOnManyDoublePairs) {
  std::string difference;
  EXPECT_EQ(CountDifferences<double>(sample, sample + long_run, Threads(), &difference), 0) << difference;
}

TEST(PowerReference, DISABLED_MatchesOnManyFloatPairs) {
  std::string difference;
  EXPECT_EQ(CountDifferences<float>(sample, sample + long_run, Threads(), &difference), 0) << difference;
}

}  // namespace
}  // namespace ve::test

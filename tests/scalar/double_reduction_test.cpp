// The reduction of doubles beyond about 2^20 * pi/2 against the long multiplication it replaced
// (long_reduction.h): the same n, the same bits in both words of the remainder, and so the same sin, cos and
// tan. The arguments: random ones over every exponent from the first reduced this way up to the largest,
// and the hardest ones, nearest a multiple of pi/2, where the fraction's leading digits cancel and the
// product takes more digits of 2/pi.
//
// A sample runs in every build; 10^8 random arguments are a long test left out of the default run:
// ctest -C Huge -L huge, or vecore_tests --gtest_also_run_disabled_tests --gtest_filter='*Every*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "scalar/circular.h"
#include "scalar/circular_cores.h"
#include "scalar/long_reduction.h"
#include "support/golden.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// The first double beyond the Cody-Waite subtraction, a little above 2^20 * pi/2.
constexpr double first_large = from_bits<double>(0x413921FC00000000);
constexpr double largest = 0x1.fffffffffffffp+1023;

// sin(n * pi/2 + y[0] + y[1]) from the reference remainder, through the library's cores.
double SinInQuadrant(int32_t n, const double y[2]) {
  const double value = n & 1 ? CosCore(y[0], y[1]) : SinCore(y[0], y[1], true);
  return n & 2 ? -value : value;
}

bool SameBits(double a, double b) { return to_bits(a) == to_bits(b); }

// Whether x reduces as the long multiplication reduces it, and its sine, cosine and tangent agree.
bool SameResults(double x, std::string* difference) {
  double got[2];
  double want[2];
  const int32_t n = RemPio2(x, got);
  const int32_t wantN = long_reduction::Reduce(x, want);
  if (n != wantN || !SameBits(got[0], want[0]) || !SameBits(got[1], want[1])) {
    *difference = "RemPio2(" + Describe(x) + ") gives n " + std::to_string(n) + ", " + Describe(got[0]) + ", " +
                  Describe(got[1]) + "; the long multiplication gives n " + std::to_string(wantN) + ", " +
                  Describe(want[0]) + ", " + Describe(want[1]);
    return false;
  }
  const struct {
    const char* name;
    double got, want;
  } results[] = {
      {"sin", SinKernel(x), SinInQuadrant(wantN, want)},
      {"cos", CosKernel(x), SinInQuadrant(wantN + 1, want)},
      {"tan", TanKernel(x), TanCore(want[0], want[1], wantN & 1 ? -1 : 1)},
  };
  for (const auto& result : results) {
    if (SameBits(result.got, result.want)) continue;
    *difference = std::string(result.name) + "(" + Describe(x) + ") gives " + Describe(result.got) +
                  "; with the long multiplication " + Describe(result.want);
    return false;
  }
  return true;
}

// A double of random sign and significand with its exponent uniform from 20 up to the largest, in the
// range of the long reduction.
double RandomLarge(std::mt19937_64& engine) {
  for (;;) {
    const uint64_t bits = engine();
    const uint64_t exponent = 1023 + 20 + (bits >> 12) % (2047 - 1023 - 20);
    const double x = from_bits<double>((bits & 0x800FFFFFFFFFFFFF) | (exponent << 52));
    if (std::fabs(x) >= first_large) return x;
  }
}

// Random arguments in this many threads. Returns how many differ and describes one of them.
uint64_t CountRandomDifferences(uint64_t arguments, int threads, std::string* difference) {
  std::atomic<uint64_t> differences{0};
  std::vector<std::string> firsts(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::mt19937_64 engine(12345 + t);
      for (uint64_t i = t; i < arguments; i += threads) {
        std::string what;
        if (SameResults(RandomLarge(engine), &what)) continue;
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

// The signed distance of d * 2^k * 2/pi from the nearest whole number, from the reference reduction.
double Distance(double d, int k) {
  const double x = std::ldexp(d, k);
  double y[2];
  if (x >= first_large) {
    long_reduction::Reduce(x, y);
  } else {
    RemPio2(x, y);
  }
  return (y[0] + y[1]) / (pi / 2);
}

// Whole numbers d < 2^53 for which d * 2^k is nearest a multiple of pi/2: the denominators of the
// continued fraction of 2^k * 2/pi modulo 1, each step taking its distance afresh from the reference.
std::vector<double> NearMultiples(int k) {
  std::vector<double> found;
  double u = 0;
  double distanceU = 1;
  double v = 1;
  double distanceV = Distance(1, k);
  while (distanceV != 0) {
    const double t = std::nearbyint(distanceU / distanceV);
    const double w = u - t * v;
    if (!(std::fabs(w) < 0x1p53)) break;
    u = v;
    distanceU = distanceV;
    v = w;
    distanceV = w < 0 ? -Distance(-w, k) : Distance(w, k);
    found.push_back(std::fabs(w));
  }
  return found;
}

// For every exponent from 20 up, in steps of step: doubles nearest a multiple of pi/2, from the continued
// fraction, both as they come and scaled to that exponent, times 1 to multiples, and the neighbours of all.
std::vector<double> HardArguments(int step, int multiples) {
  std::vector<double> arguments = {0x1.6ac5b262ca1ffp849, first_large, largest};
  for (int exponent = 20; exponent <= 1023; exponent += step) {
    const int k = exponent - 52;
    for (const double d : NearMultiples(k)) {
      for (const double base : {d, std::ldexp(d, 52 - std::ilogb(d))}) {
        for (int j = 1; j <= multiples && j * base < 0x1p53; ++j) {
          const double x = std::ldexp(j * base, k);
          for (const double near : {std::nextafter(x, 0.0), x, std::nextafter(x, inf)}) {
            if (near >= first_large && near <= largest) arguments.push_back(near);
          }
        }
      }
    }
    for (const double x : {std::ldexp(1.0, exponent), std::nextafter(std::ldexp(1.0, exponent), 0.0)}) {
      if (x >= first_large) arguments.push_back(x);
    }
  }
  return arguments;
}

// The sign is applied outside the reduction: each argument is checked with both.
void ExpectSameOnHardArguments(int step, int multiples) {
  int failures = 0;
  for (const double x : HardArguments(step, multiples)) {
    for (const double signed_x : {x, -x}) {
      std::string difference;
      if (SameResults(signed_x, &difference)) continue;
      ADD_FAILURE() << difference;
      if (++failures == 10) return;
    }
  }
}

// The emulator that runs i686 is some fifty times slower: sparser samples there.
#ifdef __i386__
constexpr int sample_exponent_step = 7;
constexpr uint64_t sample_arguments = 4'000;
#else
constexpr int sample_exponent_step = 1;
constexpr uint64_t sample_arguments = 100'000;
#endif

TEST(DoubleReduction, MatchesTheLongMultiplicationNearMultiplesOfPio2) {
  ExpectSameOnHardArguments(sample_exponent_step, 3);
}

TEST(DoubleReduction, MatchesTheLongMultiplicationOnTheGoldenArguments) {
  for (const char* name : {"sin", "cos", "tan"}) {
    for (const GoldenRecord& record : ReadGoldenRecords(name, 1)) {
      const double x = record.arguments[0];
      if (!std::isfinite(x) || std::fabs(x) < first_large) continue;
      std::string difference;
      ASSERT_TRUE(SameResults(x, &difference)) << difference;
    }
  }
}

TEST(DoubleReduction, MatchesTheLongMultiplicationOnARandomSample) {
  std::string difference;
  EXPECT_EQ(CountRandomDifferences(sample_arguments, 1, &difference), 0) << difference;
}

// The search for hard arguments finds what it is meant to: the known double nearest a multiple of pi/2,
// whose remainder is below 2^-60, among arguments whose fraction cancels far beyond the first digits.
TEST(DoubleReduction, TheSearchFindsTheHardestArgument) {
  const std::vector<double> found = NearMultiples(797);
  EXPECT_NE(std::find(found.begin(), found.end(), 6381956970095103.0), found.end());
  double y[2];
  long_reduction::Reduce(0x1.6ac5b262ca1ffp849, y);
  EXPECT_LT(std::fabs(y[0]), 0x1p-60);
}

// 10^8 random arguments, and many more multiples of the hard ones.
TEST(DoubleReduction, DISABLED_MatchesTheLongMultiplicationOnEveryExponentAtRandom) {
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::string difference;
  EXPECT_EQ(CountRandomDifferences(100'000'000, threads, &difference), 0) << difference;
  ExpectSameOnHardArguments(1, 64);
}

}  // namespace
}  // namespace ve::test

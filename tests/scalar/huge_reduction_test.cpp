// RemPio2Huge against the long multiplication of RemPio2Large<float>, which it replaces for floats beyond
// 2^7 * pi/2: the same n and the same bits in both words of the remainder. The reduction of -x is that of x
// negated, outside both, so the positive floats cover every argument the path takes.
//
// The sample runs in every build; the whole range (about 10^9 floats) is a long test left out of the default
// run: ctest -C Huge -L huge, or vecore_tests --gtest_also_run_disabled_tests --gtest_filter='*Every*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "scalar/rem_pio2.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// The last float that the Cody-Waite subtraction takes, and the largest finite float.
constexpr uint32_t last_medium = 0x43490F80;  // 201.05469
constexpr uint32_t largest = 0x7F7FFFFF;

bool SameReduction(uint32_t bits, std::string* difference) {
  const float x = from_bits<float>(bits);
  float got[2];
  float want[2];
  const int32_t n = RemPio2Huge(x, got);
  const int32_t wantN = RemPio2LargeOf(x, want);
  if (n == wantN && to_bits(got[0]) == to_bits(want[0]) && to_bits(got[1]) == to_bits(want[1])) return true;
  *difference = "RemPio2Huge(" + Describe(x) + ") gave n " + std::to_string(n) + ", " + Describe(got[0]) +
                ", " + Describe(got[1]) + "; the long multiplication gives n " + std::to_string(wantN) + ", " +
                Describe(want[0]) + ", " + Describe(want[1]);
  return false;
}

// Every step-th float beyond last_medium, offset by first, in this many threads. Returns the number of
// floats that differ and describes the first of them.
uint64_t CountDifferences(uint32_t first, uint32_t step, int threads, std::string* difference) {
  std::atomic<uint64_t> differences{0};
  std::vector<std::string> firsts(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (uint64_t bits = last_medium + 1 + first + uint64_t{step} * t; bits <= largest;
           bits += uint64_t{step} * threads) {
        std::string what;
        if (SameReduction(static_cast<uint32_t>(bits), &what)) continue;
        if (differences++ == 0 || firsts[t].empty()) firsts[t] = what;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (const std::string& what : firsts) {
    if (!what.empty()) *difference = what;
  }
  return differences;
}

TEST(RemPio2Huge, MatchesTheLongMultiplicationOnASample) {
  // The emulator that runs i686 is some fifty times slower: a sparser sample there.
#ifdef __i386__
  constexpr uint32_t step = 99'991;
#else
  constexpr uint32_t step = 997;
#endif
  std::string difference;
  EXPECT_EQ(CountDifferences(0, step, 1, &difference), 0) << difference;

  // The first floats the path takes, and the neighbours of every power of two it meets.
  std::vector<uint32_t> edges;
  for (uint32_t bits = last_medium + 1; bits <= last_medium + 64; ++bits) edges.push_back(bits);
  for (uint32_t exponent = 8; exponent <= 254; ++exponent) {
    for (int offset = -2; offset <= 2; ++offset) edges.push_back((exponent << 23) + offset);
  }
  for (uint32_t bits = largest - 64; bits <= largest; ++bits) edges.push_back(bits);
  for (const uint32_t bits : edges) {
    if (bits <= last_medium || bits > largest) continue;
    EXPECT_TRUE(SameReduction(bits, &difference)) << difference;
  }
}

// Floats whose quotient the common way of RemPio2Huge does not finish: the fraction needs more digits of 2/pi
// than two products give, or the head that it takes from a product of the fraction differs from the chain
// of the terms. And floats that would trip a shorter chain: the head's chain from term 4 differs from the
// whole chain at term 8, the last two terms move the tail, or both.
TEST(RemPio2Huge, TheRareWaysMatchTheLongMultiplication) {
  struct Row {
    uint32_t bits;
    const char* way;
  };
  const Row rows[] = {
      {0x43490FDA, "more digits: near 2^6 * pi"},  {0x43490FDC, "more digits: near 2^6 * pi"},
      {0x4349A061, "head differs at term 8"},      {0x4349B4CB, "head differs at term 8"},
      {0x4358C11A, "terms 1 and 0 move the tail"}, {0x4358C11E, "terms 1 and 0 move the tail"},
      {0x4517DD35, "head and tail both differ"},   {0x4597DD35, "head and tail both differ"},
      {0x435F0BE6, "the product's head differs"},  {0x43DF0F3B, "the product's head differs"},
  };
  for (const Row& row : rows) {
    std::string difference;
    EXPECT_TRUE(SameReduction(row.bits, &difference)) << row.way << ": " << difference;
  }
}

// The sign is applied outside the reduction: RemPio2 of -x is RemPio2 of x negated.
TEST(RemPio2Huge, NegativeArgumentsNegateTheReduction) {
  for (const uint32_t bits : {last_medium + 1, 0x4B000001u, 0x5D5E0B6Bu, 0x71000000u, largest}) {
    const float x = from_bits<float>(bits);
    float y[2];
    float negated[2];
    const int32_t n = RemPio2(x, y);
    EXPECT_EQ(RemPio2(-x, negated), -n) << Describe(x);
    EXPECT_EQ(to_bits(negated[0]), to_bits(-y[0])) << Describe(x);
    EXPECT_EQ(to_bits(negated[1]), to_bits(-y[1])) << Describe(x);
  }
}

TEST(RemPio2Huge, DISABLED_MatchesTheLongMultiplicationOnEveryFloat) {
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::string difference;
  EXPECT_EQ(CountDifferences(0, 1, threads, &difference), 0) << difference;
}

}  // namespace
}  // namespace ve::test

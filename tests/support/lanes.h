// Checks of lane forms against their element rules: operand lists are run one 16-byte vector at a time,
// and every lane of every result is compared with the rule of that lane's operands. The lists mix their
// values within each vector, so that a lane taking its neighbour's operand or result shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "common/packed.h"
#include "int_rules/limits.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"

namespace ve::test {

// Takes operands one lane at a time and runs the lane form on each full vector, every lane against rule. A
// last partial vector is filled up with its first lane's operands.
template <class T, class Lanes, class Rule>
class LaneCheck {
 public:
  static constexpr size_t L = Packed<T>::Lanes;

  LaneCheck(const std::string& name, Lanes lanes, Rule rule) : mismatches_(name), lanes_(lanes), rule_(rule) {}
  LaneCheck(const LaneCheck&) = delete;
  ~LaneCheck() {
    while (filled_ != 0) (*this)(a_[0], b_[0]);
  }

  void operator()(T a, T b) {
    a_[filled_] = a;
    b_[filled_] = b;
    if (++filled_ < L) return;
    filled_ = 0;
    alignas(16) T out[L];
    lanes_(Packed<T>::Load(a_), Packed<T>::Load(b_)).Store(out);
    for (size_t i = 0; i < L; ++i) mismatches_.Expect(out[i], static_cast<T>(rule_(a_[i], b_[i])), a_[i], b_[i]);
  }

 private:
  FirstMismatches mismatches_;
  Lanes lanes_;
  Rule rule_;
  alignas(16) T a_[L];
  alignas(16) T b_[L];
  size_t filled_ = 0;
};

template <class T, class Rule>
LaneCheck(const std::string&, Packed<T> (*)(Packed<T>, Packed<T>), Rule)
    -> LaneCheck<T, Packed<T> (*)(Packed<T>, Packed<T>), Rule>;

// A one-operand lane form over values, every lane against rule.
template <class T, class Lanes, class Rule>
void ExpectLanesFollowRule(const std::string& name, Lanes lanes, Rule rule, const std::vector<T>& values) {
  constexpr size_t L = Packed<T>::Lanes;
  FirstMismatches mismatches(name);
  for (size_t start = 0; start < values.size(); start += L) {
    alignas(16) T a[L], out[L];
    for (size_t i = 0; i < L; ++i) a[i] = values[start + i < values.size() ? start + i : start];
    lanes(Packed<T>::Load(a)).Store(out);
    for (size_t i = 0; i < L; ++i) mismatches.Expect(out[i], static_cast<T>(rule(a[i])), a[i]);
  }
}

// A table row's operands in every lane of a vector; the last lane of the result.
template <class T, auto lanes>
T InEveryLane(T a, T b) {
  alignas(16) T out[Packed<T>::Lanes];
  lanes(Packed<T>::Broadcast(a), Packed<T>::Broadcast(b)).Store(out);
  return out[Packed<T>::Lanes - 1];
}

template <class T, auto lanes>
T InEveryLane(T a) {
  alignas(16) T out[Packed<T>::Lanes];
  lanes(Packed<T>::Broadcast(a)).Store(out);
  return out[Packed<T>::Lanes - 1];
}

// Every value of an 8- or 16-bit type.
template <class T>
std::vector<T> EveryValue() {
  std::vector<T> values;
  for (long long x = IntegerLimits<T>::Min; x <= IntegerLimits<T>::Max; ++x) values.push_back(static_cast<T>(x));
  return values;
}

// Every pair of an 8-bit type, once each. Within a vector both operands change from lane to lane.
template <class T, class Visit>
void ForEveryPair(Visit&& visit) {
  for (unsigned i = 0; i < 65536; ++i) visit(static_cast<T>(i), static_cast<T>((i >> 8) + i));
}

// Where the rules change: the limits and their neighbours, 0, +-1, +-2, the middle of the range, the square
// roots of the limits (products), and the limits of the narrower types inside the wider ones.
template <class T>
std::vector<T> Edges() {
  using Limits = IntegerLimits<T>;
  constexpr int bits = 8 * sizeof(T);
  std::vector<long long> values = {Limits::Min, Limits::Min + 1LL, Limits::Min + 2LL, 0, 1, 2, 3,
                                   Limits::Max - 2LL, Limits::Max - 1LL, Limits::Max};
  const long long half = 1LL << (bits - 2);
  for (long long x : {half - 1, half, half + 1, 11LL, 12LL, 15LL, 16LL, 17LL, 127LL, 128LL, 181LL, 182LL, 255LL,
                      256LL, 257LL, 32767LL, 32768LL, 46340LL, 46341LL, 65535LL, 65536LL})
    values.push_back(x);
  if constexpr (std::is_signed_v<T>) {
    for (long long x : std::vector<long long>(values)) values.push_back(-x);
  } else {
    values.push_back(Limits::Max / 2);
    values.push_back(Limits::Max / 2 + 1);
  }
  std::vector<T> edges;
  for (long long x : values) {
    if (x >= Limits::Min && x <= Limits::Max && std::find(edges.begin(), edges.end(), static_cast<T>(x)) == edges.end())
      edges.push_back(static_cast<T>(x));
  }
  return edges;
}

// The edges, and count values drawn as IntegerArguments draws them.
template <class T>
std::vector<T> EdgesAndRandom(int count) {
  std::vector<T> values = Edges<T>();
  IntegerArguments arguments;
  for (int i = 0; i < count; ++i) values.push_back(arguments.Integer<T>());
  return values;
}

// Every value of a 16-bit type against each of others, on either side.
template <class T, class Visit>
void ForEveryValueAgainst(const std::vector<T>& others, Visit&& visit) {
  for (size_t j = 0; j < others.size(); ++j) {
    for (long long x = IntegerLimits<T>::Min; x <= IntegerLimits<T>::Max; ++x) {
      const T other = others[(j + static_cast<size_t>(x)) % others.size()];  // another partner in the next lane
      visit(static_cast<T>(x), other);
      visit(other, static_cast<T>(x));
    }
  }
}

// Every pair of the values, and count random pairs.
template <class T, class Visit>
void ForCrossedAndRandom(const std::vector<T>& values, int count, Visit&& visit) {
  for (T x : values) {
    for (T y : values) visit(x, y);
  }
  IntegerArguments arguments;
  for (int i = 0; i < count; ++i) visit(arguments.Integer<T>(), arguments.Integer<T>());
}

// The pairs on which the two-operand lane forms are checked: for 8 bits every pair; for 16 bits every value
// against the edges and 200 random values; for 32 bits the edges crossed and 20000 random pairs.
template <class T, class Visit>
void ForLanePairs(Visit&& visit) {
  if constexpr (sizeof(T) == 1) {
    ForEveryPair<T>(visit);
  } else if constexpr (sizeof(T) == 2) {
    ForEveryValueAgainst(EdgesAndRandom<T>(200), visit);
  } else {
    ForCrossedAndRandom(Edges<T>(), 20000, visit);
  }
}

// The values on which the one-operand lane forms are checked: every one for 8 and 16 bits; for 32 bits the
// edges and 20000 random values.
template <class T>
std::vector<T> LaneValues() {
  if constexpr (sizeof(T) <= 2) {
    return EveryValue<T>();
  } else {
    return EdgesAndRandom<T>(20000);
  }
}

using NarrowLaneTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t>;

template <class T>
std::string LanesName(const char* family) {
  return std::string(family) + "<" + IntegerTypeNames::GetName<T>(0) + ">";
}

}  // namespace ve::test

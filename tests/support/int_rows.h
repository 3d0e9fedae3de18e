// Tables for the integer rules: each row is the operands of one call, the result it must give and what the
// row catches. Integers print in decimal and hex at their width, doubles with their bits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

#include "common/bits.h"
#include "support/rows.h"

namespace ve::test {

// The 64-bit limits, and the largest double below one half, which a rounding that adds 0.5 takes to 1.
constexpr long long int64_min = -0x7FFFFFFFFFFFFFFF - 1;
constexpr long long int64_max = 0x7FFFFFFFFFFFFFFF;
constexpr unsigned long long uint64_max = 0xFFFFFFFFFFFFFFFF;
constexpr double largest_below_half = 0.49999999999999994;  // 0x3FDFFFFFFFFFFFFF

// The element type of a row in a table that mixes the eight integer types.
enum class Type { I8, U8, I16, U16, I32, U32, I64, U64 };

// Calls f.template operator()<T>() for the type that type names.
template <class F>
void WithType(Type type, F f) {
  switch (type) {
    case Type::I8: return f.template operator()<int8_t>();
    case Type::U8: return f.template operator()<uint8_t>();
    case Type::I16: return f.template operator()<int16_t>();
    case Type::U16: return f.template operator()<uint16_t>();
    case Type::I32: return f.template operator()<int32_t>();
    case Type::U32: return f.template operator()<uint32_t>();
    case Type::I64: return f.template operator()<long long>();
    case Type::U64: return f.template operator()<unsigned long long>();
  }
}

template <class T>
std::string DescribeValue(T x) {
  if constexpr (std::is_floating_point_v<T>) {
    return Describe(x);
  } else if constexpr (std::is_same_v<T, bool>) {
    return x ? "true" : "false";
  } else {
    std::ostringstream text;
    using Printed = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
    text << static_cast<Printed>(x) << " (0x" << std::hex << std::uppercase << std::setfill('0')
         << std::setw(2 * sizeof(T))
         << static_cast<unsigned long long>(static_cast<std::make_unsigned_t<T>>(x)) << ")";
    return text.str();
  }
}

template <class... Operands>
std::string DescribeCall(const std::string& name, const std::tuple<Operands...>& operands) {
  std::string call = name + "(";
  std::apply([&call](const auto&... x) { ((call += DescribeValue(x) + ", "), ...); }, operands);
  if constexpr (sizeof...(Operands) > 0) call.resize(call.size() - 2);
  return call + ")";
}

// A result equals the one wanted bit for bit.
template <class T>
bool SameValue(T got, T want) {
  if constexpr (std::is_floating_point_v<T>) {
    return to_bits(got) == to_bits(want);
  } else {
    return got == want;
  }
}

template <class Result, class... Operands>
struct CallRow {
  std::tuple<Operands...> operands;
  Result want;
  const char* note = "";
};

template <class Result, class... Operands>
using CallRows = std::vector<CallRow<Result, Operands...>>;

// Calls function on the operands of every row. A failing row prints the call, what it gave and what it
// should.
template <class Result, class... Operands>
void ExpectCalls(const std::string& name, Result (*function)(Operands...),
                 const CallRows<Result, Operands...>& rows) {
  for (const auto& row : rows) {
    const Result got = std::apply(function, row.operands);
    EXPECT_TRUE(SameValue(got, row.want))
        << DescribeCall(name, row.operands) << " gives " << DescribeValue(got) << ", want "
        << DescribeValue(row.want) << (*row.note ? ": " : "") << row.note;
  }
}

// For loops over many arguments: reports the first few calls of one function whose result differs from the
// one wanted, and counts the rest.
class FirstMismatches {
 public:
  explicit FirstMismatches(std::string name) : name_(std::move(name)) {}
  ~FirstMismatches() { EXPECT_EQ(count_, 0) << "calls of " << name_ << " gave a wrong result"; }

  template <class T, class... Operands>
  void Expect(T got, T want, Operands... operands) {
    if (SameValue(got, want) || ++count_ > 8) return;
    ADD_FAILURE() << DescribeCall(name_, std::tuple(operands...)) << " gives " << DescribeValue(got)
                  << ", want " << DescribeValue(want);
  }

 private:
  std::string name_;
  int count_ = 0;
};

// The forms of a rule object as plain functions, for the tables.
template <class Rule, class T>
T OneOperand(T a) {
  return Rule{}(a);
}
template <class Rule, class T>
T SameType(T a, T b) {
  return Rule{}(a, b);
}
template <class Rule, class T>
T DoubleRight(T a, double b) {
  return Rule{}(a, b);
}
template <class Rule, class T>
T DoubleLeft(double a, T b) {
  return Rule{}(a, b);
}

// The eight integer element types, in the order the library lists them.
using IntegerTypes =
    testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, long long, unsigned long long>;

struct IntegerTypeNames {
  template <class T>
  static std::string GetName(int) {
    const std::string name = std::is_signed_v<T> ? "int" : "uint";
    return name + std::to_string(8 * sizeof(T));
  }
};

}  // namespace ve::test

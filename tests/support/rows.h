// Tests as tables: each row is the arguments of a call, the results it must give, and what the row catches.
// Rows are written in double and narrowed to the type under test, so one table serves float and double.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "common/bits.h"

namespace ve::test {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;
constexpr double library_nan = from_bits<double>(0xFFF8000000000000);
// Two quiet NaNs whose payloads survive narrowing to float.
constexpr double nan_a = from_bits<double>(0x7FFA000000000000);
constexpr double nan_b = from_bits<double>(0x7FFC000000000000);

// An expected result: these very bits, unless made by about(), any_nan or one_of().
struct Want {
  enum Kind { Exact, Close, AnyNaN, EitherBits };
  constexpr Want(double expected, Kind how = Exact) : value(expected), kind(how) {}
  constexpr Want(double expected, double alternative) : value(expected), kind(EitherBits), other(alternative) {}

  double value;
  Kind kind;
  double other = 0;
};

constexpr Want any_nan(library_nan, Want::AnyNaN);

// Within 4 ulps.
constexpr Want about(double value) { return {value, Want::Close}; }

// The bits of a or of b: where two NaNs meet in an addition or a product, the operand order that the compiler
// chose decides which one comes out.
constexpr Want one_of(double a, double b) { return {a, b}; }

struct Row {
  std::vector<double> arguments;
  std::vector<Want> results;
  const char* note = "";
};

using Rows = std::vector<Row>;

// The value and its bits.
template <class T>
std::string Describe(T x);

// How many steps apart two values are: 0 for two NaNs, more than any bound for one.
template <class T>
double UlpDistance(T a, T b);

template <class T>
testing::AssertionResult Matches(T got, Want want);

// Takes the arguments of a row and returns its results.
template <class T>
using RowFunction = std::function<std::vector<T>(const std::vector<double>&)>;

template <class T>
void ExpectRows(const std::string& name, const RowFunction<T>& function, const Rows& rows);

// Calls a kernel of any shape: values of T in, then a result returned or results written through pointers.
template <class T, class Kernel>
std::vector<T> CallKernel(Kernel kernel, const std::vector<double>& arguments) {
  const std::vector<T> x(arguments.begin(), arguments.end());
  T r[4] = {};
  if constexpr (std::is_invocable_v<Kernel, T>) {
    return {static_cast<T>(kernel(x.at(0)))};
  } else if constexpr (std::is_invocable_v<Kernel, T, T>) {
    return {static_cast<T>(kernel(x.at(0), x.at(1)))};
  } else if constexpr (std::is_invocable_v<Kernel, T, T, T, T>) {
    return {static_cast<T>(kernel(x.at(0), x.at(1), x.at(2), x.at(3)))};
  } else if constexpr (std::is_invocable_v<Kernel, T, int*>) {
    int exponent = -1;
    return {kernel(x.at(0), &exponent), static_cast<T>(exponent)};
  } else if constexpr (std::is_invocable_v<Kernel, T, T*, T*>) {
    kernel(x.at(0), r, r + 1);
  } else if constexpr (std::is_invocable_v<Kernel, T, T, T*, T*>) {
    kernel(x.at(0), x.at(1), r, r + 1);
  } else if constexpr (std::is_invocable_v<Kernel, T, T, T, T, T*, T*>) {
    kernel(x.at(0), x.at(1), x.at(2), x.at(3), r, r + 1);
  } else if constexpr (std::is_invocable_v<Kernel, T, T, T*, T*, T*, T*>) {
    kernel(x.at(0), x.at(1), r, r + 1, r + 2, r + 3);
    return {r, r + 4};
  } else if constexpr (std::is_invocable_v<Kernel, T*, T*, T, T>) {  // the C API puts its pointers first
    kernel(r, r + 1, x.at(0), x.at(1));
  } else if constexpr (std::is_invocable_v<Kernel, T*, T*, T, T, T, T>) {
    kernel(r, r + 1, x.at(0), x.at(1), x.at(2), x.at(3));
  } else {
    kernel(r, r + 1, r + 2, r + 3, x.at(0), x.at(1));
    return {r, r + 4};
  }
  return {r, r + 2};
}

template <class T, class Kernel>
RowFunction<T> AsRowFunction(Kernel kernel) {
  return [kernel](const std::vector<double>& arguments) { return CallKernel<T>(kernel, arguments); };
}

// The float and the double instance of a kernel.
struct KernelPair {
  template <class ForFloat, class ForDouble>
  KernelPair(const char* kernelName, ForFloat floatKernel, ForDouble doubleKernel)
      : name(kernelName),
        forFloat(AsRowFunction<float>(floatKernel)),
        forDouble(AsRowFunction<double>(doubleKernel)) {}

  std::string name;
  RowFunction<float> forFloat;
  RowFunction<double> forDouble;
};

#define KERNEL(Name) ve::test::KernelPair(#Name, &Name<float>, &Name<double>)

inline void ExpectFloat(const KernelPair& kernel, const Rows& rows) {
  ExpectRows(kernel.name + "<float>", kernel.forFloat, rows);
}

inline void ExpectDouble(const KernelPair& kernel, const Rows& rows) {
  ExpectRows(kernel.name + "<double>", kernel.forDouble, rows);
}

inline void ExpectBoth(const KernelPair& kernel, const Rows& rows) {
  ExpectFloat(kernel, rows);
  ExpectDouble(kernel, rows);
}

}  // namespace ve::test

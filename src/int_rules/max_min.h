// Max and Min of two integer elements, or of an integer and a double.
//
// With a double the two values are compared exactly, and a double that wins is converted with RoundToInt; a
// NaN wins no comparison. The rules on who wins differ by operand order only on a tie, where both give the
// integer's value.
#pragma once

#include <algorithm>

#include "int_rules/conversions.h"
#include "scalar/rounding.h"

namespace ve {

// The order of a double against an integer; a NaN is unordered. (Not std::partial_ordering: its constants
// are data of the standard library that an unoptimised build would export from the library.)
enum class OrderAgainstInteger { Less, Equal, Greater, Unordered };

// How d compares with i, exactly. Every 8- to 32-bit i is a double; a 64-bit i is compared with the whole
// part of d, and then the fraction of d decides a tie.
template <IntegerElement T>
inline OrderAgainstInteger CompareWithInteger(double d, T i) {
  if constexpr (!is_64_bit<T>) {
    const auto x = static_cast<double>(i);
    if (d < x) return OrderAgainstInteger::Less;
    if (d > x) return OrderAgainstInteger::Greater;
    return d == x ? OrderAgainstInteger::Equal : OrderAgainstInteger::Unordered;
  } else {
    if (IsNaNValue(d)) return OrderAgainstInteger::Unordered;
    if (d < IntegerLimits<T>::LowerBound) return OrderAgainstInteger::Less;
    if (d >= IntegerLimits<T>::UpperBound) return OrderAgainstInteger::Greater;
    const double whole = FloorKernel(d);
    T w;
    if constexpr (std::is_signed_v<T>) {
      w = WholeToInt64(whole);
    } else {
      w = TruncateToUint64(whole);
    }
    if (w != i) return w < i ? OrderAgainstInteger::Less : OrderAgainstInteger::Greater;
    return d == whole ? OrderAgainstInteger::Equal : OrderAgainstInteger::Greater;
  }
}

struct IntMaxFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return std::max(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    return CompareWithInteger(b, a) == OrderAgainstInteger::Greater ? RoundToInt<T>(b) : a;
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    const OrderAgainstInteger order = CompareWithInteger(a, b);
    return order == OrderAgainstInteger::Greater || order == OrderAgainstInteger::Equal ? RoundToInt<T>(a)
                                                                                        : b;
  }
};

struct IntMinFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return std::min(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    return CompareWithInteger(b, a) == OrderAgainstInteger::Less ? RoundToInt<T>(b) : a;
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    const OrderAgainstInteger order = CompareWithInteger(a, b);
    return order == OrderAgainstInteger::Less || order == OrderAgainstInteger::Equal ? RoundToInt<T>(a) : b;
  }
};

}  // namespace ve

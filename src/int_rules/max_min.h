// Max and Min of two integer elements, or of an integer and a double.
//
// With a double the two values are compared exactly, and a double that wins is converted with RoundToInt; a
// NaN wins no comparison. The rules on who wins differ by operand order only on a tie, where both give the
// integer's value.
#pragma once

#include <algorithm>
#include <compare>

#include "int_rules/conversions.h"
#include "scalar/rounding.h"

namespace ve {

// How d compares with i, exactly; unordered for a NaN. Every 8- to 32-bit i is a double; a 64-bit i is
// compared with the whole part of d, and then the fraction of d decides a tie.
template <IntegerElement T>
inline std::partial_ordering CompareWithInteger(double d, T i) {
  if constexpr (!is_64_bit<T>) {
    return d <=> static_cast<double>(i);
  } else {
    if (IsNaNValue(d)) return std::partial_ordering::unordered;
    if (d < IntegerLimits<T>::LowerBound) return std::partial_ordering::less;
    if (d >= IntegerLimits<T>::UpperBound) return std::partial_ordering::greater;
    const double whole = FloorKernel(d);
    T w;
    if constexpr (std::is_signed_v<T>) {
      w = WholeToInt64(whole);
    } else {
      w = TruncateToUint64(whole);
    }
    if (w != i) return w < i ? std::partial_ordering::less : std::partial_ordering::greater;
    return d == whole ? std::partial_ordering::equivalent : std::partial_ordering::greater;
  }
}

struct IntMaxFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return std::max(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    return CompareWithInteger(b, a) > 0 ? RoundToInt<T>(b) : a;
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    return CompareWithInteger(a, b) >= 0 ? RoundToInt<T>(a) : b;
  }
};

struct IntMinFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return std::min(a, b);
  }
  template <IntegerElement T>
  T operator()(T a, double b) const {
    return CompareWithInteger(b, a) < 0 ? RoundToInt<T>(b) : a;
  }
  template <IntegerElement T>
  T operator()(double a, T b) const {
    return CompareWithInteger(a, b) <= 0 ? RoundToInt<T>(a) : b;
  }
};

}  // namespace ve

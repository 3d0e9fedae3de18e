// Abs, Sign and unary minus of one integer element, saturating: the negation of MIN is MAX, and an unsigned
// negation stops at 0.
#pragma once

#include "int_rules/limits.h"

namespace ve {

struct IntAbsFtor {
  template <IntegerElement T>
  T operator()(T a) const {
    if constexpr (std::is_signed_v<T>) {
      if (a < 0) return a == IntegerLimits<T>::Min ? IntegerLimits<T>::Max : static_cast<T>(-a);
    }
    return a;
  }
};

// -1, 0 or 1.
struct IntSignFtor {
  template <IntegerElement T>
  T operator()(T a) const {
    if constexpr (std::is_signed_v<T>) {
      if (a < 0) return -1;
    }
    return a == 0 ? 0 : 1;
  }
};

struct IntUminusFtor {
  template <IntegerElement T>
  T operator()(T a) const {
    if constexpr (std::is_signed_v<T>) {
      return a == IntegerLimits<T>::Min ? IntegerLimits<T>::Max : static_cast<T>(-a);
    } else {
      return 0;
    }
  }
};

}  // namespace ve

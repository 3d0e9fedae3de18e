// The bitwise operations on integer elements of one type, and on 128-bit vectors of any lanes, whose bits
// they combine alike.
#pragma once

#include <emmintrin.h>

#include "int_rules/limits.h"

namespace ve {

struct IntBitandFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return static_cast<T>(a & b);
  }
  __m128i operator()(__m128i a, __m128i b) const { return _mm_and_si128(a, b); }
};

struct IntBitorFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return static_cast<T>(a | b);
  }
  __m128i operator()(__m128i a, __m128i b) const { return _mm_or_si128(a, b); }
};

struct IntBitxorFtor {
  template <IntegerElement T>
  T operator()(T a, T b) const {
    return static_cast<T>(a ^ b);
  }
  __m128i operator()(__m128i a, __m128i b) const { return _mm_xor_si128(a, b); }
};

// Every bit inverted, at the width of T.
struct IntBitcmpFtor {
  template <IntegerElement T>
  T operator()(T a) const {
    return static_cast<T>(~a);
  }
  __m128i operator()(__m128i a) const { return _mm_xor_si128(a, _mm_set1_epi32(-1)); }
};

}  // namespace ve

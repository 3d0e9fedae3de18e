// The C functions on integers. None overflows or traps.
#include <algorithm>
#include <limits>
#include <utility>

#include "vecore/scalar.h"

namespace {

// Integer arithmetic with a defined result for every input: Mod builds on Rem and Sign, and the
// macro below exports the helpers for six integer types.
template <class T>
T Abs(T x) {
  if (!std::cmp_less(x, 0)) return x;
  // Negating an int8_t -128 gives 128, which does not fit, so the result saturates to 127.
  return x == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : static_cast<T>(-x);
}

template <class T>
T Sign(T x) {
  return static_cast<T>((x > 0) - std::cmp_less(x, 0));
}

// cmp_equal compares true values, so the largest uint32_t is not mistaken for -1.
template <class T>
T Rem(T a, T b) {
  // The processor traps on MIN % -1 as it does on a zero divisor.
  return b == 0 || std::cmp_equal(b, -1) ? 0 : static_cast<T>(a % b);
}

template <class T>
T Mod(T a, T b) {
  if (b == 0) return a;
  const T r = Rem(a, b);
  // The result takes the divisor's sign: for -7 and 3, r is -1 and becomes 2.
  return r != 0 && Sign(r) != Sign(b) ? static_cast<T>(r + b) : r;
}

}  // namespace

#define VE_DEFINE_INTEGER_API(suffix, T)                         \
  T veIntScalarAbs_##suffix(T x) { return Abs(x); }              \
  T veIntScalarMax_##suffix(T a, T b) { return std::max(a, b); } \
  T veIntScalarMin_##suffix(T a, T b) { return std::min(a, b); } \
  T veIntScalarMod_##suffix(T a, T b) { return Mod(a, b); }      \
  T veIntScalarRem_##suffix(T a, T b) { return Rem(a, b); }      \
  T veIntScalarSign_##suffix(T x) { return Sign(x); }

VE_DEFINE_INTEGER_API(sint8, int8_t)
VE_DEFINE_INTEGER_API(uint8, uint8_t)
VE_DEFINE_INTEGER_API(sint16, int16_t)
VE_DEFINE_INTEGER_API(uint16, uint16_t)
VE_DEFINE_INTEGER_API(sint32, int32_t)
VE_DEFINE_INTEGER_API(uint32, uint32_t)

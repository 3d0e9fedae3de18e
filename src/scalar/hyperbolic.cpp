// Method: the defining quotients of e^|x|, written in terms of expm1 where they would cancel. From |x| = 22
// on e^-|x| is negligible, and where e^|x| itself would overflow it is formed as the square of e^(|x| / 2).
//
// Largest float errors over every float: sinh and cosh 2.5 ulps, tanh 2.2 ulps.
#include "scalar/hyperbolic.h"

#include "scalar/exp.h"

namespace ve {
namespace {

// From |x| = 22 on, e^-|x| is below the last place of e^|x|.
template <class T>
constexpr int32_t exp_dominates_word = word_of<T>(22);

// e^a / 2 for a finite a >= 22.
template <class T>
inline T HalfExp(T a) {
  constexpr T overflow_threshold = constant<T>(0x42B2D4FC, 0x408633CE8FB9F87D);  // 89.415985, 710.47586
  if (high_word(a) < exp_overflow_word<T>) return T{0.5} * ExpKernel(a);
  if (a > overflow_threshold) return ScalarTraits<T>::Infinity;
  const T root = ExpKernel(T{0.5} * a);
  return (T{0.5} * root) * root;
}

}  // namespace

template <class T>
VE_KERNEL T SinhKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= infinity_word<T>) return x;
  if (hx >= exp_dominates_word<T>) return CopySign(HalfExp(ClearSign(x)), x);
  if (hx < negligible_square_word<T>) return x;
  const T t = Expm1Kernel(ClearSign(x));
  const T h = CopySign<T>(0.5, x);
  return hx < one_word<T> ? h * (2 * t - t * t / (t + 1)) : h * (t + t / (t + 1));
}

template <class T>
VE_KERNEL T CoshKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= infinity_word<T>) return x * x;
  const T a = ClearSign(x);
  if (hx >= exp_dominates_word<T>) return HalfExp(a);
  if (hx >= by_type<T>(0x3EB17217, 0x3FD62E43)) {  // |x| >= ln2 / 2
    const T e = ExpKernel(a);
    return T{0.5} * e + T{0.5} / e;
  }
  const T t = Expm1Kernel(a);
  const T w = 1 + t;
  if (hx < by_type<T>(0x0DA24260, 0x3C800000)) return w;  // |x| < 1e-30, 2^-55
  return 1 + t * t / (w + w);
}

template <class T>
VE_KERNEL T TanhKernel(T x) {
  const int32_t hx = magnitude_word(x);
  if (hx >= exp_dominates_word<T>) return IsNaNValue(x) ? x + x : CopySign<T>(1, x);
  // |x| below about 2^-55: the float word is 2.7756e-17, 2^-55 to five figures, rounded to float.
  if (hx < by_type<T>(0x24000080, 0x3C800000)) return x * (1 + x);
  if (hx >= one_word<T>) return CopySign(1 - 2 / (Expm1Kernel(2 * ClearSign(x)) + 2), x);
  const T t = Expm1Kernel(-2 * ClearSign(x));
  return CopySign(t / (t + 2), x);
}

VE_INSTANTIATE_KERNEL(SinhKernel);
VE_INSTANTIATE_KERNEL(CoshKernel);
VE_INSTANTIATE_KERNEL(TanhKernel);

}  // namespace ve

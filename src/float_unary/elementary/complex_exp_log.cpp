// Method: log10 and log2 follow the natural logarithm: the real kernel of the length, halved where the length
// overflows and scaled up exactly where it is subnormal, and the angle divided by ln 10 or ln 2.
// log(1 + z) is the logarithm of 1 + z. Above re = -1/2, where 1 + re would drop bits of re, its real part is
// log1p(re^2 + 2 re + im^2) / 2 instead; nearer to -1 that sum cancels, and 1 + re is exact.
// e^z - 1 near 0 takes its real part from w * z / log(1 + w), w = e^z - 1 as first computed, which removes
// the cancellation of Re e^z - 1.
//
// Error, each part in ulps of itself, a real part that cancels in ulps of a larger size: of 1 for log10 and
// log2 (near |z| = 1), of |result| up to 1 for log(1 + z) (near |1 + z| = 1), of |result| for e^z - 1:
//                  real part          imaginary part
//                  double   float     double   float
//   log10          1.0      0.95      2.9      2.3
//   log2           2.1      1.9       2.1      1.9
//   log(1 + z)     2.8      2.7       2.1      1.9
//   e^z - 1        4.2      3.7       2.2      2.1     for |im| < 4
// Beyond |im| = pi/2 e^z - 1 is not refined: near im = 2 pi k, k not 0, its real part keeps the cancellation.
#include "float_unary/elementary/complex_exp_log.h"

#include "float_unary/elementary/log2.h"
#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_elementary.h"
#include "scalar/exp.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/scaling.h"

namespace ve {
namespace {

template <class T>
constexpr T ln10 = constant<T>(0x40135D8E, 0x40026BB1BBB55516);  // 2.3025851, 2.302585092994046
template <class T>
constexpr T log10_of_2 = constant<T>(0x3E9A209A, 0x3FD34413509F79FE);  // 0.30103, 0.30102999566398114
// pi / ln 10 and pi / ln 2, each the quotient of the two constants rounded once.
template <class T>
constexpr T pi_over_ln10 = constant<T>(0x3FAEA3E3, 0x3FF5D47C4CB2FBA0);  // 1.3643764, 1.3643763538418412
template <class T>
constexpr T pi_over_ln2 = constant<T>(0x40910918, 0x40122123045B5DEC);  // 4.53236, 4.532360141827194
template <class T>
constexpr T half_pi = constant<T>(0x3FC90FDB, 0x3FF921FB54442D18);  // pi * 0.5
// log10 of the scale that takes subnormal parts into the normal range, 2^25 and 2^54.
template <class T>
constexpr T log10_of_subnormal_scale = constant<T>(0x40F0D2F1, 0x403041704C068EEF);  // 7.52575, 16.25562
// Beyond this length the terms in re vanish beside im^2, so that 1 + re does no harm; im^2 stays far from
// overflow.
template <class T>
constexpr T log1p_magnitude_bound = constant<T>(0x4B000000, 0x4330000000000000);  // 2^23, 2^52
// Above this real part 1 + z is at least 0.5 long, and re^2 + 2 re + im^2 does not cancel to nearly -1.
template <class T>
constexpr T log1p_lowest_re = -0.5;

template <class T>
struct Base10 {
  static T Log(T x) { return Log10Kernel(x); }
  static constexpr T log_of_2 = log10_of_2<T>;
  static constexpr T log_of_subnormal_scale = log10_of_subnormal_scale<T>;
  static constexpr T ln_base = ln10<T>;
  static constexpr T pi_over_ln_base = pi_over_ln10<T>;
};

template <class T>
struct Base2 {
  static T Log(T x) { return Log2Kernel(x); }
  static constexpr T log_of_2 = 1;
  static constexpr T log_of_subnormal_scale = subnormal_shift<T>;
  static constexpr T ln_base = ScalarTraits<T>::Ln2;
  static constexpr T pi_over_ln_base = pi_over_ln2<T>;
};

// log_b |z| + i arg z / ln b.
template <class Base, class T>
inline void ComplexLogToBase(T re, T im, T* outRe, T* outIm) {
  if (im == 0) {
    return StoreComplex(outRe, outIm, Base::Log(Fabs(re)), re < 0 ? CopySign(Base::pi_over_ln_base, im) : 0);
  }
  const T h = HypotKernel(re, im);
  if (IsInfValue(h)) {
    *outRe = Base::Log(HypotKernel(re * T{0.5}, im * T{0.5})) + Base::log_of_2;
  } else if (h < ScalarTraits<T>::MinNormal) {
    // A subnormal length has few bits of its own; the scaling of the parts is exact.
    constexpr T scale = power_of_two<T>(subnormal_shift<T>);
    *outRe = Base::Log(HypotKernel(re * scale, im * scale)) - Base::log_of_subnormal_scale;
  } else {
    *outRe = Base::Log(h);
  }
  *outIm = Atan2Kernel(im, re) / Base::ln_base;
}

}  // namespace

template <class T>
VE_KERNEL void ComplexLog10Kernel(T re, T im, T* outRe, T* outIm) {
  ComplexLogToBase<Base10<T>>(re, im, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexLog2Kernel(T re, T im, T* outRe, T* outIm) {
  ComplexLogToBase<Base2<T>>(re, im, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexLog1pKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0 && re >= -1) return StoreComplex(outRe, outIm, Log1pKernel(re), 0);
  ComplexLogKernel(re + 1, im, outRe, outIm);
  // |1 + z|^2 - 1 without forming 1 + re. Near -1 the sum cancels, and 1 + re is exact there anyway.
  if (re > log1p_lowest_re<T> && re <= 1 && HypotKernel(re, im) <= log1p_magnitude_bound<T>) {
    *outRe = T{0.5} * Log1pKernel((re * re + re * 2) + im * im);
  }
}

template <class T>
VE_KERNEL void ComplexExpm1Kernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, Expm1Kernel(re), 0);
  ComplexExpKernel(re, im, outRe, outIm);
  *outRe -= 1;
  const T wRe = *outRe;
  const T wIm = *outIm;
  if (!(ClearSign(wRe) < T{0.5} && ClearSign(im) <= half_pi<T>)) return;
  // e^z - 1 = w * z / log(1 + w) for the w computed: its error cancels in the quotient. The imaginary part
  // has no cancellation to remove.
  T logRe, logIm, quotientRe, quotientIm, productIm;
  ComplexLog1pKernel(wRe, wIm, &logRe, &logIm);
  ComplexDivide(re, im, logRe, logIm, &quotientRe, &quotientIm);
  ComplexTimes(wRe, wIm, quotientRe, quotientIm, outRe, &productIm);
}

VE_INSTANTIATE_KERNEL(ComplexLog10Kernel);
VE_INSTANTIATE_KERNEL(ComplexLog2Kernel);
VE_INSTANTIATE_KERNEL(ComplexLog1pKernel);
VE_INSTANTIATE_KERNEL(ComplexExpm1Kernel);

}  // namespace ve

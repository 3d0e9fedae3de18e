// Acot, Acoth, Acsc, Acsch, Asec and Asech: values at the special inputs, where the real forms stop, and the
// complex kernels' reciprocal.
#include <cmath>
#include <limits>
#include <vector>

#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/one_element.h"
#include "scalar/circular.h"
#include "scalar/complex_inverse.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Checks six functions that are an inverse function taken at the reciprocal of their argument.
// Tables run one element through a form: a form with only a real output reports the result and the
// count left, so a row can tell a stop from a value, while a complex output reports its two parts.
// The domain edges are checked by comparing that count with a predicate on x, the complex kernels
// by calling the plain inverse kernel at a reciprocal worked out by hand, and arguments too small
// to invert by tabulated values.
constexpr double stops = untouched;  // the output keeps its contents; the count left is 1
// The constants are named after the reciprocal of the input they serve: at 0.5 the reciprocal is
// 2, so acsch 0.5 is asinh_2, asech 0.5 is acosh_2 and acot 0.5 is atan_2.
constexpr double asinh_1 = 0.881373587019543;
constexpr double asinh_2 = 1.4436354751788103;
constexpr double acosh_2 = 1.3169578969248166;
constexpr double atan_2 = 1.1071487177940904;

// The real forms at the special inputs: (result, count left).
TEST(InverseReciprocal, RealFormsAtSpecialValues) {
  // Acot jumps at zero, and the sign of the zero picks the side: 1/+0 = +Inf gives pi/2, 1/-0 =
  // -Inf gives -pi/2. No input stops it.
  ExpectBoth(REAL_FORM_ON_ONE(Acot), {
      {{0}, {pi / 2, 0}},
      {{-0.0}, {-pi / 2, 0}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {pi / 4, 0}},
      {{-1}, {-pi / 4, 0}},
      {{0.5}, {about(atan_2), 0}},
      {{nan_a}, {library_nan, 0}},
  });
  // atanh(1/x) is real only for |x| >= 1. At +-1 it has a pole, which is reported as an infinite
  // result with count 0, not as a stop.
  ExpectBoth(REAL_FORM_ON_ONE(Acoth), {
      {{0}, {stops, 1}},
      {{-0.0}, {stops, 1}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {inf, 0}},
      {{-1}, {-inf, 0}},
      {{0.5}, {stops, 1}},
      {{nan_a}, {library_nan, 0}, "a NaN does not stop it"},
  });
  // asin(1/x) needs |x| >= 1 as well, but its ends are finite. At the infinities the reciprocal is
  // a zero whose sign the result keeps.
  ExpectBoth(REAL_FORM_ON_ONE(Acsc), {
      {{0}, {stops, 1}},
      {{-0.0}, {stops, 1}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {pi / 2, 0}},
      {{-1}, {-pi / 2, 0}},
      {{0.5}, {stops, 1}},
      {{nan_a}, {library_nan, 0}},
  });
  // asinh takes any real number, so even the zeros are no stop here: their reciprocals are
  // infinities, and the result is the infinity of the same sign.
  ExpectBoth(REAL_FORM_ON_ONE(Acsch), {
      {{0}, {inf, 0}},
      {{-0.0}, {-inf, 0}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{1}, {about(asinh_1), 0}},
      {{-1}, {about(-asinh_1), 0}},
      {{0.5}, {about(asinh_2), 0}},
      {{nan_a}, {any_nan, 0}},
  });
  // Both infinities give pi/2, since the reciprocal is a zero and acos is the same at either zero.
  ExpectBoth(REAL_FORM_ON_ONE(Asec), {
      {{0}, {stops, 1}},
      {{-0.0}, {stops, 1}},
      {{inf}, {pi / 2, 0}},
      {{-inf}, {pi / 2, 0}},
      {{1}, {0, 0}},
      {{-1}, {pi, 0}},
      {{0.5}, {stops, 1}},
      {{nan_a}, {library_nan, 0}},
  });
  // acosh(1/x) is real when 1/x >= 1, which leaves 0 <= x <= 1. An infinite x therefore stops: its
  // reciprocal is a zero, below 1.
  ExpectBoth(REAL_FORM_ON_ONE(Asech), {
      {{0}, {inf, 0}},
      {{-0.0}, {inf, 0}, "as +0: 1/-0 = -Inf would give acosh a NaN, reported as a result"},
      {{inf}, {stops, 1}},
      {{-inf}, {stops, 1}},
      {{1}, {0, 0}},
      {{-1}, {stops, 1}},
      {{0.5}, {about(acosh_2), 0}},
      {{nan_a}, {any_nan, 0}},
  });
}

// The edges of the domains, in T: +-1 and the next values beyond them, the zeros, the infinities and NaN.
// Rows give (x, stops?).
template <class T>
Rows DomainEdges(bool (*stopsAt)(T)) {
  // These are computed in T because the float and double neighbours of 1 differ. The smallest
  // subnormals sit next to zero, where a test on the sign of x must already tell -tiny from -0.
  const T below_one = std::nextafter(T{1}, T{0});
  const T above_one = std::nextafter(T{1}, T{2});
  const T tiny = std::numeric_limits<T>::denorm_min();
  Rows rows;
  for (T x : {T{1}, T{-1}, below_one, -below_one, above_one, -above_one, T{0}, T{-0.0}, tiny, -tiny,
              std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
              std::numeric_limits<T>::quiet_NaN()}) {
    // With one element, the count left is 1 after a stop and 0 otherwise, so the predicate's
    // answer is itself the expected count.
    rows.push_back({{x}, {stopsAt(x) ? 1.0 : 0.0}});
  }
  return rows;
}

// The count left alone, from the real form and from the split form with null outIm and inIm.
template <class T>
void ExpectStops(const KernelPair& real, const KernelPair& split, bool (*stopsAt)(T)) {
  const auto countOf = [](const KernelPair& form) -> RowFunction<T> {
    // The closure holds a reference, so the KernelPair must outlive it. Here both pairs are
    // parameters of ExpectStops and live until its ExpectRows calls return.
    return [&form](const std::vector<double>& x) {
      if constexpr (is_float<T>) {
        // Index 0 is the result and index 1 the count left; the result is dropped because its
        // value is checked in the tables above.
        return std::vector<T>{form.forFloat(x)[1]};
      } else {
        return std::vector<T>{form.forDouble(x)[1]};
      }
    };
  };
  ExpectRows<T>(real.name, countOf(real), DomainEdges(stopsAt));
  ExpectRows<T>(split.name + " with null outIm", countOf(split), DomainEdges(stopsAt));
}

// True where |1/x| > 1, including both zeros. The comparison is false at +-1 and for a NaN, so
// neither is expected to stop.
template <class T>
bool MagnitudeBelowOne(T x) {
  return std::abs(x) < 1;
}
// -0 < 0 is false, so -0 counts as inside the interval, as +0 does. A NaN fails both comparisons
// and is not expected to stop either.
template <class T>
bool OutsideZeroToOne(T x) {
  return x < 0 || x > 1;
}

// Acot and Acsch are absent because their real forms give a value at every input in the tables
// above. The split forms are held to the same predicates: without an outIm they have no place for
// a complex value and must stop like the real ones.
TEST(InverseReciprocal, StopsWhereXHasNoRealValue) {
  ExpectStops<float>(REAL_FORM_ON_ONE(Acoth), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Acoth), MagnitudeBelowOne<float>);
  ExpectStops<double>(REAL_FORM_ON_ONE(Acoth), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Acoth), MagnitudeBelowOne<double>);
  ExpectStops<float>(REAL_FORM_ON_ONE(Acsc), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Acsc), MagnitudeBelowOne<float>);
  ExpectStops<double>(REAL_FORM_ON_ONE(Acsc), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Acsc), MagnitudeBelowOne<double>);
  ExpectStops<float>(REAL_FORM_ON_ONE(Asec), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Asec), MagnitudeBelowOne<float>);
  ExpectStops<double>(REAL_FORM_ON_ONE(Asec), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Asec), MagnitudeBelowOne<double>);
  ExpectStops<float>(REAL_FORM_ON_ONE(Asech), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Asech), OutsideZeroToOne<float>);
  ExpectStops<double>(REAL_FORM_ON_ONE(Asech), NULL_OUT_IM_SPLIT_FORM_ON_ONE(Asech), OutsideZeroToOne<double>);
  // The one input where a test on 1/x would part from the test on x: -0, whose reciprocal is -Inf.
  ExpectBoth(NULL_OUT_IM_SPLIT_FORM_ON_ONE(Asech), {{{-0.0}, {inf, 0}, "the value of +0 here too"}});
}

TEST(InverseReciprocal, StopsAtTheFirstElementOutsideTheDomain) {
  float in[] = {2, 0.5F, 3};
  float out[] = {7, 7, 7};
  EXPECT_EQ(Acsc<float>(out, in, 1, 1, 3), 2u);
  // 1/2 is exact in float, so the result must equal the kernel at 0.5F with no tolerance. The
  // input 3 is inside the domain but lies after the stop and is not reached.
  EXPECT_EQ(out[0], AsinKernel(0.5F));
  EXPECT_EQ(out[1], 7);
  EXPECT_EQ(out[2], 7);
  double x[] = {-0.0, 0.25, 2};
  double y[] = {7, 7, 7};
  // With a count of 2 the run ends before the 2 at index 2 and nothing is left. With a count of 3
  // that element stops it, leaving 1 and y[2] unwritten.
  EXPECT_EQ(Asech<double>(y, x, 1, 1, 2), 0u);
  EXPECT_EQ(y[0], inf);
  EXPECT_EQ(Asech<double>(y, x, 1, 1, 3), 1u) << "2 is above 1";
  EXPECT_EQ(y[2], 7);
  double re[] = {0.5, 1}, im[] = {7, 7};
  // Input and output are the same array. The stop must leave re[0] at 0.5, because the next call
  // reads it again as its input.
  EXPECT_EQ(Asec<double>(re, nullptr, re, nullptr, 1, 1, 2), 2u) << "0.5 stops it at once";
  EXPECT_EQ(re[0], 0.5);
  // Now there is an outIm, so 0.5 does not stop the run: it takes the complex value at its
  // reciprocal, 2 + 0i.
  EXPECT_EQ(Asec<double>(re, im, re, nullptr, 1, 1, 2), 0u);
  double want[2];
  ComplexAcosKernel(2.0, 0.0, &want[0], &want[1]);
  EXPECT_TRUE(Matches(re[0], want[0]) && Matches(im[0], want[1])) << "acos(2 + 0i)";
}

// Each complex kernel is the inverse kernel at the reciprocal w: rows of z with the w they take.
template <class T, class Inverse>
void ExpectAtReciprocal(const KernelPair& kernel, Inverse inverse) {
  // w is conj(z) / |z|^2 worked out by hand: for (2, -2) that is (2 + 2i) / 8 = (0.25, 0.25), and
  // for (-0.25, 0.25) it is (-0.25 - 0.25i) / 0.125 = (-2, -2). The signs of the zeros are part of
  // the expectation, since on a branch cut they choose the side.
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> zAndW = {
      {{-0.0, 3}, {0, -1.0 / 3}},   // the real part of w is +0 although re is -0
      {{inf, -inf}, {0, 0}},        // equal infinities give zeros, not NaNs
      {{2, 0}, {0.5, 0}},           // a zero imaginary part gives a real w
      {{0, 2}, {0, -0.5}},
      {{2, -2}, {0.25, 0.25}},
      {{-0.25, 0.25}, {-2, -2}},    // parts of equal size
  };
  Rows rows;
  for (const auto& [z, w] : zAndW) {
    T re, im;
    // The expected parts are computed in T by the inverse kernel itself, so this compares the
    // reciprocal step and not the accuracy of the inverse function.
    inverse(static_cast<T>(w[0]), static_cast<T>(w[1]), &re, &im);
    rows.push_back({z, {re, im}});
  }
  if constexpr (is_float<T>) {
    ExpectRows<T>(kernel.name + "<float>", kernel.forFloat, rows);
  } else {
    ExpectRows<T>(kernel.name + "<double>", kernel.forDouble, rows);
  }
}

template <class T>
void ExpectEveryKernelAtReciprocal() {
  ExpectAtReciprocal<T>(KERNEL(ComplexAcotKernel), &ComplexAtanKernel<T>);
  ExpectAtReciprocal<T>(KERNEL(ComplexAcothKernel), &ComplexAtanhKernel<T>);
  ExpectAtReciprocal<T>(KERNEL(ComplexAcscKernel), &ComplexAsinKernel<T>);
  ExpectAtReciprocal<T>(KERNEL(ComplexAcschKernel), &ComplexAsinhKernel<T>);
  ExpectAtReciprocal<T>(KERNEL(ComplexAsecKernel), &ComplexAcosKernel<T>);
  ExpectAtReciprocal<T>(KERNEL(ComplexAsechKernel), &ComplexAcoshKernel<T>);
}

TEST(InverseReciprocal, ComplexKernelsTakeTheReciprocal) {
  ExpectEveryKernelAtReciprocal<float>();
  ExpectEveryKernelAtReciprocal<double>();
}

TEST(InverseReciprocal, ComplexKernelsAtSpecialValues) {
  // On the imaginary axis the sign of the real zero decides the sign of pi/2, while a zero
  // imaginary part comes out as +0 whatever its sign was.
  ExpectBoth(KERNEL(ComplexAcotKernel), {
      {{0, 0}, {pi / 2, 0}},
      {{-0.0, 0}, {-pi / 2, 0}},
      {{-0.0, -0.0}, {-pi / 2, 0}, "the imaginary part is +0 for either zero"},
      {{0, 2}, {0, about(-0.5493061443340549)}, "w = (+0, -0.5): (+0, -atanh 0.5)"},
      {{inf, -inf}, {0, 0}},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  ExpectBoth(KERNEL(ComplexAcschKernel), {
      {{0, 0}, {inf, 0}},
      {{-0.0, -0.0}, {-inf, 0}},
      {{2, -0.0}, {about(0.48121182505960347), 0}, "asinh 0.5"},
  });
  ExpectBoth(KERNEL(ComplexAsechKernel), {
      {{-0.0, 0}, {inf, pi}, "the complex acosh of 1/-0 = -Inf, unlike the real form"},
      {{0, 0}, {inf, 0}},
      {{1, 0}, {0, 0}},
  });
  // The second expected number is now the imaginary part, not the count left. The input 2, which
  // stops the real form, has a value here.
  ExpectBoth(NULL_IN_IM_SPLIT_FORM_ON_ONE(Asech), {
      {{-0.0}, {inf, pi}, "a complex output gets the complex value"},
      {{2}, {0, about(pi / 3)}, "acosh 0.5 = i pi/3"},
  });
  // A real z goes through its real reciprocal: -2 gives atan(-0.5), about -0.46365.
  ExpectBoth(SPLIT_FORM_ON_ONE(Acot), {
      {{0, -0.0}, {pi / 2, 0}},
      {{-2, 0}, {about(-0.4636476090008061), 0}},
  });
  ExpectBoth(SPLIT_FORM_ON_ONE(Acsch), {{{-0.0, 0}, {-inf, 0}}});
}

// Where 1 / z overflows, the functions that grow like ln(2 / |z|) go on along the curve they follow where it
// is finite, with the same signs. The values are MPFR's at 6000 bits; on a branch cut, that of the side the
// kernel takes.
TEST(InverseReciprocal, TinyArgumentsContinueTheCurve) {
  // 1 / tiny is beyond the largest double, yet the result is moderate: ln(2 / tiny) is about
  // 745.13. tiny_float is kept as a double, which holds it exactly.
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  constexpr double tiny_float = std::numeric_limits<float>::denorm_min();
  // The imaginary part has the size ln(2 / |z|) and the sign opposite to that of im z. The real
  // part is pi/2 less the angle of z from the real axis, with the sign of re z: for (1e-310,
  // -3e-311) it is pi/2 - atan 0.3 = 1.27934. At 1e-308 the reciprocal 1e308 still fits.
  ExpectDouble(SPLIT_FORM_ON_ONE(Acsc), {
      {{0, 1e-308}, {0, about(-709.88935582272597)}, "1 / z is finite here"},
      {{0, tiny}, {0, about(-745.13321910194122)}},
      {{1e-310, -3e-311}, {about(1.2793395323170431), about(714.45143716059363)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(-1.510868171673688), about(-711.27385341609079)}},
      {{1e-320, 0}, {about(pi / 2), about(-737.52038807153383)}, "a real z"},
  });
  // The expected values belong to the input as float stores it. 1e-44 becomes 7 times the smallest
  // subnormal, about 9.81e-45, so the logarithm is 102.026 and not the 102.007 of 1e-44 itself.
  ExpectFloat(SPLIT_FORM_ON_ONE(Acsc), {
      {{0, 1e-38}, {0, about(-88.1913834)}, "1 / z is finite here"},
      {{0, tiny_float}, {0, about(-103.972076)}},
      {{1e-39, -3e-40}, {about(1.27933979), about(90.4508743)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(-1.54580164), about(-89.8005066)}},
      {{1e-44, 0}, {about(pi / 2), about(-102.026169)}, "a real z"},
  });
  // Here the logarithm is in the real part, with the sign of re z, and the imaginary part comes
  // from the angle: atan 0.3 = 0.29146 for the third row.
  ExpectDouble(SPLIT_FORM_ON_ONE(Acsch), {
      {{0, 1e-308}, {about(-709.88935582272597), about(-pi / 2)}, "1 / z is finite here"},
      {{0, tiny}, {about(-745.13321910194122), about(-pi / 2)}, "on the cut: the side of (-0, y)"},
      {{1e-310, -3e-311}, {about(714.45143716059363), about(0.2914567944778535)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(-711.27385341609079), about(-0.05992815512120863)}},
      {{1e-320, 0}, {about(737.52038807153383), 0}, "a real z"},
  });
  ExpectFloat(SPLIT_FORM_ON_ONE(Acsch), {
      {{0, 1e-38}, {about(-88.1913834), about(-pi / 2)}, "1 / z is finite here"},
      {{0, tiny_float}, {about(-103.972076), about(-pi / 2)}, "on the cut: the side of (-0, y)"},
      {{1e-39, -3e-40}, {about(90.4508743), about(0.29145655)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(-89.8005066), about(-0.0249946527)}},
      {{1e-44, 0}, {about(102.026169), 0}, "a real z"},
  });
  // asec z = pi/2 - acsc z, so the imaginary parts are those of Acsc with the sign changed. For a
  // negative re z the real part nears pi: the fourth row is pi - atan 0.06 = 3.08166.
  ExpectDouble(SPLIT_FORM_ON_ONE(Asec), {
      {{0, 1e-308}, {about(pi / 2), about(709.88935582272597)}, "1 / z is finite here"},
      {{0, tiny}, {about(pi / 2), about(745.13321910194122)}},
      {{1e-310, -3e-311}, {about(0.2914567944778535), about(-714.45143716059363)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(3.0816644984685846), about(711.27385341609079)}},
      {{1e-320, 0}, {0, about(737.52038807153383)}, "a real z"},
  });
  ExpectFloat(SPLIT_FORM_ON_ONE(Asec), {
      {{0, 1e-38}, {about(pi / 2), about(88.1913834)}, "1 / z is finite here"},
      {{0, tiny_float}, {about(pi / 2), about(103.972076)}},
      {{1e-39, -3e-40}, {about(0.29145655), about(-90.4508743)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(3.11659789), about(89.8005066)}},
      {{1e-44, 0}, {0, about(102.026169)}, "a real z"},
  });
  // The real part is ln(2 / |z|), positive in these rows, and the imaginary part is minus the
  // angle of z, so it runs from 0 to nearly -pi as re z turns negative with im z above 0.
  ExpectDouble(SPLIT_FORM_ON_ONE(Asech), {
      {{0, 1e-308}, {about(709.88935582272597), about(-pi / 2)}, "1 / z is finite here"},
      {{0, tiny}, {about(745.13321910194122), about(-pi / 2)}},
      {{1e-310, -3e-311}, {about(714.45143716059363), about(0.2914567944778535)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(711.27385341609079), about(-3.0816644984685846)}},
      {{1e-320, 0}, {about(737.52038807153383), 0}, "a real z"},
  });
  ExpectFloat(SPLIT_FORM_ON_ONE(Asech), {
      {{0, 1e-38}, {about(88.1913834), about(-pi / 2)}, "1 / z is finite here"},
      {{0, tiny_float}, {about(103.972076), about(-pi / 2)}},
      {{1e-39, -3e-40}, {about(90.4508743), about(0.29145655)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(89.8005066), about(-3.11659789)}},
      {{1e-44, 0}, {about(102.026169), 0}, "a real z"},
  });
  // Both parts are in degrees, the logarithm too: 709.889 * 180 / pi = 40673.66. The quarter turn
  // is expected as exactly 90, where the radian rows allow for a rounded pi/2.
  ExpectDouble(SPLIT_FORM_ON_ONE(AcscD), {
      {{0, 1e-308}, {0, about(-40673.664009902954)}, "1 / z is finite here"},
      {{0, tiny}, {0, about(-42692.988629538086)}},
      {{1e-310, -3e-311}, {about(73.300755766007157), about(40935.05201635816)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(-86.566369637549428), about(-40752.989878748776)}},
      {{1e-320, 0}, {90, about(-42256.805541349509)}, "a real z"},
  });
  ExpectFloat(SPLIT_FORM_ON_ONE(AcscD), {
      {{0, 1e-38}, {0, about(-5052.99414)}, "1 / z is finite here"},
      {{0, tiny_float}, {0, about(-5957.16113)}},
      {{1e-39, -3e-40}, {about(73.3007736), about(5182.45361)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(-88.5679092), about(-5145.18994)}},
      {{1e-44, 0}, {90, about(-5845.66895)}, "a real z"},
  });
  ExpectDouble(SPLIT_FORM_ON_ONE(AsecD), {
      {{0, 1e-308}, {90, about(40673.664009902954)}, "1 / z is finite here"},
      {{0, tiny}, {90, about(42692.988629538086)}},
      {{1e-310, -3e-311}, {about(16.699244233992843), about(-40935.05201635816)}, "both parts subnormal"},
      {{-2.5e-309, 1.5e-310}, {about(176.56636963754943), about(40752.989878748776)}},
      {{1e-320, 0}, {0, about(42256.805541349509)}, "a real z"},
  });
  // The real parts complement those of AcscD to 90: 90 - 73.30077 = 16.69923, and for the negative
  // re z 90 + 88.56791 = 178.56791.
  ExpectFloat(SPLIT_FORM_ON_ONE(AsecD), {
      {{0, 1e-38}, {90, about(5052.99414)}, "1 / z is finite here"},
      {{0, tiny_float}, {90, about(5957.16113)}},
      {{1e-39, -3e-40}, {about(16.6992302), about(-5182.45361)}, "both parts subnormal"},
      {{-2e-39, 5e-41}, {about(178.567917), about(5145.18994)}},
      {{1e-44, 0}, {0, about(5845.66895)}, "a real z"},
  });
}

}  // namespace
}  // namespace ve::test

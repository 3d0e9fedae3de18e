// Cot, Coth, Csc, Csch, Sec and Sech: the real forms at the special values, and the split forms where the
// forward value has a zero, an infinite or a NaN part.
#include <cmath>

#include "float_unary/elementary/complex_reciprocal_kernels.h"
#include "float_unary/one_element.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// (result, count left): the count is always 0.
TEST(Reciprocal, RealFormsAtSpecialValues) {
  // The zero's sign passes through the tangent into the infinity. At an infinite x the tangent has
  // no limit, so the result is a NaN.
  ExpectBoth(REAL_FORM_ON_ONE(Cot), {
      {{0}, {inf, 0}},
      {{-0.0}, {-inf, 0}},
      {{inf}, {library_nan, 0}},
      {{-inf}, {library_nan, 0}},
      {{nan_a}, {library_nan, 0}},
  });
  // tanh reaches exactly 1 and -1 at the infinities, and so does its reciprocal.
  ExpectBoth(REAL_FORM_ON_ONE(Coth), {
      {{0}, {inf, 0}},
      {{-0.0}, {-inf, 0}},
      {{inf}, {1, 0}},
      {{-inf}, {-1, 0}},
      {{nan_a}, {any_nan, 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(Csc), {
      {{0}, {inf, 0}},
      {{-0.0}, {-inf, 0}},
      {{inf}, {library_nan, 0}},
      {{-inf}, {library_nan, 0}},
      {{nan_a}, {library_nan, 0}},
  });
  // sinh 1000 is beyond the largest double as well as the largest float, so the result is 1 / Inf
  // = 0. Sinh is odd, which is why -1000 and -Inf give -0.
  ExpectBoth(REAL_FORM_ON_ONE(Csch), {
      {{0}, {inf, 0}},
      {{-0.0}, {-inf, 0}},
      {{inf}, {0, 0}},
      {{-inf}, {-0.0, 0}},
      {{nan_a}, {any_nan, 0}},
      {{1000}, {0, 0}, "sinh overflows"},
      {{-1000}, {-0.0, 0}},
  });
  ExpectBoth(REAL_FORM_ON_ONE(Sec), {
      {{0}, {1, 0}},
      {{-0.0}, {1, 0}},
      {{inf}, {library_nan, 0}},
      {{-inf}, {library_nan, 0}},
      {{nan_a}, {library_nan, 0}},
  });
  // cosh is even and positive, so negative arguments give +0 here, unlike Csch.
  ExpectBoth(REAL_FORM_ON_ONE(Sech), {
      {{0}, {1, 0}},
      {{-0.0}, {1, 0}},
      {{inf}, {0, 0}},
      {{-inf}, {0, 0}},
      {{nan_a}, {any_nan, 0}},
      {{1000}, {0, 0}, "cosh overflows"},
      {{-1000}, {0, 0}},
  });
}

TEST(Reciprocal, SplitFormsAtSpecialValues) {
  // An imaginary part of -0 still counts as a real argument. On the imaginary axis tan(i) = i tanh
  // 1, and 1 / (i t) = -i / t: tanh 1 = 0.76159 gives -1.31304.
  ExpectBoth(SPLIT_FORM_ON_ONE(Cot), {
      {{-0.0, -0.0}, {-inf, 0}, "a real argument of either zero: (1/f(x), +0)"},
      {{-0.0, 1}, {0, about(-1.3130352854993315)}, "(+0, -1/tanh 1)"},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  // At 2 the result is 1 / tanh 2 = 1 / 0.96403. The expected imaginary zero is +0 although the
  // argument's is -0.
  ExpectBoth(SPLIT_FORM_ON_ONE(Coth), {
      {{2, -0.0}, {about(1.0373147207275482), 0}},
      {{-0.0, 1}, {0, about(-0.6420926159343306)}, "tanh gives (+0, tan 1): (+0, -1/tan 1)"},
  });
  // sin(i) = i sinh 1 with sinh 1 = 1.17520, hence -0.85092 in the imaginary part.
  ExpectBoth(SPLIT_FORM_ON_ONE(Csc), {
      {{-0.0, 1}, {0, about(-0.8509181282393216)}, "(+0, -1/sinh 1)"},
      {{0, nan_a}, {0, any_nan}, "the sine is (+0, NaN); its zero real part is tested before any NaN"},
      {{2, -0.0}, {about(1.0997501702946164), 0}},
  });
  ExpectBoth(SPLIT_FORM_ON_ONE(Csch), {
      {{-0.0, 1}, {0, about(-1.1883951057781212)}, "(+0, -1/sin 1)"},
      {{1, 0}, {about(0.8509181282393216), 0}},
  });
  // Dividing the parts of an infinite cosine by each other would form Inf / Inf, a NaN; the third
  // row requires zeros instead.
  ExpectBoth(SPLIT_FORM_ON_ONE(Sec), {
      {{0, -0.0}, {1, 0}},
      {{-0.0, 1}, {about(0.6480542736638855), 0}, "(1/cosh 1, +0)"},
      {{1, inf}, {0, 0}, "the cosine (+Inf, -Inf) has parts of equal size: zeros, not NaN"},
      {{nan_a, 0}, {library_nan, 0}},
  });
  ExpectBoth(SPLIT_FORM_ON_ONE(Sech), {
      {{-0.0, 1}, {about(1.8508157176809255), 0}, "(1/cos 1, +0)"},
      {{inf, 0}, {0, 0}},
  });
}

// Each kernel is the reciprocal of the forward value: (a, b) to 1/(a + ib) at a point of each case.
TEST(Reciprocal, ComplexKernelsAtOrdinaryValues) {
  // Worked at 0.5 + 0.5i: the cosine is 0.98959 - 0.24983i and its squared size 1.04169, so the
  // reciprocal is 0.98959 / 1.04169 = 0.94998 and +0.24983 / 1.04169 = 0.23983.
  ExpectBoth(KERNEL(ComplexSecKernel), {
      {{0.5, 0.5}, {about(0.9499788676154947), about(0.23982763093808807)}},
      {{2, -3}, {about(-0.041674964411144266), about(-0.0906111371962376)}},
  });
  ExpectBoth(KERNEL(ComplexCscKernel), {{{0.5, 0.5}, {about(1.0782296946540222), about(-0.9120742640388109)}}});
  ExpectBoth(KERNEL(ComplexCotKernel), {{{0.5, 0.5}, {about(0.8391395790248309), about(-1.1719451445243512)}}});
  // coth z = i cot(i z), so at a point with equal parts the two values of Cot reappear with their
  // places exchanged. Csch and Csc are related in the same way, and Sech is the conjugate of Sec
  // there.
  ExpectBoth(KERNEL(ComplexCothKernel), {{{0.5, 0.5}, {about(1.1719451445243512), about(-0.8391395790248309)}}});
  ExpectBoth(KERNEL(ComplexCschKernel), {{{0.5, 0.5}, {about(0.9120742640388109), about(-1.0782296946540222)}}});
  ExpectBoth(KERNEL(ComplexSechKernel), {{{0.5, 0.5}, {about(0.9499788676154947), about(-0.23982763093808807)}}});
}

}  // namespace
}  // namespace ve::test

// The degree circular operations at their special values: the reciprocals of the real forms at the multiples
// of 45 and the complex degree kernels where signed zeros and Smith's cases decide.
#include <cmath>

#include "float_unary/elementary/degree_circular.h"
#include "float_unary/elementary/degree_reduction.h"
#include "support/rows.h"
#include "vecore/float_unary.h"

namespace ve::test {
namespace {

// Checks the degree circular operations on single elements, mostly where the wanted results are
// exact values, signed zeros or infinities. The ONE_ELEMENT wrappers give the exports the shape of
// a kernel, so that one table of rows can drive exports and kernels alike. The real forms are
// checked first, then the complex kernels called directly, then the split exports beside
// overflowing factors. The last test ties the two levels together by taking the kernel's result as
// the value wanted from the split export.
constexpr double h = from_bits<double>(0x3FE6A09E667F3BCC);

// One element through the real and the split export.
#define ONE_ELEMENT(Name)                                                  \
  template <class T>                                                       \
  T Real##Name(T x) {                                                      \
    T out = 1;                                                             \
    Name<T>(&out, &x, 1, 1, 1);                                            \
    return out;                                                            \
  }                                                                        \
  template <class T>                                                       \
  void Split##Name(T re, T im, T* outRe, T* outIm) {                       \
    const T inRe = re, inIm = im;                                          \
    EXPECT_EQ(Name<T>(outRe, outIm, &inRe, &inIm, 1, 1, 1), 0u) << #Name; \
  }

// Each use defines a RealX and a SplitX template. The split one also requires a return of 0, so a
// row fails if the export reports elements left over.
ONE_ELEMENT(CosD)
ONE_ELEMENT(SinD)
ONE_ELEMENT(TanD)
ONE_ELEMENT(CotD)
ONE_ELEMENT(CscD)
ONE_ELEMENT(SecD)

TEST(DegreeReciprocals, RealFormsAtMultiplesOf45) {
  // The sign of each infinity is that of the zero tand returns: +0 at 0 and -180, -0 at -0.0 and
  // 180.
  ExpectBoth(KERNEL(RealCotD), {
      {{0}, {inf}},
      {{-0.0}, {-inf}},
      {{90}, {0}},
      {{-90}, {-0.0}},
      {{180}, {-inf}, "1 / tand(180) = 1 / -0"},
      {{-180}, {inf}},
      {{45}, {1}},
      {{-45}, {-1}},
      {{nan_a}, {library_nan}},
  });
  // sind gives +0 at 180 and -0 at -180 and -360, so here the infinity has the sign of the angle.
  // The row for 30 is approximate because its sine comes from the polynomial cores, not from the
  // table.
  ExpectBoth(KERNEL(RealCscD), {
      {{180}, {inf}},
      {{-180}, {-inf}},
      {{-360}, {-inf}},
      {{90}, {1}},
      {{-90}, {-1}},
      {{30}, {about(2)}},
      {{inf}, {library_nan}},
  });
  ExpectBoth(KERNEL(RealSecD), {
      {{90}, {inf}},
      {{-90}, {inf}, "cosd(-90) is +0"},
      {{180}, {-1}},
      {{60}, {about(2)}},
  });
  // The two types need separate rows because the rounded diagonal differs between them. -315 folds
  // to 45 and shares its value.
  ExpectDouble(KERNEL(RealSecD), {{{45}, {1 / h}, "1 / h, not the rounded sqrt(2)"}, {{-315}, {1 / h}}});
  const float hFloat = from_bits<float>(0x3F3504F3);
  ExpectFloat(KERNEL(RealSecD), {{{45}, {1 / hFloat}}, {{-135}, {-1 / hFloat}}});
}

// t = (pi * y) / 180 for y = 30 is pi / 6.
constexpr double sinh_pi_6 = 0.54785347388803973;
constexpr double cosh_pi_6 = 1.1402383210764289;
// The quotient of the two constants above, 0.54785 / 1.14024.
constexpr double tanh_pi_6 = 0.48047277815645156;

TEST(ComplexDegreeKernels, SignedZerosAndShortcuts) {
  // With t = (pi * y) / 180 the cosine is (cosd x cosh t, -(sind x sinh t)). At (90, 30) the exact
  // zero of cosd leaves a true +0 and -sinh(pi / 6), about -0.548.
  ExpectBoth(KERNEL(ComplexCosDKernel), {
      {{60, -0.0}, {about(0.5), 0}, "a zero imaginary part of either sign gives +0"},
      {{90, 30}, {0, about(-sinh_pi_6)}, "cosd(90) = +0 times cosh"},
      {{0, 30}, {about(cosh_pi_6), -0.0}, "-(sinh t * +0)"},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  // The sine is (sind x cosh t, cosd x sinh t). For (30, -0.0) the plain product cosd(30) *
  // sinh(-0) would be -0, yet the row wants +0, so a zero imaginary part has to be treated apart.
  ExpectBoth(KERNEL(ComplexSinDKernel), {
      {{0, 30}, {0, about(sinh_pi_6)}},
      {{-0.0, 30}, {-0.0, about(sinh_pi_6)}, "the sign of the zero survives the product"},
      {{90, 30}, {about(cosh_pi_6), 0}},
      {{30, -0.0}, {about(0.5), 0}},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  // For (45, 3000) t is about 52.4 and its tanh rounds to 1, so the tangent is (1 + i) / (1 - i) =
  // i. An exact +0 is wanted for the real part, not a rounding residue.
  ExpectBoth(KERNEL(ComplexTanDKernel), {
      {{0, 30}, {0, about(tanh_pi_6)}},
      {{-0.0, 30}, {0, about(tanh_pi_6)}, "d is zero and t is zero: the real part is +0"},
      {{180, 30}, {0, about(tanh_pi_6)}, "+0 although tand(180) is -0"},
      {{-180, -30}, {0, about(-tanh_pi_6)}},
      {{45, 3000}, {0, 1}, "|d| = 1 exactly: the 0.5 case gives h s + t 0.5 = +0"},
      {{45, -0.0}, {1, 0}},
      {{90, 0}, {inf, 0}},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  // The sign of a zero real part picks the infinity, while the imaginary part of a real argument
  // is +0 for either sign of its zero.
  ExpectBoth(KERNEL(ComplexCotDKernel), {
      {{90, 0}, {0, 0}, "1 / tand(90) = +0 and imaginary +0"},
      {{90, -0.0}, {0, 0}},
      {{0, 0}, {inf, 0}},
      {{-0.0, 0}, {-inf, 0}},
      {{45, 3000}, {0, -1}, "the reciprocal of (+0, 1)"},
      {{nan_a, 1}, {any_nan, any_nan}},
  });
  // At (0, 30) the sine is i b with b = sinh(pi / 6), and 1 / (i b) = -i / b, about -1.825 i.
  ExpectBoth(KERNEL(ComplexCscDKernel), {
      {{180, -0.0}, {inf, 0}},
      {{0, 30}, {0, about(-1 / sinh_pi_6)}, "a zero real part: (+0, -1 / b)"},
      {{90, 0}, {1, 0}},
  });
  ExpectBoth(KERNEL(ComplexSecDKernel), {
      {{90, 0}, {inf, 0}},
      {{180, -0.0}, {-1, 0}},
      {{90, 30}, {0, about(1 / sinh_pi_6)}, "(+0, -sinh t) inverted"},
  });
}

// coth and tanh of pi / 180, MPFR's values.
constexpr double coth_pi_180 = 57.301597159112909;
// At an odd multiple of 90 the tangent takes the coth and the cotangent its reciprocal, the tanh.
constexpr double tanh_pi_180 = 0.017451520543541533;

// At an odd multiple of 90 tand is infinite and the tangent its limit, i / tanh(pi im / 180), with the zero
// real part of the sign of tand; at a multiple of 90 an exact zero of cosd or sind beside a cosh or sinh
// that overflows gives a zero, not 0 * Inf. The reciprocals follow.
TEST(ComplexDegreeKernels, FiniteBesideAnInfiniteFactor) {
  // 270 folds to -90 and 450 to 90, which is why the first gives a real part of -0 and the second
  // +0. The sign of the imaginary part follows im alone.
  ExpectBoth(KERNEL(SplitTanD), {
      {{90, 1}, {0, about(coth_pi_180)}, "tand(90) = +Inf"},
      {{90, -1}, {0, about(-coth_pi_180)}},
      {{270, 1}, {-0.0, about(coth_pi_180)}, "tand(270) = -Inf"},
      {{270, -1}, {-0.0, about(-coth_pi_180)}},
      {{-90, 1}, {-0.0, about(coth_pi_180)}},
      {{-90, -1}, {-0.0, about(-coth_pi_180)}},
      {{450, 1}, {0, about(coth_pi_180)}},
      {{450, -1}, {0, about(-coth_pi_180)}},
      {{90, 1e10}, {0, 1}, "the tanh rounds to 1"},
  });
  // Only double can hold this row, as 1e-310 is zero in float. The coth would be about 5.7e311,
  // above the largest double.
  ExpectDouble(KERNEL(SplitTanD), {{{90, 1e-310}, {0, inf}, "coth of 1.7e-312 overflows"}});
  // 1 / (i coth t) = -i tanh t. The real part is +0 at 270 too, although the tangent has -0 there.
  ExpectBoth(KERNEL(SplitCotD), {
      {{90, 1}, {0, about(-tanh_pi_180)}},
      {{270, -1}, {0, about(tanh_pi_180)}},
  });
  // 1e10 degrees are about 1.7e8 radians, so cosh and sinh overflow in both types. A plain product
  // of the table's zero and that infinity would be a NaN.
  ExpectBoth(KERNEL(SplitCosD), {
      {{0, 1e10}, {inf, -0.0}, "-(sinh t * +0), with sinh t = +Inf"},
      {{0, -1e10}, {inf, 0}},
      {{90, 1e10}, {0, -inf}, "cosh t * +0"},
      {{180, 1e10}, {-inf, -0.0}},
  });
  ExpectBoth(KERNEL(SplitSinD), {
      {{0, 1e10}, {0, inf}},
      {{-0.0, 1e10}, {-0.0, inf}},
      {{90, 1e10}, {inf, 0}},
      {{90, -1e10}, {inf, -0.0}, "-Inf * +0"},
      {{180, 1e10}, {0, -inf}},
  });
  // The sine is (+0, +Inf) in the first row and (+Inf, +0) in the second. Neither may turn into a
  // NaN when it is inverted.
  ExpectBoth(KERNEL(SplitCscD), {
      {{0, 1e10}, {0, -0.0}, "1 / (+0, +Inf)"},
      {{90, 1e10}, {0, 0}},
  });
  ExpectBoth(KERNEL(SplitSecD), {
      {{90, 1e10}, {0, 0}, "1 / (+0, -Inf)"},
      {{0, 1e10}, {0, 0}},
  });
}

// The split exports apply the kernels, with the inputs read through const pointers.
TEST(ComplexDegreeKernels, SplitFormsApplyThem) {
  const std::vector<std::vector<double>> rows = {
      {60, -0.0}, {90, 30}, {-0.0, 30}, {180, 30}, {45, 3000}, {1e22, -2}, {-123.25, 0.5},
  };
  // The kernel's own result is the wanted value, so this proves agreement and not accuracy. Float
  // is run separately because an input such as 1e22 rounds to another angle there, and split form
  // and kernel must both start from that rounded one.
  const auto same = [&rows](const KernelPair& split, const KernelPair& kernel) {
    for (const std::vector<double>& z : rows) {
      const std::vector<double> want = kernel.forDouble(z);
      ExpectDouble(split, {{z, {want[0], want[1]}}});
      const std::vector<float> wantFloat = kernel.forFloat(z);
      ExpectFloat(split, {{z, {wantFloat[0], wantFloat[1]}}});
    }
  };
  same(KERNEL(SplitCosD), KERNEL(ComplexCosDKernel));
  same(KERNEL(SplitSinD), KERNEL(ComplexSinDKernel));
  same(KERNEL(SplitTanD), KERNEL(ComplexTanDKernel));
  same(KERNEL(SplitCotD), KERNEL(ComplexCotDKernel));
  same(KERNEL(SplitCscD), KERNEL(ComplexCscDKernel));
  same(KERNEL(SplitSecD), KERNEL(ComplexSecDKernel));
}

}  // namespace
}  // namespace ve::test

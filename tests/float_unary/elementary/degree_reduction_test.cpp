// The exact degree reduction and the cosd, sind and tand kernels: the table at every multiple of 45, the
// cores one ulp beside it, huge and subnormal angles.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "float_unary/elementary/degree_reduction.h"
#include "scalar/circular_cores.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// Checks the reduction of an angle in degrees and the cosine, sine and tangent kernels that rest
// on it. ReduceDegrees yields a code and a rest in radians; the code tells an exact multiple of
// 45, answered from a table, from an angle for the polynomial cores. The tests rebuild the code,
// the rest and the table values on their own, through Folded, AtMultiple and BesideMultiple, and
// compare them at the multiples and one ulp to either side. Huge and subnormal angles follow, and
// last the float sine bit for bit.
constexpr double h = from_bits<double>(0x3FE6A09E667F3BCC);  // 1.0 / sqrt(2.0), one ulp below sqrt(0.5)

// The octant code and the reduced angle r; the tail is always +0.
template <class T>
void ReductionOf(T x, T* r, T* code) {
  // Both entries start at 1 so that a tail the reduction failed to write shows up in the check
  // below.
  T y[2] = {1, 1};
  *code = static_cast<T>(ReduceDegrees(x, y));
  *r = y[0];
  // Comparing bits rejects a tail of -0, which == would accept.
  EXPECT_EQ(to_bits(y[1]), Bits<T>{0}) << "the tail of " << Describe(x);
}

// The answer is 0 for zero or a value that is not whole, 1 for odd and 2 for even. The rows move
// the units bit through the representation: the high word of a double holds 20 fraction bits, so
// from 2^21 on the units bit lies in the low word.
TEST(IntegerParity, OddEvenOrNotWhole) {
  const struct {
    double q;
    int parity;
    const char* note;
  } rows[] = {
      {0, 0, "zero is not counted"},
      {-0.0, 0, ""},
      {0.5, 0, ""},
      {0x1.fffffffffffffp-1, 0, "just below 1"},
      {1, 1, "[1, 2): the lowest exponent bit is the units bit"},
      {-1, 1, "the sign is cleared"},
      {1.5, 0, ""},
      {2, 2, ""},
      {3, 1, ""},
      {-4, 2, ""},
      {0x1.0000000000001p1, 0, "the lowest fraction bit below the units"},
      {1048575, 1, "2^20 - 1: the units bit is the lowest bit of the high word"},
      {1048577, 1, "2^20 + 1: the units bit is in the low word"},
      {0x1.00000000001p20, 0, "2^20 and a fraction in the low word"},
      {4503599627370497, 1, "2^52 + 1: the units bit is the lowest bit"},
      {9007199254740990, 2, "2^53 - 2"},
      {0x1p53, 2, "from 2^53 on every value is even"},
      {0x1.fffffffffffffp1023, 2, ""},
      {inf, 0, ""},
      {-inf, 0, ""},
      {library_nan, 0, ""},
  };
  for (const auto& row : rows) EXPECT_EQ(IntegerParity(row.q), row.parity) << row.q << " " << row.note;

  // The same borders in float: 8388607 is 2^23 - 1 and odd, 0x1.fffffep22 is 8388607.5 and not
  // whole, and from 2^24 on every value is even.
  const struct {
    float q;
    int parity;
  } float_rows[] = {{1, 1}, {0.75f, 0}, {6, 2}, {8388607, 1}, {0x1.fffffep22f, 0}, {0x1p24f, 2},
                    {16777214, 2}, {0x1.fffffep127f, 2}, {-7, 1}, {static_cast<float>(inf), 0}};
  for (const auto& row : float_rows) EXPECT_EQ(IntegerParity(row.q), row.parity) << row.q;
}

TEST(DegToRad, ProductFirstThenQuotient) {
  // pi * 1e-300 / 180 in the other order loses nothing here; what counts is the order of the roundings.
  for (double x : {1.0, 30.0, -45.0, 0x1.23456789abcdep-3, 179.99999999999997}) {
    EXPECT_EQ(DegToRad(x), (std::numbers::pi * x) / 180) << x;
    const auto f = static_cast<float>(x);
    // The 180 converts to float, so both roundings happen in float as they must in the kernel.
    EXPECT_EQ(DegToRad(f), (std::numbers::pi_v<float> * f) / 180) << x;
  }
}

// The diagonal value is what the correctly rounded square root and one division give, in each type.
TEST(DegreeKernels, DiagonalIsOneOverTheRoundedSquareRoot) {
  // The correctly rounded root ends in BCD and its rounded reciprocal in BCC, one ulp below the
  // rounded sqrt(0.5). A kernel that stored sqrt(0.5) instead would fail here.
  const double root = SqrtKernel(2.0);
  EXPECT_EQ(to_bits(root), 0x3FF6A09E667F3BCDu);
  EXPECT_EQ(to_bits(1.0 / root), 0x3FE6A09E667F3BCCu);
  EXPECT_EQ(to_bits(CosDKernel(45.0)), 0x3FE6A09E667F3BCCu);
  EXPECT_EQ(to_bits(CosDKernel(-45.0)), to_bits(1.0 / root));
  EXPECT_EQ(to_bits(SinDKernel(-135.0)), to_bits(-1.0 / root));
  // The float root is the double root rounded once more, and the division is then done in float.
  const float rootFloat = static_cast<float>(root);
  EXPECT_EQ(to_bits(1.0f / rootFloat), 0x3F3504F3u);
  EXPECT_EQ(to_bits(CosDKernel(45.0f)), 0x3F3504F3u);
  EXPECT_EQ(to_bits(SinDKernel(-135.0f)), to_bits(-1.0f / rootFloat));
}

// x' = rem(x, 360) folded into [-180, 180], exactly, as the test computes it without the library.
template <class T>
T Folded(T x) {
  // fmod is exact, and so is the subtraction, as the remainder lies between 180 and 360 in
  // magnitude. 200 becomes -160, while 540 leaves 180 and stays there because the comparison is
  // strict.
  T reduced = std::fmod(x, T{360});
  if (std::abs(reduced) > 180) reduced -= std::copysign(T{360}, reduced);
  return reduced;
}

// cos, sin and tan at x' = 45 m for m in [-4, 4]; the zeros of m = 0 take the sign of x.
struct TableEntry {
  double cos, sin, tan;
};

// The zeros at 180 and -180 have fixed signs: the sine takes the sign of the angle, and the
// tangent, divided by a cosine of -1, the opposite one. Only the entry for m = 0 depends on the
// argument negative.
TableEntry AtMultiple(int m, bool negative) {
  const double zero = negative ? -0.0 : 0.0;
  const TableEntry table[9] = {
      {-1, -0.0, 0},  {-h, -h, 1}, {0, -1, -inf}, {h, -h, -1}, {1, zero, zero},
      {h, h, 1},      {0, 1, inf}, {-h, h, -1},   {-1, 0, -0.0},
  };
  // m must lie in [-4, 4]; m = -4 is the first entry.
  return table[m + 4];
}

// First order beside x' = 45 m: f(x' + d) = f(x') + f'(x') e with e = (pi * d) / 180, or -1 / e for tan
// beside an odd multiple of 90.
TableEntry BesideMultiple(int m, double e) {
  // The sign passed for the zero does not matter, since the zero is added to a nonzero term or
  // multiplied by e.
  const TableEntry at = AtMultiple(m, false);
  // At 90 and -90 the table's tangent is infinite and has no first-order step, so tan(90 + d) = -1
  // / e is used. Beside 45 the step is 1 + 2 e.
  const double tan = std::abs(m) == 2 ? -1 / e : at.tan + (1 + at.tan * at.tan) * e;
  return {at.cos - at.sin * e, at.sin + at.cos * e, tan};
}

template <class T>
void ExpectTableAndCoresAtMultiplesOf45() {
  // Three full turns each way, from -1080 to 1080, so the multiples beyond 180 exercise the
  // folding as well.
  for (int k = -24; k <= 24; ++k) {
    const T x = static_cast<T>(45 * k);
    const T reduced = Folded(x);
    const int m = static_cast<int>(reduced / 45);
    T r, code;
    ReductionOf(x, &r, &code);
    // Zero has code 0 and any other multiple of 360 code 4; the rest have 10 + m. So 90 gives 12,
    // -180 gives 6, and 315, folded to -45, gives 9.
    const int wantCode = reduced == 0 ? (x == 0 ? 0 : 4) : 10 + m;
    EXPECT_EQ(code, static_cast<T>(wantCode)) << Describe(x);
    EXPECT_EQ(std::signbit(r), std::signbit(reduced)) << Describe(x);
    // The sign is that of x and not of m, because at -360 m is 0 and yet the sine must be -0.
    const TableEntry want = AtMultiple(m, std::signbit(x));
    EXPECT_TRUE(Matches(CosDKernel(x), want.cos)) << "cosd " << Describe(x);
    EXPECT_TRUE(Matches(SinDKernel(x), want.sin)) << "sind " << Describe(x);
    EXPECT_TRUE(Matches(TanDKernel(x), want.tan)) << "tand " << Describe(x);

    for (T beside : {std::nextafter(x, -std::numeric_limits<T>::infinity()),
                     std::nextafter(x, std::numeric_limits<T>::infinity())}) {
      const T rest = Folded(beside);
      // Rounding is needed, as truncation would turn a rest just below 45 into n = 0. The
      // neighbour above 180 folds to just above -180 and has n = -4.
      const int n = static_cast<int>(std::round(rest / 45));
      ReductionOf(beside, &r, &code);
      // Codes from -2 to 2 mean a core and not the table. Only the range is asked for, since an
      // angle beside an odd multiple of 45 lies at the border of two quadrants.
      EXPECT_TRUE(code >= -2 && code <= 2) << Describe(beside) << " has code " << code;
      // The subtraction loses nothing this close to the multiple, so e is rounded only by the
      // conversion to radians.
      const double e = (std::numbers::pi_v<T> * (rest - static_cast<T>(45 * n))) / 180;
      const TableEntry near = BesideMultiple(n, e);
      // The second-order term left out is of the size of e * e, far below an ulp of the result,
      // which leaves the usual tolerance of about for the roundings.
      EXPECT_TRUE(Matches(CosDKernel(beside), about(near.cos))) << "cosd " << Describe(beside);
      EXPECT_TRUE(Matches(SinDKernel(beside), about(near.sin))) << "sind " << Describe(beside);
      EXPECT_TRUE(Matches(TanDKernel(beside), about(near.tan))) << "tand " << Describe(beside);
    }
  }
}

TEST(DegreeKernels, TableAtEveryMultipleOf45AndCoresBesideIt) {
  ExpectTableAndCoresAtMultiplesOf45<float>();
  ExpectTableAndCoresAtMultiplesOf45<double>();
}

TEST(ReduceDegrees, Codes) {
  // An exact multiple of 45 returns its whole folded angle as the rest. Any other angle returns a
  // quadrant count and the distance from that multiple of 90: 100 is 90 + 10, hence code 1 and ten
  // degrees in radians.
  ExpectBoth(KERNEL(ReductionOf), {
      {{0}, {0, 0}},
      {{-0.0}, {-0.0, 0}, "a zero keeps its sign"},
      {{360}, {0, 4}, "a nonzero multiple of 360 has code 4"},
      {{-720}, {-0.0, 4}, "with the zero of the sign of x"},
      {{180}, {pi, 14}, "both ends of [-180, 180] are kept"},
      {{-180}, {-pi, 6}},
      {{540}, {pi, 14}},
      {{-540}, {-pi, 6}},
      {{200}, {about(20 * pi / 180), -2}, "folded by 360 to -160 = 20 - 180"},
      {{-200}, {about(-20 * pi / 180), 2}},
      {{100}, {about(10 * pi / 180), 1}},
      {{-100}, {about(-10 * pi / 180), -1}},
      {{30}, {about(30 * pi / 180), 0}},
      {{-315}, {about(45 * pi / 180), 11}, "an exact 45 after the remainder"},
      {{inf}, {inf, 0}, "the kernels never pass these"},
      {{nan_a}, {nan_a, 0}},
  });
}

TEST(DegreeKernels, EdgeRows) {
  const Rows cos = {
      {{0}, {1}},
      {{-0.0}, {1}},
      {{90}, {0}},
      {{-90}, {0}, "+0 for both signs"},
      {{270}, {0}},
      {{180}, {-1}},
      {{-180}, {-1}},
      {{540}, {-1}},
      {{45}, {h}},
      {{-45}, {h}},
      {{315}, {h}},
      {{135}, {-h}},
      {{-135}, {-h}},
      {{360}, {1}},
      {{-360}, {1}},
      {{60}, {about(0.5)}, "multiples of 30 come from the cores"},
      {{inf}, {library_nan}},
      {{-inf}, {library_nan}},
      {{nan_a}, {library_nan}, "the library NaN, not the argument"},
  };
  // 270 folds to -90 and gives -1. 540 and -540 fold to 180 and -180, whose zeros differ in sign.
  const Rows sin = {
      {{0}, {0}},
      {{-0.0}, {-0.0}},
      {{360}, {0}},
      {{-360}, {-0.0}, "the remainder's zero keeps the sign of x"},
      {{180}, {0}},
      {{540}, {0}},
      {{-180}, {-0.0}},
      {{-540}, {-0.0}},
      {{90}, {1}},
      {{-90}, {-1}},
      {{270}, {-1}},
      {{30}, {about(0.5)}},
      {{inf}, {library_nan}},
      {{nan_a}, {library_nan}},
  };
  // Folding decides the sign of the infinity: -270 becomes 90 and gives +Inf, 270 becomes -90 and
  // gives -Inf.
  const Rows tan = {
      {{0}, {0}},
      {{-0.0}, {-0.0}},
      {{45}, {1}},
      {{-135}, {1}},
      {{-45}, {-1}},
      {{135}, {-1}},
      {{90}, {inf}},
      {{-270}, {inf}},
      {{-90}, {-inf}},
      {{270}, {-inf}},
      {{180}, {-0.0}, "the sign opposite to the angle's"},
      {{-180}, {0}},
      {{60}, {about(1.7320508075688772)}},
      {{-inf}, {library_nan}},
      {{nan_a}, {library_nan}},
  };
  ExpectBoth(KERNEL(CosDKernel), cos);
  ExpectBoth(KERNEL(SinDKernel), sin);
  ExpectBoth(KERNEL(TanDKernel), tan);
}

// 3.6e17 is an exact multiple of 360, 1e22 leaves 280 and 2^60 leaves 136: a product with pi / 180 would
// give none of these.
TEST(DegreeKernels, HugeAnglesReduceExactly) {
  // 1e22 appears twice on purpose. Equality with the kernel at 280 shows that the remainder is
  // exact, and the literal shows that the value itself is right.
  ExpectDouble(KERNEL(CosDKernel), {
      {{3.6e17}, {1}},
      {{-3.6e17}, {1}},
      {{1e22}, {CosDKernel(280.0)}},
      {{1e22}, {about(0.17364817766693033)}},
      {{0x1p60}, {CosDKernel(136.0)}},
  });
  ExpectDouble(KERNEL(SinDKernel), {
      {{3.6e17}, {0}},
      {{-3.6e17}, {-0.0}},
      {{1e22}, {SinDKernel(280.0)}},
      {{1e22}, {about(-0.98480775301220806)}},
      {{-1e22}, {about(0.98480775301220806)}},
  });
  ExpectDouble(KERNEL(TanDKernel), {
      {{1e22}, {TanDKernel(280.0)}},
      {{0x1.fffffffffffffp1023}, {TanDKernel(128.0)}, "the largest double leaves 128"},
  });
  // 360 * 2^30 in float; 2^100 leaves 16 (2^100 = 16 mod 360).
  ExpectFloat(KERNEL(CosDKernel), {{{0x1.68p38}, {1}}, {{0x1p100}, {CosDKernel(16.0f)}}});
  // 0x1.68p38 is 360 * 2^30, a multiple of 360 that float holds exactly, so the sine is a zero
  // with the sign of x.
  ExpectFloat(KERNEL(SinDKernel), {
      {{0x1.68p38}, {0}},
      {{-0x1.68p38}, {-0.0}},
      {{0x1p100}, {SinDKernel(16.0f)}},
  });
}

// A subnormal x has code 0 and the rest (pi * x) / 180, rounded in T, which may underflow to a zero.
template <class T>
void ExpectSubnormalAngles() {
  const T smallest = std::numeric_limits<T>::denorm_min();
  // The last value is a third of the smallest normal number and therefore subnormal too.
  for (T x : {smallest, -smallest, smallest * 1000, -smallest * 12345, std::numeric_limits<T>::min() / 3}) {
    T r, code;
    ReductionOf(x, &r, &code);
    // The product is rounded to a whole number of the smallest steps before the division: 1000
    // steps become 3142, and 3142 / 180 rounds to 17 steps.
    const T want = (std::numbers::pi_v<T> * x) / 180;
    EXPECT_EQ(code, 0) << Describe(x);
    EXPECT_TRUE(Matches(r, want)) << Describe(x);
    // For so small a rest the sine and the tangent equal the rest itself, bit for bit, and the
    // cosine is 1.
    EXPECT_TRUE(Matches(SinDKernel(x), want)) << Describe(x);
    EXPECT_TRUE(Matches(TanDKernel(x), want)) << Describe(x);
    EXPECT_TRUE(Matches(CosDKernel(x), 1)) << Describe(x);
  }
  // pi times one step rounds to 3 steps, and 3 / 180 of a step rounds to zero with the sign kept.
  EXPECT_TRUE(Matches(SinDKernel(smallest), 0)) << "underflows to +0";
  EXPECT_TRUE(Matches(SinDKernel(-smallest), -0.0));
}

TEST(DegreeKernels, SubnormalAngles) {
  ExpectSubnormalAngles<float>();
  ExpectSubnormalAngles<double>();
}

// The float sine is the polynomial of these four coefficients with the tail step, evaluated in float.
float FloatSineFormula(float r, float rr) {
  const float s1 = from_bits<float>(0xBE2AAAAB);  // -0.16666667
  const float s2 = from_bits<float>(0x3C088887);  // 0.008333332
  const float b = from_bits<float>(0x395009C3);   // 0.00019840062, the third coefficient is -b
  const float s4 = from_bits<float>(0x3636D9C0);  // 2.724686e-06
  // Below 2^-27 in magnitude r is returned unchanged, which also keeps the sign of a zero.
  if ((to_bits(r) & 0x7FFFFFFF) < 0x32000000) return r;
  const float z = r * r;
  const float v = r * z;
  const float w = ((z * s4 - b) * z + s2) * v;
  // In exact arithmetic this is r + s1 r^3 + w z + rr (1 - z / 2), the last term being the tail
  // times the start of the cosine. The grouping must stay as it is, because the results are
  // compared by bits and another order may round differently.
  return r - ((((0.5f * rr) - w) * z - rr) - v * s1);
}

TEST(DegreeKernels, FloatSineTakesTheFourCoefficients) {
  Arguments<float> arguments;
  for (int i = 0; i < 100'000; ++i) {
    const float x = arguments.Scaled(-30, 10);
    float y[2];
    const int32_t code = ReduceDegrees(x, y);
    // Only codes 0 and 4 make the sine of x the plain sine of the rest; the others turn it by a
    // quadrant or read the table.
    if (code != 0 && code != 4) continue;
    ASSERT_EQ(to_bits(SinDKernel(x)), to_bits(FloatSineFormula(y[0], y[1]))) << Describe(x);
    // Calling the core directly as well tells a change in its polynomial from a change in how the
    // kernel uses it.
    ASSERT_EQ(to_bits(SinCore(y[0], y[1], true)), to_bits(FloatSineFormula(y[0], y[1]))) << Describe(x);
  }
}

}  // namespace
}  // namespace ve::test

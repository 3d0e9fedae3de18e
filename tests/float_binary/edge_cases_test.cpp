// The values that the two-operand forms promise for special operands, and their behaviour as a whole call.
#include <algorithm>
#include <array>
#include <cfenv>
#include <cstring>

#include "float_binary/array_forms.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// As the imaginary part of an operand: pass a null pointer.
constexpr double none = 12345;

// How the second operand is passed: with stride 1 as an array, or with stride 0 so that each
// element reads the same value. The helpers accept it for any form, not just Power.
enum Exponent { PerElement, Broadcast };

// Runs each row as five equal elements of aligned arrays, which reaches the vector path and the remainder.
template <class T, class A, class B>
void Expect(const Export<T, A, B>& form, const Rows& rows, Exponent second = PerElement) {
  const RowFunction<T> run = [&](std::vector<double> x) {
    constexpr unsigned int n = 5;
    // A row for split operands lists re, im, re, im. A row for a real form lists just the two
    // operands and is widened here: {5, 1.5} becomes {5, none, 1.5, none}, so both imaginary
    // pointers are null.
    if (form.in == Storage::Real) x = {x.at(0), none, x.at(1), none};
    std::vector<T> outRe(n), outIm(n);
    std::vector<A> aRe(n, x.at(0)), aIm(n, x.at(1));
    std::vector<B> bRe(n, x.at(2)), bIm(n, x.at(3));
    // The call returns the number of elements left undone, so 0 means that the whole array was
    // processed.
    EXPECT_EQ(form.call({{outRe.data(), outIm.data(), 1},
                         {{aRe.data(), x[1] == none ? nullptr : aIm.data(), 1},
                          {bRe.data(), x[3] == none ? nullptr : bIm.data(), second == Broadcast ? 0u : 1u}},
                         n}),
              0u);
    // The first and last elements have equal inputs, so a difference means that the vector path
    // and the remainder disagree. For a real output outIm stays at its initial zeros and matches
    // trivially.
    EXPECT_TRUE(Matches(outRe.back(), outRe[0]));
    EXPECT_TRUE(Matches(outIm.back(), outIm[0]));
    return form.out == Storage::Real ? std::vector{outRe[0]} : std::vector{outRe[0], outIm[0]};
  };
  ExpectRows(form.name, run, rows);
}

// Runs the same rows on every type combination, so a row must hold whether its operands and result
// are rounded to float or kept in double.
void ExpectAll(const Family& family, const Rows& rows, Exponent second = PerElement) {
  std::apply([&](const auto&... forms) { (Expect(forms, rows, second), ...); }, family);
}

TEST(RealArithmetic, SpecialValues) {
  ExpectAll(REAL_FORM(Plus),
            {{{-0.0, -0.0}, {-0.0}}, {{0, -0.0}, {0}}, {{inf, -inf}, {library_nan}}, {{1, nan_a}, {nan_a}}});
  ExpectAll(REAL_FORM(Minus), {{{3, 3}, {0}}, {{inf, inf}, {library_nan}}, {{1, nan_a}, {nan_a}}});
  // 2^-100 x 2^-49 = 2^-149 is the least float subnormal, so the last row fails if small results
  // are flushed to zero.
  ExpectAll(REAL_FORM(Times),
            {{{0, inf}, {library_nan}}, {{-0.0, 3}, {-0.0}}, {{0x1p-100, 0x1p-49}, {0x1p-149}}});
  ExpectAll(REAL_FORM(Rdivide), {{{0, 0}, {library_nan}}, {{-1, 0}, {-inf}}, {{1, -0.0}, {-inf}}});
}

TEST(MixedPrecision, RoundsOnceFromDouble) {
  // Floats just above 1 are 2^-23 apart, so 2^-24 is exactly half a step. The extra 2^-50 survives
  // a sum in double and tips the one rounding at the end up to 1 + 2^-23.
  constexpr double above_half_ulp = 0x1p-24 + 0x1p-50;  // as a float it would make a tie that rounds down
  Expect(std::get<FloatDouble>(REAL_FORM(Plus)), {{{1, above_half_ulp}, {1 + 0x1p-23}}});
  Expect(std::get<DoubleFloat>(REAL_FORM(Plus)), {{{above_half_ulp, 1}, {1 + 0x1p-23}}});
  Expect(std::get<FloatDouble>(SPLIT_FORM(Plus)), {{{1, -0.0, above_half_ulp, none}, {1 + 0x1p-23, 0}}});
  // The real part is 2^132 - (2^132 - 2^106) = 2^106. Both terms exceed the float range, so
  // computing them in float would give inf - inf; the imaginary part is truly too large and
  // becomes inf.
  Expect(std::get<FloatDouble>(SPLIT_FORM(Times)),
         {{{0x1p66, 0x1p66, 0x1p66, 0x1p66 - 0x1p40}, {0x1p106, inf}, "the terms overflow a float"}});
  // (2 + 6i)(9 + 7i) / (81 + 49) = (-24 + 68i) / 130, which is (-12 + 34i) / 65.
  Expect(std::get<DoubleFloat>(SPLIT_FORM(Rdivide)), {{{2, 6, 9, -7}, {-12.0 / 65, 34.0 / 65}}});
  // The choice is made before the result is rounded to float: 1 + 2^-30 wins and then becomes 1,
  // and 1e300 becomes inf.
  Expect(std::get<FloatDouble>(REAL_FORM(Max)), {{{1, 1 + 0x1p-30}, {1}}, {{0, 1e300}, {inf}}});
  Expect(std::get<DoubleFloat>(REAL_FORM(Min)), {{{1e-50, 1}, {0}}, {{0, -0.0}, {0}}});
  // The float nearest 0.3 is about 0.3000000119, so its quotient by 0.1 misses 3 by far more than
  // double round-off and the remainder is kept. With two doubles the same operands give 0.
  Expect(std::get<FloatDouble>(REAL_FORM(Mod)),
         {{{0.3, 0.1}, {about(1.1920928938e-8)}, "not near in double"}});
}

TEST(SplitArithmetic, ARealOperandHasTheImaginaryPartPlusZero) {
  // A missing imaginary part counts as +0, and +0 + -0 is +0. Only when both parts are present and
  // -0 does the sum stay -0.
  ExpectAll(SPLIT_FORM(Plus),
            {{{1, none, 2, -0.0}, {3, 0}}, {{1, -0.0, 2, none}, {3, 0}}, {{1, -0.0, 2, -0.0}, {3, -0.0}}});
  ExpectAll(SPLIT_FORM(Minus), {
      {{1, none, 2, 0}, {-1, 0}, "a subtraction, not a negation"},
      {{1, none, 2, nan_a}, {-1, nan_a}},
      {{1, none, 2, 2.5}, {-1, -2.5}},
      {{1, -0.0, 2, none}, {-1, -0.0}},
      {{1, -0.0, 2, -0.0}, {-1, 0}},
  });
  // Multiplying out with a +0 imaginary part would break some rows: 2 x (3 + inf i) would have 0 x
  // inf, a NaN, in its real part, where 6 is expected. Likewise inf x i has to give a real part of
  // 0.
  ExpectAll(SPLIT_FORM(Times), {
      {{-2, none, 1, 0}, {-2, 0}},
      {{inf, none, 0, 1}, {0, inf}},
      {{2, none, 3, inf}, {6, inf}},
      {{-0.0, 1, 2, none}, {-0.0, 2}},
      {{nan_a, 0, 1, none}, {nan_a, 0}},
  });
  // Dividing each part by a real zero would not do either: i / 0 must be (0, inf), although 0 / 0
  // on its own is a NaN. In the fifth row 1 / (2i) = -0.5i.
  ExpectAll(SPLIT_FORM(Rdivide), {
      {{-0.0, -0.0, 2, none}, {-0.0, 0}},
      {{1, nan_a, 2, none}, {0.5, nan_a}},
      {{0, 1, 0, none}, {0, inf}},
      {{0, 0, 0, none}, {library_nan, 0}},
      {{1, none, 0, 2}, {0, -0.5}},
      {{0, none, 0, -2}, {-0.0, 0}},
      {{2, none, -0.0, 0}, {-inf, 0}},
      {{0, none, 0, nan_a}, {nan_a, 0}},
  });
}

TEST(MaxMin, TiesAndNaNs) {
  // Max and Min can share these rows because each is a tie or has a NaN: the first operand wins a
  // tie, and a number beats a NaN.
  for (const Family& family : {REAL_FORM(Max), REAL_FORM(Min)}) {
    ExpectAll(family, {{{0, -0.0}, {0}},
                       {{-0.0, 0}, {-0.0}},
                       {{nan_a, 3}, {3}},
                       {{-inf, nan_a}, {-inf}},
                       {{nan_a, nan_b}, {nan_a}}});
  }
  // Complex values are compared by length first. 3 + 4i and 5 both have length 5; Max then takes 3
  // + 4i, whose angle is larger, and Min takes 5. The last row of Min has two infinite lengths and
  // takes the smaller imaginary part, although it comes second.
  ExpectAll(SPLIT_FORM(Max),
            {{{3, 4, 5, none}, {3, 4}}, {{-5, none, 5, 0}, {-5, 0}}, {{-0.0, 0, 0, -0.0}, {-0.0, 0}}});
  ExpectAll(SPLIT_FORM(Min),
            {{{3, 4, 5, none}, {5, 0}}, {{1, 1, nan_a, 0}, {1, 1}}, {{inf, 2, inf, 1}, {inf, 1}}});
}

TEST(ModRem, RoundOffRuleAndZeros) {
  // In the first row 5 - 3 x 1.5 = 0.5. A zero divisor returns the dividend, even -inf, while Rem
  // gives a NaN for it. Once the quotient is too large to have fraction bits, it counts as whole
  // and the result is 0.
  ExpectAll(REAL_FORM(Mod), {
      {{5, 1.5}, {0.5}},
      {{3, -1}, {-0.0}, "a whole divisor gives the kernel's zero"},
      {{3, -1.5}, {0}, "the rule's zero is positive"},
      {{-0.0, 5}, {-0.0}},
      {{-0.0, 5.5}, {0}},
      {{0x1p60, 0.75}, {0}, "every large quotient is whole"},
      {{0x1.fffffep127, 0.6875}, {0}, "in float the quotient overflows"},
      {{-inf, 0}, {-inf}},
      {{1, inf}, {library_nan}},
      {{inf, 1.5}, {library_nan}},
  });
  ExpectAll(REAL_FORM(Rem), {{{-3, 1}, {-0.0}},
                             {{-3, 1.5}, {0}},
                             {{-5, 1.5}, {-0.5}},
                             {{1, 0}, {library_nan}},
                             {{1, nan_a}, {library_nan}}});
  // The tolerance is relative to the quotient: (2 + 2^-51) / 0.5 = 4 + 2^-50 is off by 2^-52 of
  // its size and counts as 4, while twice that distance is kept. The float rows apply the same
  // limit with the float epsilon, 2^-23.
  Expect(std::get<AllDouble>(REAL_FORM(Mod)), {
      {{0.3, 0.1}, {0}},
      {{1, 0.1}, {0}},
      {{2 + 0x1p-51, 0.5}, {0}, "one epsilon from a whole quotient"},
      {{2 + 0x1p-50, 0.5}, {0x1p-50}, "two"},
  });
  Expect(std::get<AllFloat>(REAL_FORM(Mod)),
         {{{0.3, 0.1}, {0}}, {{2 + 0x1p-22, 0.5}, {0}}, {{2 + 0x1p-21, 0.5}, {0x1p-21}}});
}

TEST(Atan2Hypot, OperandOrderAndWholeDegrees) {
  ExpectAll(REAL_FORM(Atan2), {{{1, 0}, {pi / 2}}, {{0, -1}, {pi}}});
  // Multiples of 45 degrees must come out as whole numbers, although pi / 2 and pi / 4 have no
  // exact floating-point value.
  ExpectAll(REAL_FORM(Atan2D), {
      {{0, -1}, {180}},
      {{-0.0, -1}, {-180}},
      {{1, 0}, {90}},
      {{-0.0, 1}, {-0.0}},
      {{inf, inf}, {45}},
      {{inf, -inf}, {135}},
      {{nan_a, 1}, {nan_a}},
  });
  ExpectAll(REAL_FORM(Hypot), {{{-3, 4}, {5}}, {{inf, nan_a}, {nan_a}}});
  // The length is taken over all four parts: 9 + 16 + 0 + 144 = 169, the square of 13.
  ExpectAll(COMPLEX_OPERANDS_FORM(Hypot), {{{3, 4, 0, 12}, {13}}, {{-3, none, 4, none}, {5}}});
}

TEST(Power, BroadcastExponentShortCuts) {
  ExpectAll(REAL_FORM(Power), {{{-3, 2}, {9}}, {{nan_a, 2}, {nan_a}}, {{-8, 0.25}, {library_nan}}},
            Broadcast);
  // Whole results are expected without about(): the root of -4 has a real part of exactly 0, where
  // exp(0.5 log(-4)) would leave a small residue from the cosine of a rounded pi / 2. An exponent
  // whose imaginary part is a zero still counts as real.
  ExpectAll(SPLIT_FORM(Power), {
      {{-2, none, 3, none}, {-8, 0}},
      {{-2, none, 2, -0.0}, {4, 0}},
      {{-4, none, 0.5, none}, {0, 2}},
      {{1, 1, 2, none}, {0, 2}},
      {{3, 0, 2, 0}, {9, 0}},
      {{inf, 1, 2, none}, {inf, inf}},
      {{1, 1, 2, 1},
       {about(-0.3097435049284936), about(0.8576580125887358)},
       "a complex exponent takes none"},
  }, Broadcast);

  const auto mixed = std::get<FloatDouble>(SPLIT_FORM(Power));
  const std::vector<double> operands = {1 + 0x1p-12, 1, 2, none};
  // The real part is (1 + 2^-12)^2 - 1 = 2^-11 + 2^-24. The square needs 25 bits, one more than a
  // float has, so squaring in float loses the 2^-24. The per-element row keeps it, so the way the
  // exponent is passed can change the last digits.
  Expect(mixed, {{operands, {0x1p-11, 2 + 0x1p-11}, "squared in float"}}, Broadcast);
  Expect(mixed, {{operands, {0x1p-11 + 0x1p-24, 2 + 0x1p-11}, "squared in double"}});
}

template <class T, class A, class B>
void ExpectDomainExits(const Export<T, A, B>& power) {
  // Fills the output beforehand, so an element that still holds it was not written.
  constexpr double kept = 77;
  // The count left includes the element that stopped the loop: with -8 at index 1 of 3 it is 2. A
  // negative base alone is no reason to stop: (-2)^3 = -8 is real, and -inf to the power 0.5 gives
  // inf.
  const struct {
    std::vector<A> a;
    std::vector<B> b;  // one element: broadcast
    unsigned int left;
    std::vector<double> out;
  } rows[] = {
      {{-8, 1, 4}, {0.5, 0.5, 0.5}, 3, {kept, kept, kept}},
      {{1, -8, 4}, {0.5, 0.5, 0.5}, 2, {1, kept, kept}},
      {{9, 4, -1}, {0.5}, 1, {3, 2, kept}},
      {{9, -2, 4}, {0.5, 3, -1}, 0, {3, -8, 0.25}},
      {{-1, -2, -3}, {3}, 0, {-1, -8, -27}},
      {{A(-inf), -0.0, A(-nan_a)}, {0.5}, 0, {inf, 0, library_nan}},
      {{-2, -2, -2}, {B(nan_a), B(inf), 1.5}, 1, {library_nan, inf, kept}},
  };
  for (auto [a, b, left, want] : rows) {
    SCOPED_TRACE(power.name + " of " + testing::PrintToString(a) + ", " + testing::PrintToString(b));
    std::vector<T> out(6, kept);
    std::vector<B> ignored(3, 1);
    // Without an imaginary output only real parts count, so an exponent array with imaginary parts
    // of 1 must give the same results as a null pointer.
    for (B* bIm : {static_cast<B*>(nullptr), ignored.data()}) {
      EXPECT_EQ(power.call({{out.data(), nullptr, 2},
                            {{a.data(), nullptr, 1}, {b.data(), bIm, b.size() > 1}},
                            3}),
                left);
      // The output stride is 2, so the odd slots lie between elements and must keep their filling.
      for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(Matches(out[i], i % 2 ? kept : want[i / 2])) << i;
    }
  }
}

TEST(Power, StopsAtTheFirstElementWithoutARealPower) {
  std::apply([](const auto&... forms) { (ExpectDomainExits(forms), ...); }, SPLIT_FORM(Power));
}

TEST(ElementLoop, AnOverlappingOutputSeesElementOrder) {
  std::array<double, 3> broadcast = {17, 0, 0};
  std::array<double, 3> divisors = {10, 4, 5};
  // 17 mod 10 = 7 overwrites the broadcast value, and the next elements are 7 mod 4 = 3 and 7 mod
  // 5 = 2. If 17 had been read once in advance, the second would be 1.
  Mod(broadcast.data(), broadcast.data(), divisors.data(), 1, 0, 1, 3);
  EXPECT_EQ(broadcast, (std::array<double, 3>{7, 3, 2})) << "later elements read the overwritten a[0]";

  std::array<float, 7> sums = {1};
  std::array<double, 6> terms = {1, 2, 3, 4, 5, 6};
  // Each output is the first operand of the next element, which makes a running sum: 1 + 1 = 2, 2
  // + 2 = 4, 4 + 3 = 7. Reading two elements at once would take the old 0 for the second and give
  // 2.
  Plus(sums.data() + 1, sums.data(), terms.data(), 1, 1, 1, 6);
  EXPECT_EQ(sums, (std::array<float, 7>{1, 2, 4, 7, 11, 16, 22})) << "pairs must not be read ahead";
}

// On 32-bit x86 a value that passes through an x87 register would come back quiet.
TEST(SignallingNaN, IsCopiedAsItIsAndQuietedByArithmetic) {
  constexpr uint32_t signalling = 0x7F800001;
  // The same pattern with the top fraction bit set, which is what marks a NaN as quiet; the
  // payload in the low bits stays.
  constexpr uint32_t quiet = 0x7FC00001;
  // The NaN goes in and the result comes out by memcpy, and the lambda returns an integer, so the
  // test itself never passes the value through a floating-point register that could quiet it.
  const auto resultBits = [&](const auto& form, auto b) {
    float a, out[2];
    std::memcpy(&a, &signalling, sizeof a);
    form.call({{out, out + 1, 1}, {{&a, &a, 1}, {&b, &b, 1}}, 1});
    uint32_t bits;
    std::memcpy(&bits, out, sizeof bits);
    return bits;
  };
  // These calls return the first operand itself: a zero divisor, an exponent of 1 and a NaN as the
  // other operand.
  EXPECT_EQ(resultBits(std::get<AllFloat>(REAL_FORM(Mod)), 0.0f), signalling);
  EXPECT_EQ(resultBits(std::get<AllFloat>(REAL_FORM(Power)), 1.0f), signalling);
  EXPECT_EQ(resultBits(std::get<AllFloat>(REAL_FORM(Max)), float(nan_a)), signalling);
  EXPECT_EQ(resultBits(std::get<AllFloat>(SPLIT_FORM(Max)), float(nan_a)), signalling);
  EXPECT_EQ(resultBits(std::get<AllFloat>(REAL_FORM(Minus)), 0.0f), quiet);
  // With a double operand the float is widened and the result narrowed again, and these
  // conversions quiet the NaN even where the operation merely selects.
  EXPECT_EQ(resultBits(std::get<FloatDouble>(REAL_FORM(Max)), nan_a), quiet);
  EXPECT_EQ(resultBits(std::get<FloatDouble>(SPLIT_FORM(Min)), nan_a), quiet);
  EXPECT_EQ(resultBits(std::get<FloatDouble>(REAL_FORM(Mod)), 0.0), quiet);
}

TEST(RoundingMode, IsTheCallersAndIsLeftAlone) {
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  // 1 - 2^-30 rounds to 1 in the default mode; rounding down gives the next float below, 1 -
  // 2^-24.
  Expect(std::get<AllFloat>(REAL_FORM(Minus)), {{{1, 0x1p-30}, {1 - 0x1p-24}}});
  // When rounding down, the difference of two equal values is -0, and that includes +0 - +0 in the
  // imaginary part.
  ExpectAll(SPLIT_FORM(Minus), {{{1, 0, 1, none}, {-0.0, -0.0}, "+0 - +0 is not folded away"}});
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  // The mode belongs to the thread and would carry over into later tests. The checks above do not
  // return early on failure, so this line is still reached.
  std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace ve::test

/*
 * Checks which of two complex numbers the maximum and minimum kernels select. Pairs are written
 * low value first and run in both operand orders through both kernels. Many are chosen so that
 * rounded magnitudes or phases tie although the exact ones differ; NaNs and true ties have a test
 * of their own.
 */
#include "scalar/complex_ordering.h"

#include "support/rows.h"

namespace ve::test {
namespace {

struct Ordered {
  double lowRe, lowIm, highRe, highIm;
  const char* note;
};

// Max gives the high value and Min the low one, whichever is passed first.
void ExpectOrder(void (*expect)(const KernelPair&, const Rows&), const std::vector<Ordered>& pairs) {
  for (const auto& [lowRe, lowIm, highRe, highIm, note] : pairs) {
    // Swapping the operands shows that the order decides, not the position.
    for (const std::vector<double>& operands :
         {std::vector{lowRe, lowIm, highRe, highIm}, {highRe, highIm, lowRe, lowIm}}) {
      expect(KERNEL(ComplexMaxSelect), {{operands, {highRe, highIm}, note}});
      expect(KERNEL(ComplexMinSelect), {{operands, {lowRe, lowIm}, note}});
    }
  }
}

TEST(ComplexOrdering, MagnitudeThenPartsThenPhase) {
  // Magnitude comes first; 5 and 3 + 4i both have magnitude 5, so the phases 0 and 0.93 decide.
  ExpectOrder(ExpectBoth, {
      {2, 0, -3, 0, "magnitude"},
      {5, 0, 3, 4, "neither is ahead in both parts: their ratio decides"},
      {1, 1e-20, 1, -2e-20, "the small parts"},
      {inf, 1, inf, 2, "the small parts beside infinite ones"},
      {5, 0, 0, 5, "phase"},
      {5, 0, -5, 0, "phase pi"},
      {0, -5, 5, 0, "negative phase"},
      {4, 3, 3, 4, "phase of swapped parts"},
      {inf, -5, inf, 5, "phases -0 and +0"},
      {5, inf, -5, inf, "both phases pi/2"},
      {-5, -inf, 5, -inf, "both phases -pi/2"},
  });
}

TEST(ComplexOrdering, MagnitudesThatRoundOrOverflowToTheSameValue) {
  // The magnitude of 3e38 + 3e38i rounds to infinity as a float, yet it must rank below a real
  // infinity.
  ExpectOrder(ExpectFloat, {{3e38, 3e38, inf, 0, "halved"}, {3e38, 2e38, 3e38, -3e38, "both finite"}});
  ExpectOrder(ExpectDouble, {{1.5e308, 1.5e308, inf, 0, "halved"}});
  // The exact magnitudes are 3.6 and 4.5 units.
  constexpr double unit = 0x1p-149;  // both magnitudes below round to 4 units
  ExpectOrder(ExpectFloat,
              {{3 * unit, 2 * unit, 4 * unit, 2 * unit, "ahead in one part, level in the other"}});
}

TEST(ComplexOrdering, PhasesThatRoundToTheSameValue) {
  // The two largest floats below 2. Swapping them turns the phase by about 6e-8, less than the
  // float spacing near 3 pi / 4.
  constexpr double big = 2 - 0x1p-23;
  constexpr double small = 2 - 0x1p-22;
  ExpectOrder(ExpectFloat, {{-small, big, -big, small, "second quadrant"},
                            {-big, -small, -small, -big, "third quadrant"}});
}

TEST(ComplexOrdering, NaNsLoseAndTheFirstWinsATie) {
  for (const KernelPair& select : {KERNEL(ComplexMaxSelect), KERNEL(ComplexMinSelect)}) {
    ExpectBoth(select, {
        {{nan_a, 0, 1, 1}, {1, 1}},
        {{1, 1, nan_a, 0}, {1, 1}},
        {{inf, nan_a, 1, 1}, {1, 1}},
        {{nan_a, 1, 2, nan_b}, {nan_a, 1}},
        {{-0.0, -0.0, 0, 0}, {-0.0, -0.0}},
        {{-3, 0, -3, -0.0}, {-3, 0}, "equal although the phases are pi and -pi"},
    });
  }
}

}  // namespace
}  // namespace ve::test

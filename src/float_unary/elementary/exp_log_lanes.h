// ExpKernel and LogKernel on the lanes of a vector: the same operations in the same order, with the same
// constants, so that every lane gets the kernel's bits. The lanes cover the main path of each kernel; a
// vector with a lane outside it (special values, results near the ends of the range, the short paths near
// log(1)) goes to the kernel lane by lane.
#pragma once

#include <array>

#include "common/packed.h"
#include "float_unary/elementary/lane_constants.h"
#include "float_unary/elementary/word_lanes.h"
#include "scalar/exp.h"
#include "scalar/log.h"

namespace ve {

// The signed integer lanes that hold a computed exponent k: int32 lanes 0 and 1 for double, 0 to 3 for
// float.
template <class T>
inline Packed<int32_t> ExponentLanes(Packed<T> dk) {
  return TruncateToInt32(dk);
}

// add_to_exponent(y, k) on each lane: k << fraction_bits added to the bits of y, wrapping.
template <class T>
inline Packed<T> AddToExponent(Packed<T> y, Packed<int32_t> k) {
  if constexpr (is_float<T>) {
    return AsLanes<T>(WrappingAdd(AsLanes<int32_t>(y), ShiftLeft(k, fraction_bits<T>)));
  } else {
    // Lane i of k in both halves of 64-bit lane i: the shift keeps its low 12 bits, as it keeps those of the
    // sign-extended k.
    const auto wide = AsLanes<uint64_t>(InterleaveLow(k, k));
    return AsLanes<T>(WrappingAdd(AsLanes<uint64_t>(y), ShiftLeft(wide, fraction_bits<T>)));
  }
}

// ExpCorrection on every lane of N vectors, one step on every vector before the next.
template <class T, size_t N>
inline std::array<Packed<T>, N> ExpCorrectionLanes(const std::array<Packed<T>, N>& r) {
  std::array<Packed<T>, N> t, c;
  for (size_t i = 0; i < N; ++i) t[i] = r[i] * r[i];
  const std::array<Packed<T>, N> sum = HornerOfConstants<exp_correction_p<T>>(t);
  for (size_t i = 0; i < N; ++i) c[i] = r[i] - t[i] * sum[i];
  return c;
}

// The k of ExpKernel's ReduceByLn2 on every lane, held as a T: 0 up to half_ln2_word, else
// x / ln2 + CopySign(0.5, x) truncated. Below three_halves_ln2_word the kernel takes +-1 without the
// quotient; from the least value above half_ln2_word on, x / ln2 exceeds 0.5 by far more than the roundings,
// and below three_halves_ln2_word falls as far short of 1.5, so the truncated quotient is +-1 there too.
template <class T>
inline Packed<T> ExpQuotientLanes(Packed<T> x, Packed<T> withinHalf) {
  const Packed<T> sign = x & Splat<T{-0.0}>();
  const Packed<T> rounded = x * Splat<ScalarTraits<T>::InvLn2>() + (Splat<T{0.5}>() | sign);
  const Packed<T> quotient = ToFloatingLanes<T>(TruncateToInt32(rounded));
  return AndNot(withinHalf, quotient);
}

// The lanes of x that ExpLanes takes: below the overflow word, with a k that keeps the result normal.
template <class T>
inline Packed<T> ExpMainLanes(Packed<T> x, Packed<T> dk) {
  const Packed<T> inRange = Less(ClearSign(x), Splat<LeastOfHighWord<T>(exp_overflow_word<T>)>());
  return AndNot(Less(dk, Splat<static_cast<T>(2 - exponent_bias<T>)>()), inRange);
}

// The lanes where ExpKernel's reduction takes k = 0.
template <class T>
inline Packed<T> ExpWithinHalfLanes(Packed<T> x) {
  return Less(ClearSign(x), Splat<LeastOfHighWord<T>(half_ln2_word<T> + 1)>());
}

// ScaledExp of the kernel on lanes of N vectors where k is not 0, one step on every vector before the next.
template <class T, size_t N>
inline std::array<Packed<T>, N> ScaledExpLanes(const std::array<Packed<T>, N>& x,
                                               const std::array<Packed<T>, N>& dk) {
  std::array<Packed<T>, N> hi, lo, r, y;
  for (size_t i = 0; i < N; ++i) hi[i] = x[i] - dk[i] * Splat<ln2_hi_for_reduction<T>>();
  for (size_t i = 0; i < N; ++i) lo[i] = dk[i] * Splat<ln2_lo_for_reduction<T>>();
  for (size_t i = 0; i < N; ++i) r[i] = hi[i] - lo[i];
  const std::array<Packed<T>, N> c = ExpCorrectionLanes(r);
  for (size_t i = 0; i < N; ++i)
    y[i] = Splat<T{1}>() - ((lo[i] - (r[i] * c[i]) / (Splat<T{2}>() - c[i])) - hi[i]);
  for (size_t i = 0; i < N; ++i) y[i] = AddToExponent(y[i], ExponentLanes(dk[i]));
  return y;
}

// ExpLanes past its tests, on a vector where some lanes may have k = 0.
template <class T>
inline Packed<T> ExpWithZeroKLanes(Packed<T> x, Packed<T> dk, Packed<T> withinHalf) {
  using V = Packed<T>;
  const V one = Splat<T{1}>();
  const V two = Splat<T{2}>();
  const V negligible = Less(ClearSign(x), Splat<LeastOfHighWord<T>(negligible_square_word<T>)>());
  const V hi = Select(withinHalf, x, x - dk * Splat<ln2_hi_for_reduction<T>>());
  const V lo = Select(withinHalf, V::Broadcast(0), dk * Splat<ln2_lo_for_reduction<T>>());
  const V r = hi - lo;
  const V c = ExpCorrectionLanes<T, 1>({r})[0];
  // k == 0 divides by c - 2, every other k by 2 - c.
  const V kIsZero = Equal(dk, V::Broadcast(0));
  const V quotientOfCorrection = (r * c) / Select(kIsZero, c - two, two - c);
  const V nearOne = one - (quotientOfCorrection - r);
  const V y = one - ((lo - quotientOfCorrection) - hi);
  const V scaled = AddToExponent(y, ExponentLanes(dk));
  return Select(negligible, one + x, Select(kIsZero, nearOne, scaled));
}

// ExpKernel on every lane. The lanes below the overflow word whose k keeps the result normal run here: the
// reduction, the correction and the scaling of the kernel; 1 + x where |x| is negligible.
template <class T>
inline Packed<T> ExpLanes(Packed<T> x) {
  const Packed<T> withinHalf = ExpWithinHalfLanes(x);
  const Packed<T> dk = ExpQuotientLanes(x, withinHalf);
  if (!AllLanes(ExpMainLanes(x, dk))) return ApplyToEachLane(x, [](T lane) { return ExpKernel(lane); });
  if (!AnyLane(withinHalf)) return ScaledExpLanes<T, 1>({x}, {dk})[0];
  return ExpWithZeroKLanes(x, dk, withinHalf);
}

// ExpLanes on N vectors, with one test of all for the common path, so that their chains of operations run
// side by side.
template <class T, size_t N>
inline std::array<Packed<T>, N> ExpLanes(const std::array<Packed<T>, N>& x) {
  using V = Packed<T>;
  std::array<V, N> withinHalf, dk;
  for (size_t i = 0; i < N; ++i) withinHalf[i] = ExpWithinHalfLanes(x[i]);
  for (size_t i = 0; i < N; ++i) dk[i] = ExpQuotientLanes(x[i], withinHalf[i]);
  V mainPath = ExpMainLanes(x[0], dk[0]);
  V anyWithinHalf = withinHalf[0];
  for (size_t i = 1; i < N; ++i) {
    mainPath = mainPath & ExpMainLanes(x[i], dk[i]);
    anyWithinHalf = anyWithinHalf | withinHalf[i];
  }
  if (AllLanes(mainPath) && !AnyLane(anyWithinHalf)) return ScaledExpLanes(x, dk);
  std::array<V, N> y;
  for (size_t i = 0; i < N; ++i) y[i] = ExpLanes(x[i]);
  return y;
}

// The steps of LogKernel on the lanes past their tests, on N vectors of T side by side, from the int32 lanes
// 0 and 1 (double) or 0 to 3 (float) of the exponent k: the split into 2^k * (1 + f), s = f / (2 + f), the
// polynomial r and the two parts of k * ln2. kShifted is k << fraction_bits<T> in the high word of each lane
// of x, 0 in the low word of a double. Each step runs on every vector before the next, so that their chains
// of operations overlap.
template <class T, size_t N>
struct LogSteps {
  std::array<Packed<T>, N> dk, f, s, r, kHi, kLo;
};

template <class T, size_t N>
inline LogSteps<T, N> LogStepsOf(const std::array<Packed<T>, N>& x, const std::array<Packed<int32_t>, N>& k,
                                 const std::array<Packed<int32_t>, N>& kShifted) {
  using V = Packed<T>;
  LogSteps<T, N> steps;
  auto& [dk, f, s, r, kHi, kLo] = steps;
  // WithExponent(x, -halved): k taken from the exponent bits of x, whose significand then lies between about
  // sqrt(2) / 2 and sqrt(2). x is normal, so the exponent does not wrap.
  for (size_t i = 0; i < N; ++i)
    f[i] = AsLanes<T>(WrappingSubtract(AsLanes<int32_t>(x[i]), kShifted[i])) - Splat<T{1}>();
  for (size_t i = 0; i < N; ++i) s[i] = f[i] / (Splat<T{2}>() + f[i]);
  for (size_t i = 0; i < N; ++i) dk[i] = ToFloatingLanes<T>(k[i]);
  std::array<V, N> z, w;
  for (size_t i = 0; i < N; ++i) z[i] = s[i] * s[i];
  for (size_t i = 0; i < N; ++i) w[i] = z[i] * z[i];
  const std::array<V, N> even = HornerOfConstants<lg<T>, 0, 2>(w);
  const std::array<V, N> odd = HornerOfConstants<lg<T>, 1, 2>(w);
  for (size_t i = 0; i < N; ++i) r[i] = z[i] * even[i] + w[i] * odd[i];
  for (size_t i = 0; i < N; ++i) kHi[i] = dk[i] * Splat<ln2_hi_for_exponent<T>>();
  for (size_t i = 0; i < N; ++i) kLo[i] = dk[i] * Splat<ln2_lo_for_exponent<T>>();
  return steps;
}

// k << fraction_bits<T> in the high words of the lanes of one vector of T: for double, int32 lanes 0 and 1 of
// k, or 2 and 3 with Upper.
template <class T, bool Upper = false>
inline Packed<int32_t> ExponentBitsLanes(Packed<int32_t> k) {
  const Packed<int32_t> shifted = ShiftLeft(k, word_fraction_bits<T>);
  if constexpr (is_float<T>) {
    return shifted;
  } else if constexpr (Upper) {
    return InterleaveHigh(Packed<int32_t>::Broadcast(0), shifted);
  } else {
    return InterleaveLow(Packed<int32_t>::Broadcast(0), shifted);
  }
}

// k = exponent_of(x), one more where the significand is halved (from the halving fraction on), from the high
// words hx.
template <class T>
inline Packed<int32_t> LogExponent(Packed<int32_t> hx) {
  const Packed<int32_t> halved =
      Greater(hx & Splat<word_fraction_mask<T>>(), Splat<log_halving_fraction<T> - 1>());
  return WrappingSubtract(
      WrappingSubtract(ShiftRightLogical(hx, word_fraction_bits<T>), Splat<exponent_bias<T>>()), halved);
}

// The tests of LogKernel on high words hx (any bits above the fraction): the fraction words next to that of
// 1, where the kernel takes the series, and (double) those where it takes f^2 / 2 out.
template <class T>
inline Packed<int32_t> LogNearOneWords(Packed<int32_t> hx) {
  return Greater(Splat<log_near_one_fraction<T> + 1>(),
                 WrappingAdd(hx, Splat<log_near_one_fraction<T>>()) & Splat<word_fraction_mask<T>>());
}

inline Packed<int32_t> LogHalfSquareWords(Packed<int32_t> hx) {
  return WordsWithin<half_square_low_fraction, half_square_high_fraction + 1>(
      hx & Splat<word_fraction_mask<double>>());
}

// The lanes of x on LogLanes' main path, from the high words hx: normal, positive and finite, outside the
// fraction words next to that of 1.
template <class T>
inline Packed<T> LogMainPathLanes(Packed<T> x, Packed<int32_t> hx) {
  const Packed<T> plain =
      LessEqual(Splat<ScalarTraits<T>::MinNormal>(), x) & LessEqual(x, Splat<ScalarTraits<T>::MaxFinite>());
  return AndNot(LanesOf<T>(LogNearOneWords<T>(hx)), plain);
}

// LogLanes on N vectors of floats where every lane takes the main path: positive, normal and finite, outside
// the fraction words next to that of 1; false, with results untouched, for any other group. The steps of
// LogStepsOf run on every vector before the next, then the sum with k * ln2 in two parts, or f - s * (f - r)
// for k = 0.
template <size_t N>
inline bool LogOfVectorsOnMainPath(const std::array<Packed<float>, N>& x,
                                   std::array<Packed<float>, N>& results) {
  using V = Packed<float>;
  using W = Packed<int32_t>;
  std::array<W, N> hx, k, kShifted;
  V mainPath = LanesOf<float>(W::Broadcast(-1));
  for (size_t i = 0; i < N; ++i) {
    hx[i] = HighWordLanes(x[i]);
    mainPath = mainPath & LogMainPathLanes(x[i], hx[i]);
  }
  if (!AllLanes(mainPath)) return false;

  for (size_t i = 0; i < N; ++i) {
    k[i] = LogExponent<float>(hx[i]);
    kShifted[i] = ExponentBitsLanes<float>(k[i]);
  }
  const auto [dk, f, s, r, kHi, kLo] = LogStepsOf<float, N>(x, k, kShifted);
  std::array<V, N> product;
  for (size_t i = 0; i < N; ++i) product[i] = s[i] * (f[i] - r[i]);
  for (size_t i = 0; i < N; ++i) results[i] = kHi[i] - ((product[i] - kLo[i]) - f[i]);
  // k is 0 only for x between about sqrt(2) / 2 and sqrt(2).
  for (size_t i = 0; i < N; ++i) {
    const V kIsZero = Equal(dk[i], V::Broadcast(0));
    if (AnyLane(kIsZero)) results[i] = Select(kIsZero, f[i] - product[i], results[i]);
  }
  return true;
}

// LogKernel on every lane. The normal positive finite lanes run here, outside the few fraction words next to
// that of 1 where the kernel takes the series: for float LogOfVectorsOnMainPath; for double the steps of
// LogStepsOf, the kernel's branch that takes f^2 / 2 out, and the sum with k * ln2 in two parts.
template <class T>
inline Packed<T> LogLanes(Packed<T> x) {
  using V = Packed<T>;
  using W = Packed<int32_t>;
  const auto kernel = [](T lane) { return LogKernel(lane); };
  if constexpr (is_float<T>) {
    std::array<V, 1> result;
    return LogOfVectorsOnMainPath<1>({x}, result) ? result[0] : ApplyToEachLane(x, kernel);
  } else {
    const W hx = HighWordLanes(x);
    if (!AllLanes(LogMainPathLanes(x, hx))) return ApplyToEachLane(x, kernel);

    const W k = LogExponent<T>(hx);
    const auto steps = LogStepsOf<T, 1>({x}, {k}, {ExponentBitsLanes<T>(k)});
    const V dk = steps.dk[0], f = steps.f[0], s = steps.s[0], r = steps.r[0], kHi = steps.kHi[0],
            kLo = steps.kLo[0];
    const V product = s * (f - r);
    V result = kHi - ((product - kLo) - f);
    const V kIsZero = Equal(dk, V::Broadcast(0));
    const bool anyKIsZero = AnyLane(kIsZero);
    if (anyKIsZero) result = Select(kIsZero, f - product, result);
    const W halfSquareWord = LogHalfSquareWords(hx);
    // Few vectors have such a lane.
    if (!AnyLane(halfSquareWord)) return result;
    const V halfSquare = Splat<T{0.5}>() * f * f;
    const V correction = s * (halfSquare + r);
    const V withHalfSquare =
        Select(kIsZero, f - (halfSquare - correction), kHi - ((halfSquare - (correction + kLo)) - f));
    return Select(LanesOf<T>(halfSquareWord), withHalfSquare, result);
  }
}

// LogLanes past the tests of LogOfVectorsOnMainPath, on N vectors with k other than 0 in every lane, from the
// int32 lanes of k and halfSquareWord of each pair of vectors; the pairs with a lane of halfSquareWord take
// f^2 / 2 out in those lanes as the kernel does. Each result is kHi - ((a - b) - f): a = s * (f - r) and
// b = kLo, or a = f^2 / 2 and b = s * (f^2 / 2 + r) + kLo. The steps of every vector come before the branch
// for f^2 / 2, so that a wrong guess there does not hold them up.
template <size_t N>
inline std::array<Packed<double>, N> LogOfTestedLanes(
    const std::array<Packed<double>, N>& x, const std::array<Packed<int32_t>, N / 2>& k,
    const std::array<Packed<int32_t>, N / 2>& halfSquareWord) {
  using V = Packed<double>;
  using W = Packed<int32_t>;
  std::array<W, N> kOfVector, kShifted, squareWord;
  for (size_t p = 0; p < N / 2; ++p) {
    kOfVector[2 * p] = k[p];
    kOfVector[2 * p + 1] = UpperPair(k[p]);
    kShifted[2 * p] = ExponentBitsLanes<double>(k[p]);
    kShifted[2 * p + 1] = ExponentBitsLanes<double, true>(k[p]);
    squareWord[2 * p] = halfSquareWord[p];
    squareWord[2 * p + 1] = UpperPair(halfSquareWord[p]);
  }
  const auto [dk, f, s, r, kHi, kLo] = LogStepsOf<double, N>(x, kOfVector, kShifted);
  std::array<V, N> result;
  for (size_t i = 0; i < N; i += 2) {
    // About one pair in five has such a lane.
    if (!AnyLane(halfSquareWord[i / 2])) {
      for (size_t j = i; j < i + 2; ++j) result[j] = s[j] * (f[j] - r[j]);
      for (size_t j = i; j < i + 2; ++j) result[j] = kHi[j] - ((result[j] - kLo[j]) - f[j]);
    } else {
      for (size_t j = i; j < i + 2; ++j) {
        const V halfSquare = Splat<0.5>() * f[j] * f[j];
        const V square = LanesOf<double>(squareWord[j]);
        const V product = s[j] * Select(square, halfSquare + r[j], f[j] - r[j]);
        // kLo is not 0, so kLo + 0 is kLo.
        result[j] = kHi[j] - ((Select(square, halfSquare, product) - (kLo[j] + (square & product))) - f[j]);
      }
    }
  }
  return result;
}

// LogLanes on each of two vectors, out of line for the same reason as ApplyToEachLane.
template <class T>
[[gnu::noinline]] inline std::array<Packed<T>, 2> LogOfEachVector(Packed<T> x0, Packed<T> x1) {
  return {LogLanes(x0), LogLanes(x1)};
}

// LogLanes on N vectors of doubles, N even, where every lane takes the main path: positive, normal and
// finite, outside the fraction words next to that of 1, with k other than 0; false, with results untouched,
// for any other group. Each pair of vectors has its tests and exponent steps on its high words in one vector
// of int32 lanes. The chains of several pairs side by side keep more of the machine busy than one pair's.
template <size_t N>
[[gnu::always_inline]] inline bool LogOfVectorsOnMainPath(const std::array<Packed<double>, N>& x,
                                                          std::array<Packed<double>, N>& results) {
  static_assert(N % 2 == 0);
  using W = Packed<int32_t>;
  // k is 0 from the halving fraction under the exponent of 0.5 up to it under the exponent of 1.
  constexpr uint32_t k_zero_end = static_cast<uint32_t>(high_word(1.0)) + log_halving_fraction<double>;
  constexpr uint32_t k_zero_start = k_zero_end - (1u << word_fraction_bits<double>);
  std::array<W, N / 2> hx, k, halfSquareWord;
  for (size_t p = 0; p < N / 2; ++p) hx[p] = HighWords(x[2 * p], x[2 * p + 1]);
  W mainPath = W::Broadcast(-1);
  for (size_t p = 0; p < N / 2; ++p) {
    const W positiveNormal =
        WordsWithin<high_word(ScalarTraits<double>::MinNormal), infinity_word<double>>(hx[p]);
    const W kIsZero = WordsWithin<k_zero_start, k_zero_end>(hx[p]);
    mainPath = mainPath & AndNot(LogNearOneWords<double>(hx[p]) | kIsZero, positiveNormal);
  }
  if (!AllLanes(mainPath)) return false;

  for (size_t p = 0; p < N / 2; ++p) {
    k[p] = LogExponent<double>(hx[p]);
    halfSquareWord[p] = LogHalfSquareWords(hx[p]);
  }
  RereadConstants();
  results = LogOfTestedLanes<N>(x, k, halfSquareWord);
  return true;
}

}  // namespace ve

// Plus and Minus of an integer array and a double array. The kernels, reached through a double array of
// stride 1: the 8- to 32-bit types against the sum or difference in double, rounded by std::round and
// clamped; the 64-bit types against the exact result. The broadcast routes: the classification of every
// kind of double against the tables it implements, each export with a broadcast double against the route
// it takes and against the kernel wherever the double sum is exact, fills that read no integer, and n = 0
// reading nothing. The layouts are in plus_minus_double_layouts_test.cpp.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "int_arith/plus_minus_double.h"
#include "int_rules/limits.h"
#include "int_rules/saturating.h"
#include "support/exact_sum.h"
#include "support/int_arguments.h"
#include "support/int_double_table.h"
#include "support/int_rows.h"
#include "support/layouts.h"
#include "support/placed_array.h"
#include "vecore/int_arith.h"

namespace ve::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The four exports of a type: the double as the second operand (Right) or as the first (Left).
enum class Form { PlusRight, PlusLeft, MinusRight, MinusLeft };
constexpr Form every_form[] = {Form::PlusRight, Form::PlusLeft, Form::MinusRight, Form::MinusLeft};

std::string NameOf(Form form) {
  switch (form) {
    case Form::PlusRight: return "IntVectorPlus(integers, doubles)";
    case Form::PlusLeft: return "IntVectorPlus(doubles, integers)";
    case Form::MinusRight: return "IntVectorMinus(integers, doubles)";
    default: return "IntVectorMinus(doubles, integers)";
  }
}

// One call with the integer array i and the double array d in the places of the form.
template <class T>
void Call(Form form, T* out, T* i, double* d, unsigned int os, unsigned int is, unsigned int ds,
          unsigned int n) {
  switch (form) {
    case Form::PlusRight: return IntVectorPlus<T>(out, i, d, os, is, ds, n);
    case Form::PlusLeft: return IntVectorPlus<T>(out, d, i, os, ds, is, n);
    case Form::MinusRight: return IntVectorMinus<T>(out, i, d, os, is, ds, n);
    case Form::MinusLeft: return IntVectorMinus<T>(out, d, i, os, ds, is, n);
  }
}

// One element through a form, the double at stride 1 (the kernel) or broadcast.
template <class T>
T One(Form form, T a, double d, unsigned int doubleStride) {
  T out = 0;
  Call(form, &out, &a, &d, 1, 1, doubleStride, 1);
  return out;
}

Combination CombinationOf(Form form) {
  if (form == Form::MinusRight) return Combination::Minus;
  return form == Form::MinusLeft ? Combination::MinusFromDouble : Combination::Plus;
}

// The double result of an 8- to 32-bit kernel: one addition or subtraction, a - d or d - a.
template <class T>
double InDouble(Form form, T a, double d) {
  const auto x = static_cast<double>(a);
  if (form == Form::MinusRight) return x - d;
  return form == Form::MinusLeft ? d - x : x + d;
}

// What the kernel of a form gives: for 8 to 32 bits the double result rounded half away from zero and
// clamped, NaN giving 0; for 64 bits the exact result, rounded and clamped.
template <class T>
T KernelReference(Form form, T a, double d) {
  if constexpr (is_64_bit<T>) {
    return ExactlyRounded(CombinationOf(form), a, d);
  } else {
    const double x = InDouble(form, a, d);
    if (std::isnan(x)) return 0;
    return static_cast<T>(
        std::clamp(std::round(x), IntegerLimits<T>::LowerBound, IntegerLimits<T>::UpperBound));
  }
}

// Every pair through each form with the double array at stride 1, in one call per form.
template <class T>
void ExpectKernelOnPairs(const std::vector<std::pair<T, double>>& pairs) {
  const size_t n = pairs.size();
  std::vector<T> integers(n), out(n);
  std::vector<double> doubles(n);
  for (size_t k = 0; k < n; ++k) std::tie(integers[k], doubles[k]) = pairs[k];
  for (const Form form : every_form) {
    Call(form, out.data(), integers.data(), doubles.data(), 1, 1, 1, static_cast<unsigned int>(n));
    FirstMismatches failures(NameOf(form) + "<" + IntegerTypeNames::GetName<T>(0) + ">");
    const bool left = form == Form::PlusLeft || form == Form::MinusLeft;
    for (size_t k = 0; k < n; ++k) {
      const T want = KernelReference(form, integers[k], doubles[k]);
      if (left) {
        failures.Expect(out[k], want, doubles[k], integers[k]);
      } else {
        failures.Expect(out[k], want, integers[k], doubles[k]);
      }
    }
  }
}

// The integers of a type to cross with the table of doubles: all of them for 8 bits, else the edges.
template <class T>
std::vector<T> IntegersToCross() {
  if constexpr (sizeof(T) == 1) {
    std::vector<T> all;
    for (int k = 0; k < 256; ++k) all.push_back(static_cast<T>(k));
    return all;
  } else {
    return Edges<T>();
  }
}

template <class T>
class PlusMinusDouble : public testing::Test {};
TYPED_TEST_SUITE(PlusMinusDouble, IntegerTypes, IntegerTypeNames);

// Every integer of the crossing with every double of the table, then random pairs: weighted doubles with
// random integers and with integers near them, where sums and differences come close to halves and limits.
TYPED_TEST(PlusMinusDouble, KernelsAgainstTheReference) {
  using T = TypeParam;
  std::vector<std::pair<T, double>> pairs;
  for (const T a : IntegersToCross<T>()) {
    for (const double d : MixedOperandDoubles<T>()) pairs.emplace_back(a, d);
  }
  if constexpr (sizeof(T) > 1) {
    IntegerArguments arguments;
    for (int k = 0; k < 50'000; ++k) {
      const double d = arguments.Double();
      pairs.emplace_back(arguments.Coin() ? arguments.Integer<T>() : arguments.Near<T>(d), d);
    }
  }
  ExpectKernelOnPairs(pairs);
}

// The route of a broadcast double, as the tables of the dispatch give it; for a hand-over, also the route
// that the negated value then takes in the other family.
template <class T>
struct Expected {
  Route route;
  T value = 0;
  Route then = Route::Kernel;
  T thenValue = 0;
};

template <class T>
Expected<T> Fill(T value) {
  return {Route::Fill, value};
}
template <class T>
Expected<T> Same(T c) {
  return {Route::SameType, c};
}
template <class T>
Expected<T> Kernel() {
  return {Route::Kernel};
}
template <class T>
Expected<T> HandOver(Expected<T> then) {
  return {Route::HandOver, 0, then.route, then.value};
}

template <class T>
struct RouteRow {
  double x;
  Expected<T> plus, minusRight, minusLeft;
  const char* note;
};

template <class T>
std::string DescribeRoute(Route route, T value) {
  static constexpr const char* names[] = {"same type", "fill", "hand-over", "kernel"};
  std::string text = names[static_cast<int>(route)];
  if (route == Route::SameType || route == Route::Fill) text += " with " + DescribeValue(value);
  return text;
}

template <class T>
void ExpectRoute(const std::string& family, BroadcastRoute<T> (*classify)(double),
                 BroadcastRoute<T> (*other)(double), const RouteRow<T>& row, const Expected<T>& want) {
  const BroadcastRoute<T> got = classify(row.x);
  const bool valued = want.route == Route::SameType || want.route == Route::Fill;
  EXPECT_TRUE(got.route == want.route && (!valued || got.value == want.value))
      << family << "<" << IntegerTypeNames::GetName<T>(0) << "> of " << Describe(row.x) << ": "
      << DescribeRoute(got.route, got.value) << ", want " << DescribeRoute(want.route, want.value) << " (" << row.note
      << ")";
  if (want.route != Route::HandOver || got.route != Route::HandOver) return;
  const BroadcastRoute<T> then = other(FlipSign(row.x));
  const bool thenValued = want.then == Route::SameType || want.then == Route::Fill;
  EXPECT_TRUE(then.route == want.then && (!thenValued || then.value == want.thenValue))
      << family << "<" << IntegerTypeNames::GetName<T>(0) << "> of " << Describe(row.x) << " hands over: "
      << DescribeRoute(then.route, then.value) << ", want " << DescribeRoute(want.then, want.thenValue) << " ("
      << row.note << ")";
}

// One row per kind of broadcast value of the decision tables, several values for most. The 64-bit types
// have no halves near their limits: 2^52 - 1/2 stands in.
template <class T>
std::vector<RouteRow<T>> RouteRows() {
  using Limits = IntegerLimits<T>;
  constexpr T min = Limits::Min, max = Limits::Max;
  const double lower = Limits::LowerBound;
  const double below = is_64_bit<T> ? IntegerArguments::Ulps(lower, -1) : lower - 1;
  const double above = is_64_bit<T> ? Limits::UpperBound : Limits::UpperBound + 1;
  const double top = is_64_bit<T> ? IntegerArguments::Ulps(Limits::UpperBound, -1) : Limits::UpperBound;
  const T topValue = is_64_bit<T> ? static_cast<T>(static_cast<uint64>(top)) : max;
  const double topHalf = is_64_bit<T> ? 0x1p52 - 0.5 : Limits::UpperBound - 0.5;
  const T topHalfWhole = is_64_bit<T> ? static_cast<T>((uint64{1} << 52) - 1) : static_cast<T>(max - 1);
  const T k = 2;
  if constexpr (std::is_signed_v<T>) {
    const Expected<T> kernel = Kernel<T>();
    const Expected<T> toPlusKernel = HandOver(kernel);
    std::vector<RouteRow<T>> rows = {
        {nan, Fill<T>(0), Fill<T>(0), Fill<T>(0), "NaN"},
        {-inf, Fill(min), HandOver(Fill(max)), Fill(min), "-Inf"},
        {inf, Fill(max), Fill(min), Fill(max), "+Inf"},
        {below, kernel, toPlusKernel, kernel, "just below MIN"},
        {-1e300, kernel, toPlusKernel, kernel, "far below MIN"},
        {-2.5, kernel, toPlusKernel, kernel, "a negative half"},
        {0.0, Same<T>(0), Same<T>(0), Same<T>(0), "zero"},
        {-0.0, Same<T>(0), Same<T>(0), Same<T>(0), "-0 is neither negative nor a half"},
        {3.25, Same<T>(3), Same<T>(3), Same<T>(3), ""},
        {-3.75, Same<T>(-4), Same<T>(-4), Same<T>(-4), "negative, and no hand-over"},
        {lower, Same(min), Same(min), Same(min), "MIN"},
        {top, Same(topValue), Same(topValue), Same(topValue), "MAX, or the largest double below 2^63"},
        {largest_below_half, Same<T>(0), Same<T>(0), Same<T>(0), "exact conversion: 0, not 1"},
        {-largest_below_half, kernel, HandOver(Same<T>(0)), kernel,
         "x - floor(x) is 0.5 in double: a half to these tests"},
        {2.5, kernel, kernel, kernel, "a positive half"},
        {topHalf, kernel, kernel, kernel, "a half below MAX"},
        {above, kernel, kernel, kernel, "just above MAX"},
        {1e300, kernel, kernel, kernel, "far above MAX"},
    };
    if constexpr (!is_64_bit<T>) {
      rows.push_back({lower + 0.5, kernel, toPlusKernel, kernel, "MIN + 1/2"});
      rows.push_back({lower - 0.5, kernel, toPlusKernel, kernel, "MIN - 1/2"});
      rows.push_back({Limits::UpperBound + 0.5, kernel, kernel, kernel, "MAX + 1/2"});
    } else {
      rows.push_back({0x1p52 + 1, Same<T>((int64{1} << 52) + 1), Same<T>((int64{1} << 52) + 1),
                      Same<T>((int64{1} << 52) + 1), "exact conversion: not 2^52 + 2"});
    }
    return rows;
  } else {
    std::vector<RouteRow<T>> rows = {
        {nan, Fill<T>(0), Fill<T>(0), Fill<T>(0), "NaN"},
        {-inf, Fill<T>(0), HandOver(Fill(max)), Fill<T>(0), "-Inf"},
        {inf, Fill(max), Fill<T>(0), Fill(max), "+Inf"},
        {-3.0, HandOver(Same<T>(3)), HandOver(Same<T>(3)), Fill<T>(0), "negative"},
        {-2.5, HandOver(Same(k)), HandOver(Same<T>(3)), Fill<T>(0), "a negative half"},
        {-0x1p-1074, HandOver(Same<T>(0)), HandOver(Same<T>(0)), Fill<T>(0), "the least negative"},
        {-1e300, HandOver(Same(max)), HandOver(Same(max)), Fill<T>(0), "far below 0"},
        {0.0, Same<T>(0), Same<T>(0), Same<T>(0), "zero"},
        {-0.0, Same<T>(0), Same<T>(0), Same<T>(0), "-0 is not negative"},
        {3.25, Same<T>(3), Same<T>(3), Same<T>(3), ""},
        {top, Same(topValue), Same(topValue), Same(topValue), "MAX, or the largest double below 2^64"},
        {largest_below_half, Same<T>(0), Same<T>(0), Same<T>(0), "exact conversion: 0, not 1"},
        {2.5, Same<T>(3), Same(k), Same<T>(3), "a half k + 1/2: k + 1, k, k + 1"},
        {topHalf, Same(static_cast<T>(topHalfWhole + 1)), Same(topHalfWhole), Same(static_cast<T>(topHalfWhole + 1)),
         "a half below MAX"},
        {above, Same(max), Same(max), Kernel<T>(), "just above MAX"},
        {1e300, Same(max), Same(max), Kernel<T>(), "far above MAX"},
    };
    if constexpr (!is_64_bit<T>) {
      rows.push_back({Limits::UpperBound + 0.5, Same(max), Same(max), Kernel<T>(),
                      "MAX + 1/2: above MAX, not a half to take k from"});
    }
    return rows;
  }
}

TYPED_TEST(PlusMinusDouble, BroadcastRoutesFollowTheTables) {
  using T = TypeParam;
  for (const RouteRow<T>& row : RouteRows<T>()) {
    // Plus hands over to minus with the integer array first, and minus to plus.
    ExpectRoute<T>("Plus", &PlusRoute<T>, &MinusRightRoute<T>, row, row.plus);
    ExpectRoute<T>("Minus(integers, doubles)", &MinusRightRoute<T>, &PlusRoute<T>, row, row.minusRight);
    ExpectRoute<T>("Minus(doubles, integers)", &MinusLeftRoute<T>, nullptr, row, row.minusLeft);
  }
}

// What a form gives with a broadcast x, by the route the classification picks: the same-type rule with c,
// the constant, the other family with -x, or the kernel.
template <class T>
T ByRoute(Form form, T a, double x) {
  const BroadcastRoute<T> route = form == Form::MinusRight  ? MinusRightRoute<T>(x)
                                  : form == Form::MinusLeft ? MinusLeftRoute<T>(x)
                                                            : PlusRoute<T>(x);
  switch (route.route) {
    case Route::SameType:
      if (form == Form::MinusRight) return SaturatingSub(a, route.value);
      return form == Form::MinusLeft ? SaturatingSub(route.value, a) : SaturatingAdd(a, route.value);
    case Route::Fill: return route.value;
    case Route::HandOver:
      return ByRoute(form == Form::MinusRight ? Form::PlusRight : Form::MinusRight, a, FlipSign(x));
    default: return KernelReference(form, a, x);
  }
}

// Whether every route must give what the kernel gives: its double result is exact, or x is NaN, infinite or
// huge, which give 0 or a bound on every route.
template <class T>
bool ExactInDouble(Form form, T a, double x) {
  if constexpr (is_64_bit<T>) return true;
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p126) return true;
  const ExactSum exact = CombinationOf(form) == Combination::Plus    ? ExactSum::Of(a) + ExactSum::Of(x)
                         : CombinationOf(form) == Combination::Minus ? ExactSum::Of(a) - ExactSum::Of(x)
                                                                     : ExactSum::Of(x) - ExactSum::Of(a);
  return exact == ExactSum::Of(InDouble(form, a, x));
}

// Each double of the table broadcast over the integers of the crossing (and random ones), in one call per
// form and double: the result of the route, and the kernel's result at stride 1 wherever the double result
// is exact. For 64 bits every route gives the exact result.
TYPED_TEST(PlusMinusDouble, BroadcastGivesTheRouteAndTheKernelWhereExact) {
  using T = TypeParam;
  std::vector<T> integers = IntegersToCross<T>();
  IntegerArguments arguments;
  for (int k = 0; k < 200; ++k) integers.push_back(arguments.Integer<T>());
  const auto n = static_cast<unsigned int>(integers.size());
  std::vector<T> broadcast(n), kernel(n);
  for (const Form form : every_form) {
    FirstMismatches byRoute(NameOf(form) + " broadcast, against its route");
    FirstMismatches againstKernel(NameOf(form) + " broadcast, against stride 1 where the result is exact");
    for (double x : MixedOperandDoubles<T>()) {
      std::vector<double> repeated(n, x);
      Call(form, broadcast.data(), integers.data(), &x, 1, 1, 0, n);
      Call(form, kernel.data(), integers.data(), repeated.data(), 1, 1, 1, n);
      for (size_t k = 0; k < n; ++k) {
        byRoute.Expect(broadcast[k], ByRoute(form, integers[k], x), integers[k], x);
        if (ExactInDouble(form, integers[k], x)) againstKernel.Expect(broadcast[k], kernel[k], integers[k], x);
      }
    }
  }
}

// A fill writes its constant at every output stride and reads nothing of the integer array.
TYPED_TEST(PlusMinusDouble, FillsReadNoInteger) {
  using T = TypeParam;
  constexpr T min = IntegerLimits<T>::Min, max = IntegerLimits<T>::Max;
  struct FillRow {
    Form form;
    double x;
    T want;
  };
  std::vector<FillRow> rows = {
      {Form::PlusRight, nan, 0},   {Form::PlusLeft, -nan, 0},  {Form::MinusRight, nan, 0},
      {Form::MinusLeft, nan, 0},   {Form::PlusRight, inf, max}, {Form::PlusLeft, -inf, min},
      {Form::MinusRight, inf, min}, {Form::MinusRight, -inf, max}, {Form::MinusLeft, -inf, min},
      {Form::MinusLeft, inf, max},
  };
  if constexpr (std::is_unsigned_v<T>) {
    rows.push_back({Form::MinusLeft, -1.0, 0});
    rows.push_back({Form::MinusLeft, -0x1p-1074, 0});
  }
  T* const unreadable = static_cast<T*>(UnreadableMemory());
  for (const FillRow& row : rows) {
    for (const unsigned int os : {1u, 3u, 0u}) {
      constexpr unsigned int n = 4;
      const T filler = static_cast<T>(~row.want);
      PlacedArray<T> out(n, os == 0 ? 1 : os, 0);
      for (size_t i = 0; i < out.slots(); ++i) out.Set(i, filler);
      double x = row.x;
      Call(row.form, out.data(), unreadable, &x, os, 1, 0, n);
      for (size_t i = 0; i < out.slots(); ++i) {
        const bool written = os == 0 ? i == 0 : i % os == 0 && i / os < n;
        EXPECT_EQ(out.Get(i), written ? row.want : filler)
            << NameOf(row.form) << "<" << IntegerTypeNames::GetName<T>(0) << "> of " << Describe(row.x)
            << ", output stride " << os << ": slot " << i;
      }
    }
  }
}

// n = 0 reads nothing: not the broadcast double, not the integers, and writes nothing.
TYPED_TEST(PlusMinusDouble, NothingAtLengthZero) {
  using T = TypeParam;
  T* const integers = static_cast<T*>(UnreadableMemory());
  auto* const doubles = static_cast<double*>(UnreadableMemory());
  for (const Form form : every_form) {
    for (const unsigned int ds : {0u, 1u}) Call(form, integers, integers, doubles, 1, 1, ds, 0);
  }
}

using Int8 = int8_t;
using Uint8 = uint8_t;

// The cases of the kernels that show their method: the rounding of the double result, saturation, the exact
// 64-bit sums and the double minus an uint64. The same through a broadcast double, unless noted.
TEST(PlusMinusDoubleCases, Kernels) {
  for (const unsigned int stride : {1u, 0u}) {
    const auto plus = [stride]<class T>(T a, double d) { return One(Form::PlusRight, a, d, stride); };
    const auto minus = [stride]<class T>(T a, double d) { return One(Form::MinusRight, a, d, stride); };
    const auto minusFrom = [stride]<class T>(double d, T b) { return One(Form::MinusLeft, b, d, stride); };
    const std::string where = stride == 1 ? " at stride 1" : " broadcast";
    EXPECT_EQ(plus(Int8{100}, 26.5), 127) << "126.5 away from zero" << where;
    EXPECT_EQ(plus(Int8{100}, 27.5), 127) << where;
    EXPECT_EQ(plus(Int8{100}, -228.5), -128) << where;
    EXPECT_EQ(plus(Int8{-100}, -27.5), -128) << "-127.5 away from zero" << where;
    EXPECT_EQ(plus(int16_t{7}, nan), 0) << where;
    EXPECT_EQ(plus(int32_t{7}, inf), 2147483647) << where;
    EXPECT_EQ(minus(uint16_t{7}, inf), 0) << where;
    EXPECT_EQ(plus(Int8{0}, -0.0), 0) << where;
    EXPECT_EQ(minus(Uint8{0}, 0.5), 0) << where;
    EXPECT_EQ(minus(Uint8{1}, 0.5), 1) << "0.5 away from zero" << where;
    EXPECT_EQ(minusFrom(0.25, uint16_t{1}), 0) << where;
    EXPECT_EQ(plus(Int8{0}, largest_below_half), 0) << "exact conversion of the sum" << where;
    EXPECT_EQ(plus(4294967294u, 0.5), 4294967295u) << where;
    EXPECT_EQ(plus(4294967295u, 0.5), 4294967295u) << where;
    EXPECT_EQ(minus(3000000000u, 1.0), 2999999999u) << "all 32 bits of the uint32" << where;
    EXPECT_EQ(minusFrom(4294967295.0, 2147483648u), 2147483647u) << where;
    // int64: the exact sum, and a half only where the fraction is exactly one half.
    const long long two_to_53_plus_1 = (1LL << 53) + 1;
    EXPECT_EQ(plus(5LL, -largest_below_half), 5) << "not a half" << where;
    EXPECT_EQ(minus(5LL, largest_below_half), 5) << where;
    EXPECT_EQ(minusFrom(-largest_below_half, -5LL), 5) << where;
    EXPECT_EQ(plus(-5LL, -largest_below_half), -5) << where;
    EXPECT_EQ(plus(5ULL, -largest_below_half), 5u) << where;
    EXPECT_EQ(plus(0LL, largest_below_half), 0) << where;
    EXPECT_EQ(plus(1LL, largest_below_half), 1) << where;
    EXPECT_EQ(plus(two_to_53_plus_1, 0.4), two_to_53_plus_1) << "no rounding of the sum to a double" << where;
    EXPECT_EQ(plus(two_to_53_plus_1, 0.5), two_to_53_plus_1 + 1) << where;
    EXPECT_EQ(plus(-3LL, 2.5), -1) << where;
    EXPECT_EQ(plus(int64_max, 1.0), int64_max) << where;
    EXPECT_EQ(plus(5LL, nan), 0) << where;
    EXPECT_EQ(plus(5LL, -inf), int64_min) << where;
    EXPECT_EQ(minusFrom(0.0, int64_min), int64_max) << "MIN has no negation" << where;
    EXPECT_EQ(minusFrom(-0x1p63, int64_min), 0) << where;
    EXPECT_EQ(minusFrom(-1e20, int64_min), int64_min) << where;
    EXPECT_EQ(minusFrom(-inf, int64_min), int64_min) << where;
    EXPECT_EQ(minusFrom(nan, int64_min), 0) << where;
    EXPECT_EQ(minus(int64_min, 1.0), int64_min) << where;
    EXPECT_EQ(minus(0LL, -0x1p63), int64_max) << where;
    EXPECT_EQ(minus(5ULL, 5.5), 0u) << where;
    EXPECT_EQ(minus(5ULL, 4.5), 1u) << where;
    EXPECT_EQ(minus(0ULL, -1e30), uint64_max) << where;
    EXPECT_EQ(minusFrom(2.5, 2ULL), 1u) << where;
    EXPECT_EQ(minusFrom(2.5, 3ULL), 0u) << where;
    EXPECT_EQ(minusFrom(0.4, 0ULL), 0u) << where;
    EXPECT_EQ(minusFrom(0x1p64, 0ULL), uint64_max) << where;
    EXPECT_EQ(minusFrom(0x1p64, 1ULL), uint64_max) << where;
    EXPECT_EQ(minusFrom(0x1p64, 2ULL), uint64_max - 1) << "2^64 - 2, from 2^64 / 2" << where;
    EXPECT_EQ(minusFrom(0x1p64, 3ULL), uint64_max - 2) << where;
    EXPECT_EQ(minusFrom(0x1p65, uint64_max), uint64_max) << where;
    EXPECT_EQ(minusFrom(inf, uint64_max), uint64_max) << where;
    EXPECT_EQ(minusFrom(-0.0, 0ULL), 0u) << where;
    EXPECT_EQ(minusFrom(-inf, 0ULL), 0u) << where;
    EXPECT_EQ(minusFrom(nan, 0ULL), 0u) << where;
  }
}

// The cases of the dispatch: which value the same-type route converts, and where it hands over.
TEST(PlusMinusDoubleCases, Dispatch) {
  const auto plus = []<class T>(T a, double x) { return One(Form::PlusRight, a, x, 0); };
  const auto plusLeft = []<class T>(double x, T b) { return One(Form::PlusLeft, b, x, 0); };
  const auto minus = []<class T>(T a, double x) { return One(Form::MinusRight, a, x, 0); };
  const auto minusFrom = []<class T>(double x, T b) { return One(Form::MinusLeft, b, x, 0); };
  EXPECT_EQ(minus(Int8{3}, -0.5), 4) << "hands 0.5 to the plus kernel: 3.5 away from zero";
  EXPECT_EQ(minus(Int8{-3}, -0.5), -3);
  EXPECT_EQ(minus(Int8{0}, -128.0), 127) << "c = -128, no hand-over";
  EXPECT_EQ(minus(Int8{-128}, -128.0), 0);
  EXPECT_EQ(minus(Int8{-128}, -128.5), 1) << "the plus kernel: 0.5 away from zero";
  EXPECT_EQ(minus(int16_t{-9}, -0.0), -9);
  EXPECT_EQ(minus(Uint8{255}, 254.5), 1) << "c = 254";
  EXPECT_EQ(minus(Uint8{254}, 254.5), 0);
  EXPECT_EQ(minusFrom(254.5, Uint8{254}), 1) << "c = 255";
  EXPECT_EQ(minusFrom(254.5, Uint8{255}), 0);
  EXPECT_EQ(plus(uint16_t{10}, -5.5), 5) << "hands 5.5 to minus, c = 5";
  EXPECT_EQ(plus(uint16_t{5}, -5.5), 0);
  EXPECT_EQ(plusLeft(-5.5, uint16_t{10}), 5) << "the integers become the first operand of minus";
  EXPECT_EQ(plus(Uint8{0}, 300.0), 255) << "c = MAX";
  EXPECT_EQ(plus(Uint8{255}, -300.0), 0);
  EXPECT_EQ(minus(0ULL, 0x1p64), 0u) << "c = MAX";
  EXPECT_EQ(minus(uint64_max, 0x1p64), 0u);
  EXPECT_EQ(minusFrom(0x1p64, 2ULL), uint64_max - 1) << "the kernel";
  EXPECT_EQ(minus(int16_t{0}, inf), -32768);
  EXPECT_EQ(minus(int16_t{0}, -inf), 32767) << "hands +Inf to plus";
  EXPECT_EQ(plusLeft(2147483648.0, -1), 2147483647) << "the kernel";
  EXPECT_EQ(plusLeft(2147483648.0, -2147483647 - 1), 0);
  EXPECT_EQ(plusLeft(2147483647.0, -5), 2147483642) << "c = MAX";
  EXPECT_EQ(plus(0LL, 0x1p52 + 1), (1LL << 52) + 1) << "exact conversion: c = 2^52 + 1";
  EXPECT_EQ(plus(0ULL, 0x1p52 + 1), (1ULL << 52) + 1);
  EXPECT_EQ(plus(-1LL, -(0x1p52 + 1)), -(1LL << 52) - 2);
  EXPECT_EQ(plus(Int8{0}, largest_below_half), 0) << "exact conversion: c = 0";
  EXPECT_EQ(minus(Uint8{9}, largest_below_half), 9);
  EXPECT_EQ(minus(Uint8{9}, -largest_below_half), 9) << "hands over; c = 0";
}

// The double result of the narrow kernels rounds once before RoundToInt, so where it is inexact a broadcast
// fast value, converted on its own, may give another result than the same value at stride 1.
TEST(PlusMinusDoubleCases, BroadcastAndKernelRoundDifferently) {
  EXPECT_EQ(One(Form::PlusRight, Int8{-100}, 0.5000000000000001, 0), -99) << "c = 1";
  EXPECT_EQ(One(Form::PlusRight, Int8{-100}, 0.5000000000000001, 1), -100) << "-99.5 in double";
  EXPECT_EQ(One(Form::PlusRight, Int8{1}, largest_below_half, 0), 1) << "c = 0";
  EXPECT_EQ(One(Form::PlusRight, Int8{1}, largest_below_half, 1), 2) << "1.5 in double";
  // A double array of equal elements is still a kernel's operand.
  std::vector<double> equal(40, 0.5000000000000001);
  std::vector<Int8> a(40, -100), out(40);
  IntVectorPlus<Int8>(out.data(), a.data(), equal.data(), 1, 1, 1, 40);
  EXPECT_EQ(std::count(out.begin(), out.end(), Int8{-100}), 40);
}

}  // namespace
}  // namespace ve::test

// Times, Max and Min of integer arrays, of one type and with a double: every export against its element rule
// in every layout; the values of the same-type forms on every path against the compiler's overflow builtins
// and the C scalar functions; the forms with a double against exact references, with the double as an array
// and broadcast, so that both routes of a broadcast give what its value gives at stride 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "int_rules/limits.h"
#include "int_rules/max_min.h"
#include "int_rules/plus_minus_times.h"
#include "support/int_arguments.h"
#include "support/int_double_table.h"
#include "support/int_edge_paths.h"
#include "support/int_layouts.h"
#include "support/int_pair_paths.h"
#include "support/int_rows.h"
#include "support/int_wide_reference.h"
#include "support/lanes.h"
#include "support/layouts.h"
#include "support/placed_array.h"
#include "vecore/int_arith.h"
#include "vecore/scalar.h"

namespace ve::test {
namespace {

// Runs each export through ExportOf, which turns an operation and a function pointer type into one
// concrete function. The layout suites hand that function to a shared checker together with the
// rule object for a single element. The value tests build operand lists, work out the wanted
// results without calling the export under test, and compare element by element. Two tables add
// single edge cases, whose integers stay long long until WithType supplies the element type. Calls
// with a double in the value tests pass through CallWithDouble, so operand order is handled in one
// place.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The enumerators are used as indexes into op_names, so both lists have to keep the same order.
enum class Op { Times, Max, Min };
constexpr const char* op_names[] = {"IntVectorTimes", "IntVectorMax", "IntVectorMin"};

// The arguments are the output, the two operands, then the strides of the output, the first and
// the second operand, and last the element count. The two forms below keep this order and change
// only which operand is a double.
template <class T>
using SameTypeForm = void (*)(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
using DoubleSecondForm = void (*)(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int);
template <class T>
using DoubleFirstForm = void (*)(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int);

// Each export name covers several signatures. Converting the name to Form on return picks the one
// that matches, so callers must spell out Form: with DoubleFirstForm<T> the same case yields the
// (T, double, T) function. A signature without a matching export fails to compile.
template <class T, class Form>
Form ExportOf(Op op) {
  switch (op) {
    case Op::Times: return IntVectorTimes<T>;
    case Op::Max: return IntVectorMax<T>;
    case Op::Min: return IntVectorMin<T>;
  }
  // Reached only by a value outside the enumeration, because each of the three cases returns.
  return nullptr;
}

// Builds the label used in failure messages: the export name, the type name in angle brackets,
// then form as given. Op::Max with "(T, T, double)" starts with "IntVectorMax<" and ends with
// ">(T, T, double)".
template <class T>
std::string Typed(Op op, const char* form) {
  return std::string(op_names[static_cast<int>(op)]) + "<" + IntegerTypeNames::GetName<T>(0) + ">" + form;
}

// ---- Every layout, against the rule objects

template <class T>
class TimesMaxMinLayouts : public testing::Test {};
TYPED_TEST_SUITE(TimesMaxMinLayouts, IntegerTypes, IntegerTypeNames);

// Checks both positions of the double separately, each with its own export. The rule receives its
// operands in the order of the export's arguments, so an overload of the rule for either order is
// exercised.
template <class T, class Rule>
void ExpectDoubleFormsInEveryLayout(Op op, Rule rule) {
  // The optional that the lambda returns always holds a value here, so the rule supplies a result
  // for each pair of elements it is asked about.
  ExpectRuleInEveryLayout(
      Export<T, T, double>::template Of<Storage::Real, Storage::Real>(Typed<T>(op, "(T, T, double)"),
                                                                     ExportOf<T, DoubleSecondForm<T>>(op)),
      [rule](Element<T> a, Element<double> b) -> std::optional<Element<T>> { return Element<T>{rule(a.re, b.re)}; },
      0, element_loop_coverage);
  // The template arguments now name the double first, and the lambda's parameter types swap with
  // them. Both have to agree with DoubleFirstForm, whose first operand pointer is the double*.
  ExpectRuleInEveryLayout(
      Export<T, double, T>::template Of<Storage::Real, Storage::Real>(Typed<T>(op, "(T, double, T)"),
                                                                     ExportOf<T, DoubleFirstForm<T>>(op)),
      [rule](Element<double> a, Element<T> b) -> std::optional<Element<T>> { return Element<T>{rule(a.re, b.re)}; },
      0, element_loop_coverage);
}

TYPED_TEST(TimesMaxMinLayouts, Times) {
  using T = TypeParam;
  // Times uses skeleton_coverage for 1- and 2-byte types only, while Max and Min below also use it
  // for 4-byte types. A 32-bit type is therefore checked with element_loop_coverage here and with
  // skeleton_coverage there.
  ExpectTwoOperandExport<T>("IntVectorTimes", ExportOf<T, SameTypeForm<T>>(Op::Times), IntTimesFtor{},
                            sizeof(T) <= 2 ? skeleton_coverage<T> : element_loop_coverage);
  // The forms with a double use element_loop_coverage for every element type, so no choice by size
  // is made for them.
  ExpectDoubleFormsInEveryLayout<T>(Op::Times, IntTimesFtor{});
}

TYPED_TEST(TimesMaxMinLayouts, Max) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorMax", ExportOf<T, SameTypeForm<T>>(Op::Max), IntMaxFtor{},
                            is_64_bit<T> ? element_loop_coverage : skeleton_coverage<T>);
  ExpectDoubleFormsInEveryLayout<T>(Op::Max, IntMaxFtor{});
}

TYPED_TEST(TimesMaxMinLayouts, Min) {
  using T = TypeParam;
  ExpectTwoOperandExport<T>("IntVectorMin", ExportOf<T, SameTypeForm<T>>(Op::Min), IntMinFtor{},
                            is_64_bit<T> ? element_loop_coverage : skeleton_coverage<T>);
  ExpectDoubleFormsInEveryLayout<T>(Op::Min, IntMinFtor{});
}

// ---- One type: values on every path

// The exact product clamped to T, from the overflow builtin: an overflow runs past the limit on the side of
// the product's sign.
template <class T>
T ClampedProduct(T a, T b) {
  T product;
  // The builtin returns true when the exact product does not fit, and product then holds the
  // wrapped bits, which must not be used.
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // An overflowing product has no zero operand, so the two signs settle its side. For int8_t, 16 *
  // -9 is -144 with differing signs and gives -128, while -128 * -1 is 128 with equal signs and
  // gives 127. Unsigned operands are never negative and so end at Max.
  return IsNegative(a) != IsNegative(b) ? IntegerLimits<T>::Min : IntegerLimits<T>::Max;
}

// The C scalar functions of the 8- to 32-bit types.
template <class T>
T ScalarMax(T a, T b) {
  // The conditions are settled at compile time, so one instance calls at most one of these
  // functions. The calls for other types are discarded, and no operand is converted to a foreign
  // width on the way.
  if constexpr (std::is_same_v<T, int8_t>) return veIntScalarMax_sint8(a, b);
  if constexpr (std::is_same_v<T, uint8_t>) return veIntScalarMax_uint8(a, b);
  if constexpr (std::is_same_v<T, int16_t>) return veIntScalarMax_sint16(a, b);
  if constexpr (std::is_same_v<T, uint16_t>) return veIntScalarMax_uint16(a, b);
  if constexpr (std::is_same_v<T, int32_t>) return veIntScalarMax_sint32(a, b);
  if constexpr (std::is_same_v<T, uint32_t>) return veIntScalarMax_uint32(a, b);
  return std::max(a, b);  // 64 bits have none
}

template <class T>
T ScalarMin(T a, T b) {
  // Same selection as in ScalarMax. The std::min at the end is reached only by types that match
  // none of the tests above it.
  if constexpr (std::is_same_v<T, int8_t>) return veIntScalarMin_sint8(a, b);
  if constexpr (std::is_same_v<T, uint8_t>) return veIntScalarMin_uint8(a, b);
  if constexpr (std::is_same_v<T, int16_t>) return veIntScalarMin_sint16(a, b);
  if constexpr (std::is_same_v<T, uint16_t>) return veIntScalarMin_uint16(a, b);
  if constexpr (std::is_same_v<T, int32_t>) return veIntScalarMin_sint32(a, b);
  if constexpr (std::is_same_v<T, uint32_t>) return veIntScalarMin_uint32(a, b);
  return std::min(a, b);
}

// Every pair of an 8-bit type. 16 bits: the values where the product's high and low halves change (128,
// 181, 182, 255, 256, 257, the top bit) and their negatives crossed with themselves and with the edges. 32
// and 64 bits: the edges crossed, and random pairs. int64 adds pairs whose high halves are equal.
template <class T>
void ForSameTypePairs(auto&& visit) {
  if constexpr (sizeof(T) == 1) {
    // An 8-bit type has 256 values, so all 65,536 pairs are cheap enough to visit and no edges
    // need choosing.
    ForEveryPair<T>(visit);
  } else {
    std::vector<T> values = Edges<T>();
    if constexpr (sizeof(T) == 2) {
      // The values bracket the limits of a square or a near square: 181 * 181 is 32761 and fits
      // int16_t, 182 * 182 is 33124 and does not; 255 * 257 is exactly 65535, 256 * 256 is one
      // more.
      for (const int v : {2, 127, 128, 129, 180, 181, 182, 183, 255, 256, 257, 0x7FFF, 0x8000, 0x8001, 0xFFFF}) {
        // The cast keeps the low 16 bits, so 0x8000 becomes -32768 for int16_t. Its negation has
        // the same low bits and lands on the same value. Such repeats only add pairs that are
        // checked twice.
        values.insert(values.end(), {static_cast<T>(v), static_cast<T>(-v)});
      }
    }
    ForCrossedAndRandom(values, 20000, visit);
    if constexpr (is_64_bit<T>) {
      IntegerArguments arguments;
      for (int i = 0; i < 2000; ++i) {
        // Both operands share these upper 32 bits, so their order depends on the lower halves,
        // which must be compared as unsigned even for a signed type. With lower halves 0x80000000
        // and 0x7FFFFFFF the first is larger, although it would be negative as a signed 32-bit
        // number. Independent random pairs almost never have equal upper halves.
        const uint64 high = arguments.Bits() & 0xFFFFFFFF00000000;
        visit(static_cast<T>(high | arguments.OfWidth(32)), static_cast<T>(high | arguments.OfWidth(32)));
      }
    }
  }
}

template <class T>
class TimesMaxMinValues : public testing::Test {};
TYPED_TEST_SUITE(TimesMaxMinValues, IntegerTypes, IntegerTypeNames);

TYPED_TEST(TimesMaxMinValues, SameTypeOnEveryPath) {
  using T = TypeParam;
  // The five vectors run in parallel: index i holds one pair and its three wanted results. They
  // are filled together in the callback below and must stay the same length.
  std::vector<T> a, b, times, max, min;
  ForSameTypePairs<T>([&](T x, T y) {
    a.push_back(x);
    b.push_back(y);
    // The wanted values are stored before any vector export runs, so nothing an export writes can
    // influence them.
    times.push_back(ClampedProduct(x, y));
    max.push_back(ScalarMax(x, y));
    min.push_back(ScalarMin(x, y));
  });
  // The three checks share a and b, so a pair chosen for a product limit is also compared by Max
  // and Min.
  ExpectPairsOnEveryPath<T>("IntVectorTimes", ExportOf<T, SameTypeForm<T>>(Op::Times), a, b, times);
  ExpectPairsOnEveryPath<T>("IntVectorMax", ExportOf<T, SameTypeForm<T>>(Op::Max), a, b, max);
  ExpectPairsOnEveryPath<T>("IntVectorMin", ExportOf<T, SameTypeForm<T>>(Op::Min), a, b, min);
}

// One row per edge case of one type, checked on every path of the loops.
struct SameTypeRow {
  Op op;
  Type type;
  // A uint64 value above INT64_MAX is written as the signed number with the same bits: -1 stands
  // for 2^64 - 1 and int64_min for 2^63. The cast to T restores it.
  long long a, b, want;  // as T
  const char* note = "";
};

TEST(TimesMaxMin, SameTypeEdgesOnEveryPath) {
  constexpr long long two_to_32 = 0x100000000;
  // Several rows come in pairs on either side of a limit. For int32, 46340 squared is 2147395600
  // and is kept, while 46341 squared is 2147488281 and becomes 2147483647. For int64, 3037000499
  // squared still fits and 3037000500 squared does not.
  const std::vector<SameTypeRow> rows = {
      {Op::Times, Type::I8, 127, 2, 127},
      {Op::Times, Type::I8, -128, -1, 127},
      {Op::Times, Type::I8, -128, 1, -128},
      {Op::Times, Type::I8, -128, -128, 127},
      {Op::Times, Type::I8, 16, -8, -128, "exactly MIN"},
      {Op::Times, Type::I8, 16, -9, -128, "saturated"},
      {Op::Times, Type::I8, 11, 11, 121},
      {Op::Times, Type::U8, 255, 255, 255},
      {Op::Times, Type::U8, 16, 16, 255},
      {Op::Times, Type::U8, 51, 5, 255, "exactly MAX"},
      {Op::Times, Type::U8, 200, 200, 255, "40000 is negative as a signed 16-bit product"},
      {Op::Times, Type::I16, 256, 128, 32767, "high half 0, low half with its top bit set"},
      {Op::Times, Type::I16, 181, 181, 32761},
      {Op::Times, Type::I16, -256, 128, -32768, "exactly MIN"},
      {Op::Times, Type::I16, -256, 129, -32768},
      {Op::Times, Type::I16, -32768, -1, 32767},
      {Op::Times, Type::I16, -1, -1, 1},
      {Op::Times, Type::U16, 65535, 65535, 65535},
      {Op::Times, Type::U16, 256, 256, 65535},
      {Op::Times, Type::U16, 255, 257, 65535, "exactly MAX"},
      {Op::Times, Type::U16, 65535, 1, 65535},
      {Op::Times, Type::I32, 46341, 46341, 2147483647},
      {Op::Times, Type::I32, 46340, 46340, 2147395600},
      {Op::Times, Type::I32, 65536, 32768, 2147483647},
      {Op::Times, Type::I32, -65536, 32768, -2147483648LL, "exactly MIN"},
      {Op::Times, Type::I32, -2147483648LL, -1, 2147483647},
      {Op::Times, Type::I32, -2147483648LL, 1, -2147483648LL},
      {Op::Times, Type::U32, 65536, 65536, 4294967295},
      {Op::Times, Type::U32, 65535, 65537, 4294967295, "exactly MAX"},
      {Op::Times, Type::U32, 4294967295, 1, 4294967295},
      {Op::Times, Type::I64, int64_min, -1, int64_max},
      {Op::Times, Type::I64, int64_min, 1, int64_min},
      {Op::Times, Type::I64, int64_min, 0, 0},
      {Op::Times, Type::I64, two_to_32, 0x80000000, int64_max},
      {Op::Times, Type::I64, -two_to_32, 0x80000000, int64_min, "exactly MIN"},
      {Op::Times, Type::I64, 3037000500, 3037000500, int64_max},
      {Op::Times, Type::I64, 3037000499, 3037000499, 9223372030926249001},
      {Op::Times, Type::I64, -3037000499, 3037000499, -9223372030926249001},
      {Op::Times, Type::U64, two_to_32, two_to_32, -1, "ah * bh"},
      {Op::Times, Type::U64, 2 * two_to_32, 0x80000000, -1, "ah * bl"},
      {Op::Times, Type::U64, 2 * two_to_32 - 1, two_to_32 - 1, -1, "carry of the last addition"},
      {Op::Times, Type::U64, two_to_32 - 1, two_to_32 + 1, -1, "exactly MAX"},
      {Op::Times, Type::U64, int64_min, 2, -1},
      {Op::Times, Type::U64, 0, -1, 0},
      {Op::Max, Type::I8, -128, 127, 127},
      {Op::Min, Type::I8, -128, 127, -128},
      {Op::Max, Type::I16, -32768, 32767, 32767},
      {Op::Min, Type::I32, -2147483648LL, 2147483647, -2147483648LL},
      {Op::Max, Type::I64, int64_min, int64_max, int64_max},
      {Op::Max, Type::U8, 0x80, 0x7F, 0x80, "unsigned order"},
      {Op::Max, Type::U16, 0x8000, 0x7FFF, 0x8000},
      {Op::Min, Type::U16, 0x8000, 0x7FFF, 0x7FFF},
      {Op::Max, Type::U32, 0x80000000, 0x7FFFFFFF, 0x80000000},
      {Op::Min, Type::U32, 0x80000000, 0x7FFFFFFF, 0x7FFFFFFF},
      {Op::Max, Type::U64, int64_min, int64_max, int64_min},
      {Op::Max, Type::I64, -1, 0, 0},
      {Op::Max, Type::I64, two_to_32 + 0x80000000, two_to_32 + 0x7FFFFFFF, two_to_32 + 0x80000000,
       "equal high halves"},
      {Op::Min, Type::I64, two_to_32 + 0x80000000, two_to_32 + 0x7FFFFFFF, two_to_32 + 0x7FFFFFFF},
      {Op::Max, Type::I16, 5, 5, 5},
  };
  for (const SameTypeRow& row : rows) {
    // The type is a run-time field of the row, while the exports are templates. WithType bridges
    // the two by calling the lambda with T set to the type that row.type names.
    WithType(row.type, [&]<class T>() {
      // The casts reduce the long long fields to the bits of T, so an operand and its wanted value
      // have to be written for the type named in the same row.
      ExpectOneCaseOnEveryPath<T>(Typed<T>(row.op, ""), ExportOf<T, SameTypeForm<T>>(row.op),
                                  static_cast<T>(row.a), static_cast<T>(row.b), static_cast<T>(row.want), row.note);
    });
  }
}

// ---- With a double

// What an element gives with the integer i and the double d, d first or second: exact comparisons, the
// product in double and exact rounding for 8 to 32 bits, the exact product for 64 bits.
template <class T>
T Want(Op op, bool doubleFirst, T i, double d) {
  // Times never looks at doubleFirst, because the order of the factors does not change the
  // product.
  if (op == Op::Times) {
    if constexpr (is_64_bit<T>) {
      // A product formed in double would first round the integer. 9007199254740993 is 2^53 + 1 and
      // has no double of its own, so times 3.0 it would miss the exact 27021597764222979.
      return wide::Product(i, d);
    } else {
      // An integer of at most 32 bits converts to double exactly, so the multiplication is the
      // only inexact step before the final rounding. For int8_t, 3 * 2.5 is 7.5 and gives 8, and
      // 50 * 3.0 is 150 and clamps to 127.
      return wide::Rounded<T>(static_cast<double>(i) * d);
    }
  }
  // The sign is that of d relative to i: 1 means the double is larger, -1 that it is smaller.
  // Swapping the arguments would exchange the results of Max and Min.
  const int order = wide::Compare(d, i);
  // A tie goes to the operand that comes first. An order other than -1, 0 or 1 satisfies neither
  // line, so the integer is kept.
  const bool doubleWins = op == Op::Max ? order == 1 || (doubleFirst && order == 0)
                                        : order == -1 || (doubleFirst && order == 0);
  // The double is compared before it is rounded. Max of 3 and 3.5 picks the double and gives 4.
  // Min of 3 and 2.6 also picks the double, yet the result is 3, because 2.6 rounds back up.
  return doubleWins ? wide::Rounded<T>(d) : i;
}

// Calls a form with a double on one integer array and one double array, d first or second.
template <class T>
void CallWithDouble(Op op, bool doubleFirst, T* out, T* integers, double* doubles, unsigned int os,
                    unsigned int is, unsigned int ds, unsigned int n) {
  // The strides change places together with the pointers. If only the pointers moved, a broadcast
  // stride of 0 meant for the double would be applied to the integers.
  if (doubleFirst) {
    ExportOf<T, DoubleFirstForm<T>>(op)(out, doubles, integers, os, ds, is, n);
  } else {
    ExportOf<T, DoubleSecondForm<T>>(op)(out, integers, doubles, os, is, ds, n);
  }
}

// Every integer against every double: as two arrays at stride 1, and with each double broadcast over the
// integers, through the blocks and one element at a time.
template <class T>
void ExpectAgainstDoubles(const std::vector<T>& integers, const std::vector<double>& doubles) {
  for (Op op : {Op::Times, Op::Max, Op::Min}) {
    for (bool doubleFirst : {false, true}) {
      const char* form = doubleFirst ? "(T, double, T)" : "(T, T, double)";
      {
        // One call covers the full cross product, so the result for a given pair may come from any
        // position in the loop.
        const size_t n = integers.size() * doubles.size();
        PlacedArray<T> x(n, 1, 0), out(n, 1, 0);
        PlacedArray<double> y(n, 1, 0);
        for (size_t i = 0; i < n; ++i) {
          // The integers cycle fastest and each double is held for one full cycle. With 256
          // integers, element 300 takes integer 44 and double 1.
          x.Set(i, integers[i % integers.size()]);
          y.Set(i, doubles[i / integers.size()]);
        }
        CallWithDouble<T>(op, doubleFirst, out.data(), x.data(), y.data(), 1, 1, 1, static_cast<unsigned int>(n));
        FirstMismatches mismatches(Typed<T>(op, form) + ", double array");
        for (size_t i = 0; i < n; ++i) {
          const T want = Want(op, doubleFirst, x.Get(i), y.Get(i));
          // The operands are passed on in the order of the call, so a reported mismatch reads like
          // the call that produced it.
          if (doubleFirst) {
            mismatches.Expect(out.Get(i), want, y.Get(i), x.Get(i));
          } else {
            mismatches.Expect(out.Get(i), want, x.Get(i), y.Get(i));
          }
        }
      }
      const size_t n = integers.size();
      // The shift is in bytes, and sizeof(T) moves the integers and the output by exactly one
      // element, which leaves each element aligned for its own type.
      for (size_t shift : {size_t{0}, sizeof(T)}) {
        // Created outside the loop over the doubles, so one collector serves all the broadcast
        // calls of this form and shift.
        FirstMismatches mismatches(Typed<T>(op, form) + ", broadcast double, " + std::to_string(shift) +
                                   " bytes off");
        // d is a copy because the exports take a plain double*, and the address of an element of
        // the const vector would not convert to that.
        for (double d : doubles) {
          // New arrays for each double keep the previous call's results out of the output, where
          // an element left unwritten could otherwise pass as correct.
          PlacedArray<T> x(n, 1, shift), out(n, 1, shift);
          for (size_t i = 0; i < n; ++i) x.Set(i, integers[i]);
          // Stride 0 with the address of a single double is the broadcast: every element uses d,
          // and no second double exists behind it to be read.
          CallWithDouble<T>(op, doubleFirst, out.data(), x.data(), &d, 1, 1, 0, static_cast<unsigned int>(n));
          for (size_t i = 0; i < n; ++i) {
            const T want = Want(op, doubleFirst, integers[i], d);
            if (doubleFirst) {
              mismatches.Expect(out.Get(i), want, d, integers[i]);
            } else {
              mismatches.Expect(out.Get(i), want, integers[i], d);
            }
          }
        }
      }
    }
  }
}

// The integers, and for 64 bits the doubles next to them: integers near 2^52, 2^53, 2^62, 2^63 and 2^64
// against the doubles a few units in the last place away.
template <class T>
std::vector<T> IntegersAgainstDoubles() {
  if constexpr (sizeof(T) == 1) {
    return EveryValue<T>();
  } else {
    std::vector<T> values = Edges<T>();
    IntegerArguments arguments;
    // Random integers fill the space between the edges. The 8-bit branch above needs none, since
    // it already returns every value.
    for (int i = 0; i < 100; ++i) values.push_back(arguments.Integer<T>());
    if constexpr (is_64_bit<T>) {
      for (const uint64 power : {uint64{1} << 52, uint64{1} << 53, uint64{1} << 62, uint64{1} << 63}) {
        for (int k = -3; k <= 3; ++k) {
          // The sum is formed in uint64, where a negative k wraps to the intended value: 2^52 plus
          // the bits of -3 is 2^52 - 3. The same arithmetic on int64 would overflow at 2^63.
          const uint64 near = power + static_cast<uint64>(k);
          // 0 - near is the two's complement negation, so for int64 it gives the negative
          // neighbour and for uint64 the value 2^64 - near.
          values.insert(values.end(), {static_cast<T>(near), static_cast<T>(0 - near)});
        }
      }
      // Doubles just below 2^64 are 2048 apart, so for uint64 the values 2^64 - 1024 and 2^64 -
      // 3072 lie midway between two doubles and 2^64 - 2048 is one. For int64 the same bits are
      // -1024, -2048 and -3072.
      for (int k = 1; k <= 3; ++k) values.push_back(static_cast<T>(0 - uint64{1024} * k));  // below 2^64
    }
    return values;
  }
}

template <class T>
std::vector<double> DoublesAgainstIntegers() {
  std::vector<double> doubles = MixedOperandDoubles<T>();
  if constexpr (is_64_bit<T>) {
    for (const double power : {0x1p52, 0x1p53, 0x1p60, 0x1p62, 0x1p63, 0x1p64}) {
      for (int ulps = -3; ulps <= 3; ++ulps) {
        const double near = IntegerArguments::Ulps(power, ulps);
        // Adding 0.5 yields a fraction only where doubles are that finely spaced, as just below
        // 2^52. From 2^53 upward the sum rounds back to near, so those entries are repeats.
        doubles.insert(doubles.end(), {near, FlipSign(near), near + 0.5});
      }
    }
    doubles.insert(doubles.end(), {0x1p60 + 256, 0x1p52 + 3, 3.0, -0.5, 0.25, 1.0000000001});
  }
  return doubles;
}

TYPED_TEST(TimesMaxMinValues, WithADoubleAgainstExactReferences) {
  using T = TypeParam;
  ExpectAgainstDoubles<T>(IntegersAgainstDoubles<T>(), DoublesAgainstIntegers<T>());
}

// One row: an integer and a double of one type, with the result wanted from every element of an array of
// them, for the double as an array and broadcast.
struct DoubleRow {
  Op op;
  Type type;
  // Also decides a tie in Want and which label the failure message carries.
  bool doubleFirst;
  long long integer;  // as T
  double d;
  long long want;  // as T
  const char* note = "";
};

// These names fill the doubleFirst column of the table below: left puts the double in front of the
// integer, right puts it behind.
constexpr bool right = false, left = true;  // where the double is

TEST(TimesMaxMin, WithADoubleEdgesOnBothRoutes) {
  constexpr long long two_to_60 = 0x1000000000000000, two_to_62 = 0x4000000000000000;
  constexpr long long two_to_52 = 0x10000000000000;
  // The first rows separate an exact comparison from one in double. 2^62 + 1 converts to 2^62,
  // which would tie with 0x1p62 and lose the larger integer. 2^60 + 200 converts to 2^60 + 256,
  // because doubles there are 256 apart, and would look equal to a double that is really larger.
  const std::vector<DoubleRow> rows = {
      {Op::Max, Type::I64, left, two_to_62 + 1, 0x1p62, two_to_62 + 1, "exact: the integer is larger"},
      {Op::Min, Type::I64, left, two_to_62 + 1, 0x1p62, two_to_62, ""},
      {Op::Min, Type::I64, right, two_to_62 + 1, 0x1p62, two_to_62, ""},
      {Op::Max, Type::I64, right, two_to_60 + 200, 0x1p60 + 256, two_to_60 + 256, "the double is larger"},
      {Op::Max, Type::I64, left, two_to_60 + 200, 0x1p60 + 256, two_to_60 + 256, ""},
      {Op::Max, Type::I64, right, 0, 0x1p52 + 1, two_to_52 + 1, "exact rounding of a whole double"},
      {Op::Max, Type::I8, right, 0, largest_below_half, 0, "exact rounding: 0.5 added in double gives 1"},
      {Op::Times, Type::I16, left, 1, largest_below_half, 0, ""},
      {Op::Max, Type::I8, right, 3, 3.0, 3, ""},
      {Op::Max, Type::I8, right, 3, 3.5, 4, "3.5 rounds away from zero"},
      {Op::Max, Type::I8, right, 4, 3.5, 4, ""},
      {Op::Max, Type::I8, right, 5, 3.5, 5, ""},
      {Op::Max, Type::I8, right, 3, 3.4, 3, "the double wins and rounds to the integer"},
      {Op::Min, Type::I8, right, 3, 2.6, 3, ""},
      {Op::Min, Type::I8, right, 3, 2.4, 2, ""},
      {Op::Max, Type::I8, right, -3, -2.5, -3, "-2.5 rounds to -3"},
      {Op::Max, Type::U8, right, 5, -3.0, 5, ""},
      {Op::Min, Type::U8, right, 5, -3.0, 0, ""},
      {Op::Min, Type::U8, right, 0, -0.4, 0, ""},
      {Op::Max, Type::I8, right, -100, 128.0, 127, "out of range"},
      {Op::Min, Type::I8, right, -100, 128.0, -100, ""},
      {Op::Max, Type::I8, right, -100, 127.0, 127, ""},
      {Op::Min, Type::I8, right, 100, -128.0, -128, ""},
      {Op::Max, Type::I16, right, 7, nan, 7, "a NaN never wins"},
      {Op::Min, Type::I16, left, 7, nan, 7, ""},
      {Op::Max, Type::U32, left, 7, inf, 4294967295, ""},
      {Op::Min, Type::U32, left, 7, inf, 7, ""},
      {Op::Max, Type::I32, right, 7, -inf, 7, ""},
      {Op::Min, Type::I32, right, 7, -inf, -2147483648LL, ""},
      {Op::Max, Type::I8, right, -1, -0.0, 0, "-0.0 is 0"},
      {Op::Min, Type::U8, right, 7, -0.0, 0, ""},
      {Op::Max, Type::I8, left, 5, 5.0, 5, "a tie"},
      {Op::Max, Type::I64, left, int64_min, -0x1p63, int64_min, ""},
      {Op::Max, Type::I64, right, 5, 0x1p63, int64_max, ""},
      {Op::Max, Type::U64, right, 5, 0x1p64 - 2048, -2048, ""},
      {Op::Max, Type::U64, right, 5, 0x1p64, -1, ""},
      {Op::Max, Type::U64, right, -1, 0x1p64, -1, ""},
      {Op::Min, Type::U64, right, 5, -1.0, 0, ""},
      {Op::Max, Type::U32, right, 4294967295, 4294967295.25, 4294967295, "the double wins and saturates"},
      {Op::Min, Type::U32, right, 4294967295, 2147483648.5, 2147483649, "above the int32 range"},
      {Op::Times, Type::I8, right, 50, 3.0, 127, ""},
      {Op::Times, Type::I8, right, -50, 3.0, -128, ""},
      {Op::Times, Type::I8, right, 3, 2.5, 8, "7.5 rounds away from zero"},
      {Op::Times, Type::I8, right, -3, 2.5, -8, ""},
      {Op::Times, Type::I8, right, 60, 2.5, 127, ""},
      {Op::Times, Type::I8, right, 0, 128.0, 0, ""},
      {Op::Times, Type::I8, right, 1, 128.0, 127, ""},
      {Op::Times, Type::I8, right, -1, 128.0, -128, ""},
      {Op::Times, Type::I8, right, 0, inf, 0, "0 times an infinity"},
      {Op::Times, Type::I8, right, -1, inf, -128, ""},
      {Op::Times, Type::I8, right, 5, -0.0, 0, ""},
      {Op::Times, Type::I8, right, 5, nan, 0, ""},
      {Op::Times, Type::U8, right, 200, -1.0, 0, ""},
      {Op::Times, Type::U8, right, 1, 0.5, 1, ""},
      {Op::Times, Type::U8, right, 3, 0.5, 2, ""},
      {Op::Times, Type::I16, left, 3, -1.5, -5, "-4.5 rounds away from zero"},
      {Op::Times, Type::U32, right, 4294967295, 0.5, 2147483648, "above the int32 range"},
      {Op::Times, Type::U32, right, 4294967295, 1.0000000001, 4294967295, ""},
      {Op::Times, Type::I32, right, 2147483647, 2.0, 2147483647, ""},
      {Op::Times, Type::I32, right, -2147483648LL, -1.0, 2147483647, ""},
      {Op::Times, Type::I64, right, int64_min, -1.0, int64_max, ""},
      {Op::Times, Type::I64, right, int64_min, 1.0, int64_min, ""},
      {Op::Times, Type::I64, right, int64_min, 0.5, -4611686018427387904, ""},
      {Op::Times, Type::I64, right, 3, -0.5, -2, ""},
      {Op::Times, Type::I64, right, 0, -inf, 0, ""},
      {Op::Times, Type::I64, right, 5, -inf, int64_min, ""},
      {Op::Times, Type::I64, right, 5, nan, 0, ""},
      {Op::Times, Type::I64, left, 9007199254740993, 3.0, 27021597764222979, "exact, not rounded to a double"},
      {Op::Times, Type::U64, right, -1, 0.5, int64_min, "2^64 - 1 times 0.5 rounds up to 2^63"},
      {Op::Times, Type::U64, right, 3, 0.5, 2, ""},
      {Op::Times, Type::U64, left, 1, 0x1p64, -1, ""},
      {Op::Times, Type::U64, right, 7, -0.25, 0, ""},
      {Op::Times, Type::U64, right, 0, 0x1p64, 0, ""},
      {Op::Times, Type::U64, right, 3, 0x1p64 - 2048, -1, ""},
  };
  for (const DoubleRow& row : rows) {
    WithType(row.type, [&]<class T>() {
      // For an even number of lanes this count is never a multiple of it, so a loop that works in
      // groups of Lanes has elements left over.
      constexpr unsigned int n = 3 * Packed<T>::Lanes + 5;
      const T integer = static_cast<T>(row.integer), want = static_cast<T>(row.want);
      const std::string call = Typed<T>(row.op, row.doubleFirst ? "(T, double, T)" : "(T, T, double)") + "(" +
                               DescribeValue(integer) + ", " + DescribeValue(row.d) + ")";
      // Stride 1 gives the double as an array and stride 0 broadcasts it. Both must produce the
      // same wanted value from the same row.
      for (unsigned int ds : {1u, 0u}) {
        PlacedArray<T> x(n, 1, sizeof(T)), out(n, 1, sizeof(T));
        PlacedArray<double> y(n, ds, 0);
        for (size_t i = 0; i < n; ++i) x.Set(i, integer);
        // Filled by slots() and not by n, because at stride 0 the array is not laid out for n
        // separate doubles.
        for (size_t i = 0; i < y.slots(); ++i) y.Set(i, row.d);
        CallWithDouble<T>(row.op, row.doubleFirst, out.data(), x.data(), y.data(), 1, 1, ds, n);
        for (size_t i = 0; i < n; ++i) {
          // Each element is compared, as a wrong result may appear only in the grouped part or
          // only in the leftover elements.
          EXPECT_EQ(out.Get(i), want) << call << (ds == 0 ? ", broadcast" : ", array") << ": element " << i
                                      << " is " << DescribeValue(out.Get(i)) << ", want "
                                      << DescribeValue(want) << " " << row.note;
        }
      }
    });
  }
}

// n = 0 returns before the broadcast double is read, on every export with a double.
TYPED_TEST(TimesMaxMinValues, NothingReadForNoElements) {
  using T = TypeParam;
  // Any access through these pointers would fault, so the test has no expectations of its own: it
  // passes when every call returns.
  auto* unreadable = static_cast<double*>(UnreadableMemory());
  auto* nowhere = static_cast<T*>(UnreadableMemory());
  for (Op op : {Op::Times, Op::Max, Op::Min}) {
    // The stride of the double is 0, the case in which a loop might load the value once up front,
    // before looking at the count.
    for (bool doubleFirst : {false, true}) CallWithDouble<T>(op, doubleFirst, nowhere, nowhere, unreadable, 1, 1, 0, 0);
  }
}

}  // namespace
}  // namespace ve::test

// The values of the same-type integer exports on every path of their loops: all 65,536 pairs of the 8-bit
// types and the edges and random pairs of the wider ones, against sums and differences from the compiler's
// overflow builtins, clamped; the edge cases of the operations in one table; the complement undone by
// itself; and the signed and unsigned instances of a width writing the same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "int_rules/limits.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"
#include "support/lanes.h"
#include "support/skeleton_paths.h"
#include "support/int_edge_paths.h"
#include "vecore/int_arith.h"

namespace ve::test {
namespace {

// Drives six element-wise exports through one dispatcher, Call, with Want giving the result for a
// single pair. ExpectOnPairs joins the two: it places the operands, runs a family on three output
// placements and compares each element. The typed tests feed it pair lists or check identities
// that need no reference, such as a complement applied twice. The table at the end takes single
// cases through WithType to the same dispatcher. The order of the enumerators matters, because
// their values index family_names.
enum class Family { Plus, Minus, Bitand, Bitor, Bitxor, Bitcmp };

constexpr const char* family_names[] = {"IntVectorPlus",   "IntVectorMinus",  "IntVectorBitand",
                                        "IntVectorBitor",  "IntVectorBitxor", "IntVectorBitcmp"};

// One export of a family; Bitcmp takes a alone.
template <class T>
void Call(Family family, T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs,
          unsigned int n) {
  // Bitcmp drops b and bs, so callers can treat all six families alike and pass any second operand
  // there. A value outside the enumeration would call nothing and leave out as it was.
  switch (family) {
    case Family::Plus: return IntVectorPlus<T>(out, a, b, os, as, bs, n);
    case Family::Minus: return IntVectorMinus<T>(out, a, b, os, as, bs, n);
    case Family::Bitand: return IntVectorBitand<T>(out, a, b, os, as, bs, n);
    case Family::Bitor: return IntVectorBitor<T>(out, a, b, os, as, bs, n);
    case Family::Bitxor: return IntVectorBitxor<T>(out, a, b, os, as, bs, n);
    case Family::Bitcmp: return IntVectorBitcmp<T>(out, a, os, as, n);
  }
}

// The exact sum or difference clamped to T, from the overflow builtins: an overflow runs past the limit on
// the side that b's sign gives.
template <class T>
T ClampedSum(T a, T b) {
  T sum;
  // On overflow the builtin returns true and leaves the wrapped sum, which is discarded in favour
  // of a limit.
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A signed sum overflows only when both operands have the same sign, so looking at b is enough.
  // For int8_t, 100 + 28 gives 127 and -100 + -29 gives -128. An unsigned overflow needs b above 0
  // and so always ends at Max.
  return b > T{0} ? IntegerLimits<T>::Max : IntegerLimits<T>::Min;
}

template <class T>
T ClampedDifference(T a, T b) {
  T difference;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // Subtracting a negative number can only overflow upwards: for int8_t, 0 - -128 is 128 and gives
  // 127. An unsigned b is never negative, so 3 - 5 in uint8_t goes to Min, which is 0.
  return IsNegative(b) ? IntegerLimits<T>::Max : IntegerLimits<T>::Min;
}

template <class T>
T Want(Family family, T a, T b) {
  switch (family) {
    case Family::Plus: return ClampedSum(a, b);
    case Family::Minus: return ClampedDifference(a, b);
    // Operands narrower than int are promoted first, so the results need the cast back. It matters
    // most for the complement: ~0 of a uint8_t is the int -1, and the cast makes it 255.
    case Family::Bitand: return static_cast<T>(a & b);
    case Family::Bitor: return static_cast<T>(a | b);
    case Family::Bitxor: return static_cast<T>(a ^ b);
    case Family::Bitcmp: return static_cast<T>(~a);
  }
  return 0;
}

template <class T>
void ExpectOnPairs(Family family, const std::vector<T>& a, const std::vector<T>& b) {
  const auto n = static_cast<unsigned int>(a.size());
  // Each Path gives a name, an output stride and an output shift in elements. Only the output
  // varies; both inputs stay at stride 1 and shift 0.
  for (const Path& path : {Path{"blocks", 1, 0}, Path{"one at a time", 1, 1}, Path{"strided output", 2, 0}}) {
    // The shift is multiplied by sizeof(T) because PlacedArray takes it in bytes while Path counts
    // elements.
    PlacedArray<T> x(n, 1, 0), y(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) {
      x.Set(i, a[i]);
      y.Set(i, b[i]);
    }
    Call(family, out.data(), x.data(), y.data(), path.outStride, 1, 1, n);
    FirstMismatches mismatches(std::string(family_names[static_cast<int>(family)]) + "<" +
                               IntegerTypeNames::GetName<T>(0) + ">, " + path.name);
    for (size_t i = 0; i < n; ++i) {
      // The complement has one operand, so b is left out of the report, where it would suggest an
      // influence it does not have.
      if (family == Family::Bitcmp) {
        mismatches.Expect(out.Get(i * path.outStride), Want(family, a[i], b[i]), a[i]);
      } else {
        // Get counts slots and not elements, so at stride 2 result i is read from slot 2 * i.
        mismatches.Expect(out.Get(i * path.outStride), Want(family, a[i], b[i]), a[i], b[i]);
      }
    }
  }
}

// Every pair of an 8-bit type; for wider types MIN, MIN + 1, -1, 0, 1, MAX - 1 and MAX crossed, and
// random pairs.
template <class T>
void ForValuePairs(auto&& visit) {
  if constexpr (sizeof(T) == 1) {
    ForEveryPair<T>(visit);
  } else {
    using Limits = IntegerLimits<T>;
    // For an unsigned type Min is 0 and -1 converts to Max, so the seven entries hold only four
    // distinct values: 0, 1, Max - 1 and Max. The repeats cost some pairs but change no result.
    const std::vector<T> edges = {Limits::Min, static_cast<T>(Limits::Min + 1), static_cast<T>(-1), 0, 1,
                                  static_cast<T>(Limits::Max - 1), Limits::Max};
    ForCrossedAndRandom(edges, 20000, visit);
  }
}

template <class T>
class IntegerValues : public testing::Test {};
TYPED_TEST_SUITE(IntegerValues, IntegerTypes, IntegerTypeNames);

TYPED_TEST(IntegerValues, FollowTheirRulesOnEveryPath) {
  using T = TypeParam;
  // The pairs are collected once and reused, so all six families see the same operands, including
  // the random ones.
  std::vector<T> a, b;
  ForValuePairs<T>([&](T x, T y) {
    a.push_back(x);
    b.push_back(y);
  });
  for (Family family : {Family::Plus, Family::Minus, Family::Bitand, Family::Bitor, Family::Bitxor,
                        Family::Bitcmp}) {
    ExpectOnPairs(family, a, b);
  }
}

TYPED_TEST(IntegerValues, BitcmpTwiceGivesTheInputBack) {
  using T = TypeParam;
  constexpr unsigned int n = 5 * Packed<T>::Lanes + 7;
  IntegerArguments arguments;
  // The shift applies to every array of the round, so input and output always share the same
  // offset.
  for (size_t shift : {size_t{0}, sizeof(T)}) {
    PlacedArray<T> in(n, 1, shift), once(n, 1, shift);
    for (size_t i = 0; i < n; ++i) in.Set(i, arguments.Integer<T>());
    IntVectorBitcmp<T>(once.data(), in.data(), 1, 1, n);
    // A separate copy is complemented in place, which keeps once intact for the comparison below.
    PlacedArray<T> twice(n, 1, shift);
    for (size_t i = 0; i < n; ++i) twice.Set(i, once.Get(i));
    // Output and input are the same pointer, so each element has to be read before its own slot is
    // overwritten.
    IntVectorBitcmp<T>(twice.data(), twice.data(), 1, 1, n);  // in place
    for (size_t i = 0; i < n; ++i) {
      // This check is needed beside the round trip: an export that merely copied its input would
      // also give the input back after two calls.
      EXPECT_EQ(once.Get(i), static_cast<T>(~in.Get(i))) << "element " << i;
      EXPECT_EQ(twice.Get(i), in.Get(i)) << "element " << i << " in place, elements " << shift << " off";
    }
  }
}

TYPED_TEST(IntegerValues, BitwiseOfAnArrayWithItself) {
  using T = TypeParam;
  constexpr unsigned int n = 5 * Packed<T>::Lanes + 7;
  IntegerArguments arguments;
  PlacedArray<T> a(n, 1, 0), out(n, 1, 0);
  for (size_t i = 0; i < n; ++i) a.Set(i, arguments.Integer<T>());
  // The flag says what the operation yields for equal operands: x & x and x | x are x again, x ^ x
  // is 0. No reference function is needed.
  for (auto [family, same] :
       {std::pair{Family::Bitand, true}, {Family::Bitor, true}, {Family::Bitxor, false}}) {
    // Both operands are the same pointer, so the call also covers inputs that overlap completely.
    Call(family, out.data(), a.data(), a.data(), 1, 1, 1, n);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(out.Get(i), same ? a.Get(i) : T{0})
          << family_names[static_cast<int>(family)] << " of an array with itself, element " << i;
    }
  }
}

// The bitwise operations see bits only: the signed and the unsigned instance of a width write the same
// bytes, on every path.
template <class T>
class BitwiseWidths : public testing::Test {};
using SignedTypes = testing::Types<int8_t, int16_t, int32_t, long long>;
// Only signed types are listed, since the test derives the unsigned partner of each with
// make_unsigned_t.
TYPED_TEST_SUITE(BitwiseWidths, SignedTypes);

TYPED_TEST(BitwiseWidths, SignedAndUnsignedWriteTheSameBytes) {
  using S = TypeParam;
  using U = std::make_unsigned_t<S>;
  constexpr unsigned int n = 5 * Packed<S>::Lanes + 7;
  IntegerArguments arguments;
  for (const Path& path : {Path{"blocks", 1, 0}, Path{"one at a time", 1, 1}, Path{"strided output", 2, 0}}) {
    // The two outputs share stride and shift, so equal offsets hold equal elements. At stride 2
    // the later byte comparison also takes in the unused slots between results, so it relies on
    // both arrays starting out with the same filler there.
    PlacedArray<S> a(n, 1, 0), b(n, 1, 0), signedOut(n, path.outStride, path.outShift * sizeof(S)),
        unsignedOut(n, path.outStride, path.outShift * sizeof(S));
    for (size_t i = 0; i < n; ++i) {
      a.Set(i, arguments.Integer<S>());
      b.Set(i, arguments.Integer<S>());
    }
    for (Family family : {Family::Bitand, Family::Bitor, Family::Bitxor, Family::Bitcmp}) {
      Call(family, signedOut.data(), a.data(), b.data(), path.outStride, 1, 1, n);
      // Viewing the same storage through the unsigned counterpart of its type is permitted by the
      // aliasing rules, so both instances read identical operand bits without a copy.
      Call(family, reinterpret_cast<U*>(unsignedOut.data()), reinterpret_cast<U*>(a.data()),
           reinterpret_cast<U*>(b.data()), path.outStride, 1, 1, n);
      // Bytes are compared and not values, so no conversion between S and U can hide a difference.
      // The length covers n * outStride slots.
      EXPECT_EQ(std::memcmp(signedOut.data(), unsignedOut.data(), n * path.outStride * sizeof(S)), 0)
          << family_names[static_cast<int>(family)] << " on " << 8 * sizeof(S) << " bits, " << path.name;
    }
  }
}

// ---- The edge cases, each on every path

// Operands and result as the bits of the row's type, written as signed numbers where that reads best; the
// uint64 limit 2^64 - 1 is -1, 2^63 is INT64_MIN.
struct EdgeRow {
  Family family;
  Type type;
  // ExpectEdgeRow casts all three to T, so only the low bits count for a narrow type. Bitcmp rows
  // carry 0 in b, which Call never passes on.
  long long a, b, want;
  const char* note = "";
};

constexpr long long int64_min = IntegerLimits<int64>::Min, int64_max = IntegerLimits<int64>::Max;
// Together with lower_half this covers all 64 bits without overlap, so AND gives 0 and OR gives
// -1. If an operation lost the lower 32 bits of the OR, the result would be -4294967296.
constexpr long long upper_half = static_cast<long long>(0xFFFFFFFF00000000ULL);
constexpr long long lower_half = 0x00000000FFFFFFFFLL;

// clang-format off
const std::vector<EdgeRow> edge_rows = {
    {Family::Plus, Type::I8, 100, 27, 127, "exactly MAX"},
    {Family::Plus, Type::I8, 100, 28, 127, "one past MAX"},
    {Family::Plus, Type::I8, -100, -29, -128, "below MIN"},
    {Family::Plus, Type::I8, 127, -128, -1},
    {Family::Minus, Type::I8, -128, 1, -128},
    {Family::Minus, Type::I8, 0, -128, 127},
    {Family::Minus, Type::I8, -1, -128, 127, "exactly MAX"},
    {Family::Minus, Type::I8, 127, -1, 127},
    {Family::Plus, Type::U8, 200, 100, 255},
    {Family::Minus, Type::U8, 3, 5, 0, "unsigned stops at 0"},
    {Family::Minus, Type::U8, 5, 5, 0},
    {Family::Minus, Type::U8, 255, 0, 255},
    {Family::Plus, Type::I16, 32767, 1, 32767},
    {Family::Plus, Type::I16, -32768, -1, -32768},
    {Family::Minus, Type::I16, 0, -32768, 32767},
    {Family::Plus, Type::U16, 65535, 1, 65535},
    {Family::Minus, Type::U16, 0, 1, 0},
    {Family::Plus, Type::I32, 2147483647, 1, 2147483647},
    {Family::Plus, Type::I32, -2147483648LL, -1, -2147483648LL},
    {Family::Minus, Type::I32, 0, -2147483648LL, 2147483647},
    {Family::Minus, Type::I32, -1, -2147483648LL, 2147483647, "exactly MAX"},
    {Family::Minus, Type::I32, -2, 2147483647, -2147483648LL},
    {Family::Plus, Type::U32, 4294967295LL, 1, 4294967295LL},
    {Family::Plus, Type::U32, 2147483648LL, 2147483648LL, 4294967295LL, "the carry of the top bits"},
    {Family::Minus, Type::U32, 0, 1, 0},
    {Family::Minus, Type::U32, 2147483648LL, 2147483647, 1, "the biased compare orders across 2^31"},
    {Family::Minus, Type::U32, 4294967295LL, 4294967295LL, 0},
    {Family::Plus, Type::I64, int64_max, 1, int64_max},
    {Family::Plus, Type::I64, int64_min, -1, int64_min},
    {Family::Plus, Type::I64, int64_min, int64_min, int64_min, "the wrapped sum is 0"},
    {Family::Plus, Type::I64, int64_max, int64_max, int64_max},
    {Family::Minus, Type::I64, 0, int64_min, int64_max},
    {Family::Minus, Type::I64, -1, int64_min, int64_max, "exactly MAX"},
    {Family::Minus, Type::I64, int64_min, 1, int64_min},
    {Family::Plus, Type::U64, -1, 1, -1, "2^64 - 1 + 1"},
    {Family::Minus, Type::U64, 0, 1, 0},
    {Family::Minus, Type::U64, 5, 5, 0},
    {Family::Bitcmp, Type::I8, 0, 0, -1},
    {Family::Bitcmp, Type::I8, -1, 0, 0},
    {Family::Bitcmp, Type::I8, -128, 0, 127, "the sign bit too"},
    {Family::Bitcmp, Type::I8, 127, 0, -128},
    {Family::Bitcmp, Type::U8, 0, 0, 255},
    {Family::Bitcmp, Type::U16, 0x00FF, 0, 0xFF00},
    {Family::Bitcmp, Type::I64, 0, 0, -1, "all 64 bits"},
    {Family::Bitcmp, Type::U64, int64_min, 0, int64_max, "only the top bit set"},
    {Family::Bitand, Type::I16, 0x00FF, 0x0F0F, 0x000F},
    {Family::Bitor, Type::I16, 0x00FF, 0x0F0F, 0x0FFF},
    {Family::Bitxor, Type::I16, 0x00FF, 0x0F0F, 0x0FF0},
    {Family::Bitand, Type::I64, upper_half, lower_half, 0, "each half takes part"},
    {Family::Bitor, Type::I64, upper_half, lower_half, -1, "each half takes part"},
    {Family::Bitand, Type::I8, static_cast<signed char>(0xF0), 0x3C, 0x30},
    {Family::Bitand, Type::U8, 0xF0, 0x3C, 0x30},
    {Family::Bitand, Type::I8, 0x5A, 0x0F, 0x0A, "a broadcast mask"},
};
// clang-format on

template <class T>
void ExpectEdgeRow(const EdgeRow& row) {
  const std::string name =
      std::string(family_names[static_cast<int>(row.family)]) + "<" + IntegerTypeNames::GetName<T>(0) + ">";
  // The lambda gives Call the argument list of a two-operand export, so Bitcmp can go through the
  // same helper as the rest. It holds row by reference, and therefore must not outlive this call.
  ExpectOneCaseOnEveryPath<T>(
      name,
      [&row](T* out, T* a, T* b, unsigned int os, unsigned int as, unsigned int bs, unsigned int n) {
        Call(row.family, out, a, b, os, as, bs, n);
      },
      static_cast<T>(row.a), static_cast<T>(row.b), static_cast<T>(row.want), row.note);
}

TEST(IntegerEdgeCases, OnEveryPath) {
  for (const EdgeRow& row : edge_rows) {
    // The row's type is known only at run time. WithType selects the matching T, and the explicit
    // template argument is needed because T cannot be deduced from an EdgeRow.
    WithType(row.type, [&row]<class T>() { ExpectEdgeRow<T>(row); });
  }
}

}  // namespace
}  // namespace ve::test

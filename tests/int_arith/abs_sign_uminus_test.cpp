// The values of Abs, Sign and unary minus of integer arrays on every path of their loops: every value of the
// 8- and 16-bit types and the edges and random values of the wider ones, against a negation from the
// compiler's overflow builtins, clamped; the edge cases in one table; unary minus of an unsigned type with an
// input that may not be read; the unsigned Abs that copies one element at a time; and agreement with the
// scalar functions for C.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "int_rules/limits.h"
#include "support/int_rows.h"
#include "support/lanes.h"
#include "support/skeleton_paths.h"
#include "support/layouts.h"
#include "vecore/int_arith.h"
#include "vecore/scalar.h"

namespace ve::test {
namespace {

enum class Family { Abs, Sign, Uminus };

constexpr const char* family_names[] = {"IntVectorAbs", "IntVectorSign", "IntVectorUminus"};

template <class T>
std::string NameOf(Family family) {
  return std::string(family_names[static_cast<int>(family)]) + "<" + IntegerTypeNames::GetName<T>(0) + ">";
}

template <class T>
void Call(Family family, T* out, T* in, unsigned int os, unsigned int is, unsigned int n) {
  switch (family) {
    case Family::Abs: return IntVectorAbs<T>(out, in, os, is, n);
    case Family::Sign: return IntVectorSign<T>(out, in, os, is, n);
    case Family::Uminus: return IntVectorUminus<T>(out, in, os, is, n);
  }
}

// 0 - x, or the limit it runs past: MAX for a signed MIN, 0 for any unsigned x but 0.
template <class T>
T ClampedNegation(T x) {
  T negated;
  if (!__builtin_sub_overflow(T{0}, x, &negated)) return negated;
  return std::is_signed_v<T> ? IntegerLimits<T>::Max : T{0};
}

template <class T>
T Want(Family family, T x) {
  switch (family) {
    case Family::Abs: return IsNegative(x) ? ClampedNegation(x) : x;
    case Family::Sign: return IsNegative(x) ? static_cast<T>(-1) : static_cast<T>(x == 0 ? 0 : 1);
    case Family::Uminus: return ClampedNegation(x);
  }
  return 0;
}

// Every value of the 8- and 16-bit types; for wider ones the edges (MIN, MIN + 1, -1, 0, 1, MAX - 1, MAX
// among them) and random values.
template <class T>
std::vector<T> Values() {
  if constexpr (sizeof(T) <= 2) {
    return EveryValue<T>();
  } else {
    return EdgesAndRandom<T>(20000);
  }
}

// The paths of a one-operand loop: aligned blocks, every element one at a time, a strided output and a
// strided input (gathered blocks without a peel).
const std::vector<Path> unary_paths = {
    {"blocks", 1, 0}, {"one at a time", 1, 1}, {"strided output", 2, 0}, {"strided input", 1, 0, 2}};

template <class T>
class IntegerOneOperand : public testing::Test {};
TYPED_TEST_SUITE(IntegerOneOperand, IntegerTypes, IntegerTypeNames);

TYPED_TEST(IntegerOneOperand, FollowTheirRulesOnEveryPath) {
  using T = TypeParam;
  const std::vector<T> values = Values<T>();
  const auto n = static_cast<unsigned int>(values.size());
  for (Family family : {Family::Abs, Family::Sign, Family::Uminus}) {
    for (const Path& path : unary_paths) {
      PlacedArray<T> in(n, path.inStride, 0), out(n, path.outStride, path.outShift * sizeof(T));
      for (size_t i = 0; i < n; ++i) in.Set(i * path.inStride, values[i]);
      Call(family, out.data(), in.data(), path.outStride, path.inStride, n);
      FirstMismatches mismatches(NameOf<T>(family) + ", " + path.name);
      for (size_t i = 0; i < n; ++i)
        mismatches.Expect(out.Get(i * path.outStride), Want(family, values[i]), values[i]);
    }
  }
}

// ---- The edge cases, each on every path

// Input and result as the bits of the row's type, written as signed numbers where that reads best.
struct EdgeRow {
  Family family;
  Type type;
  long long x, want;
  const char* note = "";
};

constexpr long long int32_min = IntegerLimits<int32_t>::Min, int32_max = IntegerLimits<int32_t>::Max;

// clang-format off
const std::vector<EdgeRow> edge_rows = {
    {Family::Abs, Type::I8, -128, 127, "MIN saturates"},
    {Family::Abs, Type::I8, -127, 127},
    {Family::Abs, Type::I8, 127, 127},
    {Family::Abs, Type::I8, 0, 0},
    {Family::Abs, Type::I16, -32768, 32767, "MIN saturates"},
    {Family::Abs, Type::I16, -1, 1},
    {Family::Abs, Type::I32, int32_min, int32_max, "the MIN mask: no saturating 32-bit add"},
    {Family::Abs, Type::I32, int32_min + 1, int32_max},
    {Family::Abs, Type::I64, int64_min, int64_max, "MIN saturates"},
    {Family::Abs, Type::I64, int64_min + 1, int64_max},
    {Family::Abs, Type::U8, 255, 255, "unsigned is the identity"},
    {Family::Abs, Type::U16, 0x8000, 0x8000, "the top bit set stays"},
    {Family::Abs, Type::U32, 0x80000000LL, 0x80000000LL},
    {Family::Abs, Type::U64, int64_min, int64_min, "2^63 stays"},
    {Family::Uminus, Type::I8, -128, 127, "MIN saturates"},
    {Family::Uminus, Type::I8, 127, -127, "MAX gives MIN + 1"},
    {Family::Uminus, Type::I8, -1, 1},
    {Family::Uminus, Type::I8, 0, 0},
    {Family::Uminus, Type::I16, -32768, 32767},
    {Family::Uminus, Type::I16, 32767, -32767},
    {Family::Uminus, Type::I32, int32_min, int32_max, "the MIN mask: no saturating 32-bit add"},
    {Family::Uminus, Type::I32, int32_max, int32_min + 1},
    {Family::Uminus, Type::I32, 1, -1},
    {Family::Uminus, Type::I64, int64_min, int64_max, "MIN saturates"},
    {Family::Uminus, Type::I64, int64_max, int64_min + 1},
    {Family::Uminus, Type::U8, 200, 0, "unsigned stops at 0"},
    {Family::Uminus, Type::U32, 1, 0},
    {Family::Uminus, Type::U64, -1, 0, "2^64 - 1"},
    {Family::Sign, Type::I8, -128, -1, "byte 0xFF"},
    {Family::Sign, Type::I8, 127, 1},
    {Family::Sign, Type::I8, 0, 0},
    {Family::Sign, Type::U8, 255, 1, "not negative"},
    {Family::Sign, Type::U8, 0, 0},
    {Family::Sign, Type::I16, -32768, -1},
    {Family::Sign, Type::U16, 0x8000, 1, "the top bit set"},
    {Family::Sign, Type::I32, int32_min, -1},
    {Family::Sign, Type::I32, int32_max, 1},
    {Family::Sign, Type::U32, 0x80000000LL, 1, "the top bit set"},
    {Family::Sign, Type::U32, 0xFFFFFFFFLL, 1},
    {Family::Sign, Type::I64, int64_min, -1, "all 64 bits set"},
    {Family::Sign, Type::I64, 0x100000000LL, 1, "the low half 0"},
    {Family::Sign, Type::I64, 0, 0},
    {Family::Sign, Type::U64, 0, 0},
    {Family::Sign, Type::U64, int64_min, 1, "only the top bit set"},
    {Family::Sign, Type::U64, 0x100000000LL, 1, "the low half 0"},
};
// clang-format on

// A row's input in every element, through the short loop, the blocks with and without a peel, a broadcast
// input, gathers, strided outputs and an output stride of 0. Slots between strided results keep their filler.
template <class T>
void ExpectEdgeRow(const EdgeRow& row) {
  const T x = static_cast<T>(row.x), want = static_cast<T>(row.want);
  constexpr unsigned int L = 16 / sizeof(T);
  struct Case {
    unsigned int os, is, n;
    size_t shift;  // elements, of both arrays
  };
  const std::vector<Case> cases = {{1, 1, 1, 0},         {1, 1, L - 1, 0},     {1, 1, L, 0},
                                   {1, 1, 2 * L + 3, 0}, {1, 1, 2 * L + 3, 1}, {1, 0, 3 * L + 5, 1},
                                   {1, 2, 2 * L + 3, 0}, {2, 1, 2 * L + 3, 0}, {3, 0, 2 * L + 3, 1},
                                   {0, 1, 2 * L + 3, 1}, {0, 3, L - 1, 0}};
  const T filler = static_cast<T>(~want);
  for (const Case& c : cases) {
    PlacedArray<T> in(c.n, c.is, c.shift * sizeof(T)), out(c.n, c.os, c.shift * sizeof(T));
    for (size_t i = 0; i < in.slots(); ++i) in.Set(i, x);
    for (size_t i = 0; i < out.slots(); ++i) out.Set(i, filler);
    Call(row.family, out.data(), in.data(), c.os, c.is, c.n);
    for (size_t i = 0; i < out.slots(); ++i) {
      const bool result = c.os == 0 ? i == 0 : i % c.os == 0 && i / c.os < c.n;
      const T got = out.Get(i), wanted = result ? want : filler;
      EXPECT_EQ(got, wanted) << NameOf<T>(row.family) << "(" << DescribeValue(x) << "), strides " << c.os
                             << " " << c.is << ", n " << c.n << ", " << c.shift << " elements off: slot " << i
                             << " is " << DescribeValue(got) << ", want " << DescribeValue(wanted)
                             << (result ? "" : " (not a result)") << " " << row.note;
    }
  }
}

TEST(IntegerOneOperandEdgeCases, OnEveryPath) {
  for (const EdgeRow& row : edge_rows) {
    WithType(row.type, [&row]<class T>() { ExpectEdgeRow<T>(row); });
  }
}

// ---- The unsigned instances of Abs and unary minus

template <class T>
class UnsignedOneOperand : public testing::Test {};
using UnsignedTypes = testing::Types<uint8_t, uint16_t, uint32_t, unsigned long long>;
TYPED_TEST_SUITE(UnsignedOneOperand, UnsignedTypes, IntegerTypeNames);

// The zeros come without a read of the input: any touch of the unreadable page stops the test. An output
// stride of 0 leaves only element 0 written.
TYPED_TEST(UnsignedOneOperand, UminusNeverReadsTheInput) {
  using T = TypeParam;
  constexpr unsigned int L = 16 / sizeof(T);
  T* const unreadable = static_cast<T*>(UnreadableMemory());
  const T filler = static_cast<T>(0xA5A5A5A5A5A5A5A5ULL);
  for (auto [os, is] : {std::pair{1u, 1u}, {1u, 0u}, {1u, 2u}, {2u, 1u}, {3u, 0u}, {0u, 1u}, {0u, 0u}}) {
    for (unsigned int n : {0u, 1u, L - 1, L, 5 * L + 7}) {
      const std::string text = NameOf<T>(Family::Uminus) + " of an unreadable input, strides " +
                               std::to_string(os) + " " + std::to_string(is) + ", n " + std::to_string(n);
      harness::SetCaseForFaultReport(text);
      PlacedArray<T> out(n, os, sizeof(T));
      for (size_t i = 0; i < out.slots(); ++i) out.Set(i, filler);
      IntVectorUminus<T>(out.data(), unreadable, os, is, n);
      for (size_t i = 0; i < out.slots(); ++i) {
        const bool result = n > 0 && (os == 0 ? i == 0 : i % os == 0 && i / os < n);
        EXPECT_EQ(out.Get(i), result ? T{0} : filler) << text << ": slot " << i;
      }
    }
  }
}

// With the output one element after the input and unit strides, each element is copied after the one before
// was written, so every output element receives in[0]; a block copy would move the original elements.
TYPED_TEST(UnsignedOneOperand, AbsCopiesOneElementAtATime) {
  using T = TypeParam;
  constexpr unsigned int L = 16 / sizeof(T);
  for (unsigned int n : {1u, L - 1, L, 5 * L + 7}) {
    PlacedArray<T> array(n + 1, 1, 0);
    for (size_t i = 0; i <= n; ++i) array.Set(i, static_cast<T>(0x5A + 3 * i));
    const T first = array.Get(0);
    IntVectorAbs<T>(array.data() + 1, array.data(), 1, 1, n);
    for (size_t i = 0; i <= n; ++i) {
      EXPECT_EQ(array.Get(i), first) << NameOf<T>(Family::Abs) << " onto its input + 1, n " << n
                                     << ": element " << i;
    }
  }
}

// ---- The same values as the scalar functions for C

template <class T>
struct ScalarFunctions;
template <>
struct ScalarFunctions<int8_t> {
  static constexpr auto abs = veIntScalarAbs_sint8, sign = veIntScalarSign_sint8;
};
template <>
struct ScalarFunctions<uint8_t> {
  static constexpr auto abs = veIntScalarAbs_uint8, sign = veIntScalarSign_uint8;
};
template <>
struct ScalarFunctions<int16_t> {
  static constexpr auto abs = veIntScalarAbs_sint16, sign = veIntScalarSign_sint16;
};
template <>
struct ScalarFunctions<uint16_t> {
  static constexpr auto abs = veIntScalarAbs_uint16, sign = veIntScalarSign_uint16;
};
template <>
struct ScalarFunctions<int32_t> {
  static constexpr auto abs = veIntScalarAbs_sint32, sign = veIntScalarSign_sint32;
};
template <>
struct ScalarFunctions<uint32_t> {
  static constexpr auto abs = veIntScalarAbs_uint32, sign = veIntScalarSign_uint32;
};

template <class T>
class NarrowOneOperand : public testing::Test {};
using NarrowTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t>;
TYPED_TEST_SUITE(NarrowOneOperand, NarrowTypes, IntegerTypeNames);

TYPED_TEST(NarrowOneOperand, AgreeWithTheScalarFunctions) {
  using T = TypeParam;
  const std::vector<T> values = Values<T>();
  const auto n = static_cast<unsigned int>(values.size());
  for (auto [family, scalar] :
       {std::pair{Family::Abs, ScalarFunctions<T>::abs}, {Family::Sign, ScalarFunctions<T>::sign}}) {
    for (const Path& path : unary_paths) {
      PlacedArray<T> in(n, path.inStride, 0), out(n, path.outStride, path.outShift * sizeof(T));
      for (size_t i = 0; i < n; ++i) in.Set(i * path.inStride, values[i]);
      Call(family, out.data(), in.data(), path.outStride, path.inStride, n);
      FirstMismatches mismatches(NameOf<T>(family) + " against the scalar function, " + path.name);
      for (size_t i = 0; i < n; ++i)
        mismatches.Expect(out.Get(i * path.outStride), scalar(values[i]), values[i]);
    }
  }
}

}  // namespace
}  // namespace ve::test

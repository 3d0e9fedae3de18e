// Every code body, copied into an executable page and run, against the library's element rule of its
// operation and type: all pairs of the 8-bit types, the crossed edges and random pairs of the 16- and 32-bit
// types, each through the getter's range and through GetCode's. Bitcmp against the complement of the low B
// bits, and beyond the width through a stand-in for the thrower. 32-bit x86 only.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "int_rules/bitwise.h"
#include "int_rules/codebody/body_runner.h"
#include "int_rules/codebody/getters.h"
#include "int_rules/plus_minus_times.h"
#include "int_rules/rdivide.h"
#include "int_rules/rem_mod.h"
#include "support/int_arguments.h"
#include "support/int_rows.h"

namespace ve::test {
namespace {

// A as the generator loads it: sign-extended for the signed types, zero-extended for the unsigned ones.
template <class T>
std::uint32_t Widened(T x) {
  return static_cast<std::uint32_t>(
      static_cast<std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>>(x));
}

template <class T>
std::vector<T> Operands() {
  std::vector<T> values;
  if constexpr (sizeof(T) == 1) {
    for (int v = IntegerLimits<T>::Min; v <= IntegerLimits<T>::Max; ++v) values.push_back(static_cast<T>(v));
  } else {
    values = Edges<T>();
  }
  return values;
}

// Every pair of the 8-bit types; the crossed edges and 20,000 random pairs of the wider ones.
template <class T>
std::vector<std::pair<T, T>> OperandPairs() {
  std::vector<std::pair<T, T>> pairs;
  const std::vector<T> values = Operands<T>();
  for (const T a : values) {
    for (const T b : values) pairs.emplace_back(a, b);
  }
  if constexpr (sizeof(T) > 1) {
    IntegerArguments arguments;
    for (int i = 0; i < 20'000; ++i) pairs.emplace_back(arguments.Integer<T>(), arguments.Integer<T>());
  }
  return pairs;
}

// One body as the getter hands it out and as GetCode does, without its markers.
struct Copy {
  std::string name;
  CodeRange range;
  bool stripped;
  std::unique_ptr<BodyRunner> runner;
};

std::vector<Copy> CopiesOf(int op, int type) {
  const CodeBodyGetter& getter = GetterOf(op, type);
  const CodeRange whole = RangeOf(getter), stripped = CodeOf(op, type);
  std::vector<Copy> copies;
  copies.push_back({getter.name, whole, false, std::make_unique<BodyRunner>(BytesOf(whole))});
  copies.push_back({CodeCallName(op, type), stripped, true, std::make_unique<BodyRunner>(BytesOf(stripped))});
  return copies;
}

template <class T, class Rule>
void ExpectBodyFollowsTheRule(int op, const std::vector<std::pair<T, T>>& pairs) {
  for (const Copy& copy : CopiesOf(op, code_type_of<T>)) {
    FirstMismatches results(copy.name), kept("registers kept by " + copy.name);
    for (const auto& [a, b] : pairs) {
      const T got = static_cast<T>(copy.runner->Run(Widened(a), Widened(b)));
      results.Expect(got, Rule{}(a, b), a, b);
      kept.Expect(copy.runner->KeptRegisters(), true, a, b);
    }
  }
}

template <class T>
class CodeBodyRuns : public testing::Test {};
using CodeBodyTypes = testing::Types<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t>;
TYPED_TEST_SUITE(CodeBodyRuns, CodeBodyTypes, IntegerTypeNames);

TYPED_TEST(CodeBodyRuns, ArithmeticFollowsTheElementRules) {
  const auto pairs = OperandPairs<TypeParam>();
  ExpectBodyFollowsTheRule<TypeParam, IntPlusFtor>(code_op::plus, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntMinusFtor>(code_op::minus, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntTimesFtor>(code_op::times, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntRdivideFtor>(code_op::rdivide, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntRemFtor>(code_op::rem, pairs);
}

template <class T>
class UnsignedCodeBodyRuns : public testing::Test {};
using UnsignedCodeBodyTypes = testing::Types<uint8_t, uint16_t, uint32_t>;
TYPED_TEST_SUITE(UnsignedCodeBodyRuns, UnsignedCodeBodyTypes, IntegerTypeNames);

TYPED_TEST(UnsignedCodeBodyRuns, BitOperationsFollowTheElementRules) {
  const auto pairs = OperandPairs<TypeParam>();
  ExpectBodyFollowsTheRule<TypeParam, IntBitandFtor>(code_op::bitand_, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntBitorFtor>(code_op::bitor_, pairs);
  ExpectBodyFollowsTheRule<TypeParam, IntBitxorFtor>(code_op::bitxor_, pairs);
}

// What a Bitcmp body passed to the routine at its address field. A throw cannot leave through a copy,
// which has no unwind information, so the stand-in for the thrower leaves by longjmp.
struct ThrowerCall {
  std::uint32_t pushed_eax, pushed_ecx;
  const void* return_address;
};
ThrowerCall thrower_call;
std::jmp_buf leave_body;

// The body pushes ECX and then EAX: cdecl sees EAX first. The stack is not aligned as compiled code expects.
[[noreturn]] __attribute__((force_align_arg_pointer)) void RecordAndLeave(std::uint32_t pushed_eax,
                                                                          std::uint32_t pushed_ecx) {
  thrower_call = {pushed_eax, pushed_ecx, __builtin_return_address(0)};
  std::longjmp(leave_body, 1);
}

// Where a Bitcmp body holds the thrower's address: 15 bytes in, 17 for uint32, 4 fewer without the markers.
template <class T>
std::size_t ThrowerField(const Copy& copy) {
  return (sizeof(T) == 4 ? 17 : 15) - (copy.stripped ? 4 : 0);
}

// A Bitcmp copy that calls RecordAndLeave instead of the thrower.
template <class T>
std::unique_ptr<BodyRunner> WithStandIn(const Copy& copy) {
  const auto stand_in = reinterpret_cast<std::uint32_t>(&RecordAndLeave);
  return std::make_unique<BodyRunner>(WithWord(BytesOf(copy.range), ThrowerField<T>(copy), stand_in));
}

// Runs the body; false when it called the routine at its address field instead of running to its end.
bool RunsToTheEnd(BodyRunner& runner, std::uint32_t a, std::uint32_t b, std::uint32_t& result) {
  thrower_call = {};
  if (setjmp(leave_body) != 0) return false;
  result = runner.Run(a, b);
  return true;
}

// Bitcmp with every count from 0 to the width: the complement restricted to the low B bits.
TYPED_TEST(UnsignedCodeBodyRuns, BitcmpComplementsTheLowBits) {
  using T = TypeParam;
  constexpr std::uint32_t width = 8 * sizeof(T);
  std::vector<T> values = Operands<T>();
  IntegerArguments arguments;
  for (int i = 0; sizeof(T) > 1 && i < 2000; ++i) values.push_back(arguments.Integer<T>());
  for (const Copy& copy : CopiesOf(code_op::bitcmp, code_type_of<T>)) {
    const std::unique_ptr<BodyRunner> runner = WithStandIn<T>(copy);
    FirstMismatches results(copy.name), ended(copy.name + " runs to its end"),
        kept("registers kept by " + copy.name);
    for (std::uint32_t bits = 0; bits <= width; ++bits) {
      const auto low_bits = static_cast<T>((std::uint64_t{1} << bits) - 1);
      for (const T a : values) {
        std::uint32_t got = 0;
        if (!RunsToTheEnd(*runner, Widened(a), bits, got)) {
          ended.Expect(false, true, a, bits);
          continue;
        }
        const T want = IntBitcmpFtor{}(a) & low_bits;
        results.Expect(static_cast<T>(got), want, a, bits);
        kept.Expect(runner->KeptRegisters(), true, a, bits);
      }
    }
  }
}

// A count above the width, unsigned (0x80000000 and 0xFFFFFFFF are no negative counts), calls the routine
// at the address field with NOT A and B pushed, and does not come back.
TYPED_TEST(UnsignedCodeBodyRuns, BitcmpBeyondTheWidthCallsTheThrower) {
  using T = TypeParam;
  constexpr std::uint32_t width = 8 * sizeof(T);
  for (const Copy& copy : CopiesOf(code_op::bitcmp, code_type_of<T>)) {
    const std::unique_ptr<BodyRunner> runner = WithStandIn<T>(copy);
    for (const std::uint32_t bits : {width + 1, width + 2, 0x80000000u, 0xFFFFFFFFu}) {
      for (const T a : {T{0}, T{0x5A}, IntegerLimits<T>::Max}) {
        std::uint32_t got;
        ASSERT_FALSE(RunsToTheEnd(*runner, Widened(a), bits, got))
            << copy.name << "(" << +a << ", " << bits << ")";
        EXPECT_EQ(thrower_call.pushed_eax, ~Widened(a)) << copy.name;
        EXPECT_EQ(thrower_call.pushed_ecx, bits) << copy.name;
        // The call is the 2 bytes after the 4 of the address.
        EXPECT_EQ(thrower_call.return_address, runner->body() + ThrowerField<T>(copy) + 6) << copy.name;
      }
    }
  }
}

// The cases the bodies' saturation, rounding and guards are for, as the generator sees them: operands
// widened by type, the result in the low bits.
struct RunRow {
  int op, type;
  long long a, b, want;
  const char* note;
};

TEST(CodeBody, RunsSaturateRoundAndGuard) {
  using namespace code_op;
  using namespace code_type;
  constexpr long long int32_min = -2147483647 - 1, int32_max = 2147483647;
  // clang-format off
  const RunRow rows[] = {
      {plus, int8, 100, 100, 127, "above MAX"},
      {minus, int8, -100, 100, -128, "below MIN"},
      {times, int8, -128, -1, 127, ""},
      {times, int16, -300, 300, -32768, "the sign from the top half"},
      {times, uint16, 300, 300, 65535, ""},
      {rdivide, int32, 7, 2, 4, "halves away from zero"},
      {rdivide, int32, -7, 2, -4, ""},
      {rdivide, int32, 5, -3, -2, ""},
      {rdivide, int32, int32_min, -1, int32_max, "the division would fault"},
      {rdivide, int32, 5, 0, int32_max, ""},
      {rdivide, int32, -5, 0, int32_min, ""},
      {rdivide, int32, 0, 0, 0, ""},
      {rdivide, int32, int32_min, int32_min, 1, "|B| = 2^31"},
      {rdivide, int32, int32_max, int32_min, -1, "2|r| needs all 32 bits"},
      {rdivide, uint8, 5, 2, 3, "halves up"},
      {rdivide, uint8, 7, 0, 255, ""},
      {rdivide, uint32, 0xFFFFFFFF, 0xFFFFFFFE, 1, ""},
      {rdivide, uint32, 0xFFFFFFFF, 2, 0x80000000, ""},
      {rdivide, uint32, 0xFFFFFFFE, 0xFFFFFFFF, 1, "2r carries out of 32 bits"},
      {rem, int16, -7, 2, -1, "the sign of A"},
      {rem, int16, -32768, -1, 0, ""},
      {rem, int32, int32_min, -1, 0, "the division would fault"},
      {rem, int8, 5, 0, 0, ""},
      {rem, uint32, 0xFFFFFFFF, 0, 0, ""},
      {bitcmp, uint8, 0x0F, 8, 0xF0, "the whole width"},
      {bitcmp, uint8, 0x0F, 4, 0, ""},
      {bitcmp, uint8, 0x0F, 0, 0, ""},
      {bitcmp, uint32, 0, 32, 0xFFFFFFFF, "a shift by 32 is none"},
      {bitcmp, uint32, 0, 31, 0x7FFFFFFF, ""},
  };
  // clang-format on
  for (const RunRow& row : rows) {
    const int width = row.type == int8 || row.type == uint8     ? 8
                      : row.type == int16 || row.type == uint16 ? 16
                                                                : 32;
    const std::uint32_t low_bits = static_cast<std::uint32_t>((std::uint64_t{1} << width) - 1);
    for (const Copy& copy : CopiesOf(row.op, row.type)) {
      const std::uint32_t got =
          copy.runner->Run(static_cast<std::uint32_t>(row.a), static_cast<std::uint32_t>(row.b)) & low_bits;
      EXPECT_EQ(got, static_cast<std::uint32_t>(row.want) & low_bits)
          << copy.name << " on A " << row.a << ", B " << row.b << (*row.note ? ": " : "") << row.note;
      EXPECT_TRUE(copy.runner->KeptRegisters()) << copy.name;
    }
  }
}

}  // namespace
}  // namespace ve::test

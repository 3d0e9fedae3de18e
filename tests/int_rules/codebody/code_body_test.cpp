// The ranges MMXCodeBody hands out: lengths, markers, what GetCode strips and selects, the null answers, and
// the thrower's address in the Bitcmp bodies. What the bodies compute is run_bodies_test.cpp's.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "int_rules/codebody/getters.h"
#include "int_rules/errors.h"

namespace ve::test {
namespace {

// Operation and type numbers outside GetCode's, next to valid ones, and the bit operations of the signed
// types.
struct NullCall {
  int op, type;
  const char* note;
};
// clang-format off
const NullCall null_calls[] = {
    {-1, 0, "negative operation"}, {10, 0, "one past Bitcmp"}, {INT_MIN, 0, ""}, {INT_MAX, 0, ""},
    {0, -1, "negative type"}, {0, 6, "one past uint32"}, {0, INT_MIN, ""}, {3, INT_MAX, ""}, {-1, -1, ""},
    {6, 0, "Bitand int8"}, {7, 1, "Bitor int16"}, {8, 4, "Bitxor int32"}, {9, 0, "Bitcmp int8"},
    {9, 1, "Bitcmp int16"}, {9, 4, "Bitcmp int32"},
};
// clang-format on

// Whatever the caller's variables held before, a null answer overwrites both.
void ExpectNullAnswer(void (*get)(char**, char**), const std::string& call) {
  char dummy[2];
  char *begin = dummy, *end = dummy + 2;
  get(&begin, &end);
  EXPECT_EQ(begin, nullptr) << call;
  EXPECT_EQ(end, nullptr) << call;
}

void ExpectNullCode(int op, int type, const std::string& call) {
  char dummy[2];
  char *begin = dummy, *end = dummy + 2;
  MMXCodeBody::GetCode(op, type, &begin, &end);
  EXPECT_EQ(begin, nullptr) << call;
  EXPECT_EQ(end, nullptr) << call;
}

TEST(CodeBody, NullWhereThereIsNoBody) {
  for (const NullCall& call : null_calls) {
    ExpectNullCode(call.op, call.type, CodeCallName(call.op, call.type));
  }
  for (const CodeBodyGetter& getter : code_body_getters) {
    if (getter.op >= code_op::bitand_ && (getter.type == code_type::int8 || getter.type == code_type::int16 ||
                                          getter.type == code_type::int32)) {
      ExpectNullAnswer(getter.get, getter.name);
    }
  }
}

#ifdef __i386__

// Bytes with the markers, by operation and by type as the getters are named: int8, int16, int32, uint8,
// uint16, uint32. 0: no body.
// clang-format off
constexpr int lengths[9][6] = {
    {16, 17, 16, 13, 14, 13},  // Plus
    {16, 17, 16, 10, 11, 10},  // Minus
    {18, 20, 18, 13, 14, 13},  // Times
    {78, 80, 80, 34, 34, 36},  // Rdivide
    {27, 29, 29, 18, 18, 18},  // Rem
    { 0,  0,  0,  2,  2,  2},  // Bitand
    { 0,  0,  0,  2,  2,  2},  // Bitor
    { 0,  0,  0,  2,  2,  2},  // Bitxor
    { 0,  0,  0, 35, 35, 37},  // Bitcmp
};
// clang-format on

TEST(CodeBody, GettersHandOutTheirLengths) {
  for (std::size_t i = 0; i < code_body_getters.size(); ++i) {
    const CodeBodyGetter& getter = code_body_getters[i];
    const CodeRange range = RangeOf(getter);
    const int want = lengths[i / 6][i % 6];
    if (want == 0) continue;  // NullWhereThereIsNoBody
    ASSERT_NE(range.begin, nullptr) << getter.name;
    EXPECT_EQ(range.size(), static_cast<std::size_t>(want)) << getter.name;
  }
}

// mov eax, eax first and last, and mov ecx, ecx second in Rdivide, Rem and Bitcmp; GetCode hands out the
// same bytes in place, without them. The bit operations have none.
TEST(CodeBody, GetCodeStripsTheMarkers) {
  for (const CodeBodyGetter& getter : code_body_getters) {
    const CodeRange range = RangeOf(getter);
    if (range.begin == nullptr) continue;
    const std::vector<unsigned char> bytes = BytesOf(range);
    const CodeRange code = CodeOf(getter.op, getter.type);
    if (getter.op >= code_op::bitand_ && getter.op != code_op::bitcmp) {
      EXPECT_EQ(code.begin, range.begin) << getter.name;
      EXPECT_EQ(code.end, range.end) << getter.name;
      EXPECT_NE(bytes[0], 0x8B) << getter.name;
      continue;
    }
    const bool two_markers =
        getter.op == code_op::rdivide || getter.op == code_op::rem || getter.op == code_op::bitcmp;
    const std::vector<unsigned char> eax_marker = {0x8B, 0xC0}, ecx_marker = {0x8B, 0xC9};
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 2), eax_marker) << getter.name;
    EXPECT_EQ(std::vector(bytes.end() - 2, bytes.end()), eax_marker) << getter.name;
    EXPECT_EQ(std::vector(bytes.begin() + 2, bytes.begin() + 4) == ecx_marker, two_markers) << getter.name;
    EXPECT_EQ(code.begin, range.begin + (two_markers ? 4 : 2)) << getter.name;
    EXPECT_EQ(code.end, range.end - 2) << getter.name;
  }
}

TEST(CodeBody, GetCodeSelectsByNumber) {
  for (const CodeBodyGetter& getter : code_body_getters) {
    if (RangeOf(getter).begin == nullptr) ExpectNullCode(getter.op, getter.type, getter.name);
  }
  for (int type = 0; type < 6; ++type) {
    const CodeRange rdivide = CodeOf(code_op::rdivide, type), again = CodeOf(code_op::rdivide_again, type);
    EXPECT_EQ(again.begin, rdivide.begin) << CodeCallName(code_op::rdivide_again, type);
    EXPECT_EQ(again.end, rdivide.end) << CodeCallName(code_op::rdivide_again, type);
  }
  const std::vector<unsigned char> plus_int8 = {0x02, 0xC1, 0x71, 0x08, 0xB8, 0x7F,
                                                0x00, 0x00, 0x00, 0x78, 0x01, 0x40};
  EXPECT_EQ(BytesOf(CodeOf(code_op::plus, code_type::int8)), plus_int8);
  const std::vector<unsigned char> bitor_uint16 = {0x0B, 0xC1};
  EXPECT_EQ(BytesOf(CodeOf(code_op::bitor_, code_type::uint16)), bitor_uint16);
}

// The loader has written the thrower's run-time address, in 4 bytes, into each Bitcmp body.
TEST(CodeBody, BitcmpBodiesHoldTheThrowersAddress) {
  struct Field {
    void (*get)(char**, char**);
    std::size_t offset;
  };
  const Field fields[] = {{&MMXCodeBody::GetBitcmp_uint8_T, 15},
                          {&MMXCodeBody::GetBitcmp_uint16_T, 15},
                          {&MMXCodeBody::GetBitcmp_uint32_T, 17}};
  for (const Field& field : fields) {
    char *begin, *end;
    field.get(&begin, &end);
    std::uint32_t address;
    std::memcpy(&address, begin + field.offset, sizeof address);
    EXPECT_EQ(address, reinterpret_cast<std::uint32_t>(&ThrowBitcmpRangeError));
  }
}

#else

// 64-bit code reads the bodies' inc and dec eax as prefixes, and their 4-byte address field cannot hold the
// thrower's: nothing is handed out.
TEST(CodeBody, NothingIsHandedOutIn64BitCode) {
  for (const CodeBodyGetter& getter : code_body_getters) ExpectNullAnswer(getter.get, getter.name);
  for (int op = -1; op <= 10; ++op) {
    for (int type = -1; type <= 6; ++type) ExpectNullCode(op, type, CodeCallName(op, type));
  }
}

#endif

}  // namespace
}  // namespace ve::test

// Every getter of MMXCodeBody with the numbers that select its body in GetCode, and the ranges the two hand
// out.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "vecore/code_body.h"

namespace ve::test {

// GetCode's operation numbers (4 is Rdivide again) and type numbers.
namespace code_op {
constexpr int plus = 0, minus = 1, times = 2, rdivide = 3, rdivide_again = 4, rem = 5, bitand_ = 6,
              bitor_ = 7, bitxor_ = 8, bitcmp = 9;
}
namespace code_type {
constexpr int int8 = 0, int16 = 1, uint8 = 2, uint16 = 3, int32 = 4, uint32 = 5;
}

template <class T>
constexpr int code_type_of = sizeof(T) == 1   ? (std::is_signed_v<T> ? code_type::int8 : code_type::uint8)
                             : sizeof(T) == 2 ? (std::is_signed_v<T> ? code_type::int16 : code_type::uint16)
                                              : (std::is_signed_v<T> ? code_type::int32 : code_type::uint32);

struct CodeBodyGetter {
  const char* name;
  void (*get)(char** begin, char** end);
  int op;
  int type;
};

// In the order the class declares them: by operation, then int8, int16, int32, uint8, uint16, uint32.
// clang-format off
inline constexpr std::array<CodeBodyGetter, 54> code_body_getters = {{
    {"GetPlus_int8_T", &MMXCodeBody::GetPlus_int8_T, 0, 0},
    {"GetPlus_int16_T", &MMXCodeBody::GetPlus_int16_T, 0, 1},
    {"GetPlus_int32_T", &MMXCodeBody::GetPlus_int32_T, 0, 4},
    {"GetPlus_uint8_T", &MMXCodeBody::GetPlus_uint8_T, 0, 2},
    {"GetPlus_uint16_T", &MMXCodeBody::GetPlus_uint16_T, 0, 3},
    {"GetPlus_uint32_T", &MMXCodeBody::GetPlus_uint32_T, 0, 5},
    {"GetMinus_int8_T", &MMXCodeBody::GetMinus_int8_T, 1, 0},
    {"GetMinus_int16_T", &MMXCodeBody::GetMinus_int16_T, 1, 1},
    {"GetMinus_int32_T", &MMXCodeBody::GetMinus_int32_T, 1, 4},
    {"GetMinus_uint8_T", &MMXCodeBody::GetMinus_uint8_T, 1, 2},
    {"GetMinus_uint16_T", &MMXCodeBody::GetMinus_uint16_T, 1, 3},
    {"GetMinus_uint32_T", &MMXCodeBody::GetMinus_uint32_T, 1, 5},
    {"GetTimes_int8_T", &MMXCodeBody::GetTimes_int8_T, 2, 0},
    {"GetTimes_int16_T", &MMXCodeBody::GetTimes_int16_T, 2, 1},
    {"GetTimes_int32_T", &MMXCodeBody::GetTimes_int32_T, 2, 4},
    {"GetTimes_uint8_T", &MMXCodeBody::GetTimes_uint8_T, 2, 2},
    {"GetTimes_uint16_T", &MMXCodeBody::GetTimes_uint16_T, 2, 3},
    {"GetTimes_uint32_T", &MMXCodeBody::GetTimes_uint32_T, 2, 5},
    {"GetRdivide_int8_T", &MMXCodeBody::GetRdivide_int8_T, 3, 0},
    {"GetRdivide_int16_T", &MMXCodeBody::GetRdivide_int16_T, 3, 1},
    {"GetRdivide_int32_T", &MMXCodeBody::GetRdivide_int32_T, 3, 4},
    {"GetRdivide_uint8_T", &MMXCodeBody::GetRdivide_uint8_T, 3, 2},
    {"GetRdivide_uint16_T", &MMXCodeBody::GetRdivide_uint16_T, 3, 3},
    {"GetRdivide_uint32_T", &MMXCodeBody::GetRdivide_uint32_T, 3, 5},
    {"GetRem_int8_T", &MMXCodeBody::GetRem_int8_T, 5, 0},
    {"GetRem_int16_T", &MMXCodeBody::GetRem_int16_T, 5, 1},
    {"GetRem_int32_T", &MMXCodeBody::GetRem_int32_T, 5, 4},
    {"GetRem_uint8_T", &MMXCodeBody::GetRem_uint8_T, 5, 2},
    {"GetRem_uint16_T", &MMXCodeBody::GetRem_uint16_T, 5, 3},
    {"GetRem_uint32_T", &MMXCodeBody::GetRem_uint32_T, 5, 5},
    {"GetBitand_int8_T", &MMXCodeBody::GetBitand_int8_T, 6, 0},
    {"GetBitand_int16_T", &MMXCodeBody::GetBitand_int16_T, 6, 1},
    {"GetBitand_int32_T", &MMXCodeBody::GetBitand_int32_T, 6, 4},
    {"GetBitand_uint8_T", &MMXCodeBody::GetBitand_uint8_T, 6, 2},
    {"GetBitand_uint16_T", &MMXCodeBody::GetBitand_uint16_T, 6, 3},
    {"GetBitand_uint32_T", &MMXCodeBody::GetBitand_uint32_T, 6, 5},
    {"GetBitor_int8_T", &MMXCodeBody::GetBitor_int8_T, 7, 0},
    {"GetBitor_int16_T", &MMXCodeBody::GetBitor_int16_T, 7, 1},
    {"GetBitor_int32_T", &MMXCodeBody::GetBitor_int32_T, 7, 4},
    {"GetBitor_uint8_T", &MMXCodeBody::GetBitor_uint8_T, 7, 2},
    {"GetBitor_uint16_T", &MMXCodeBody::GetBitor_uint16_T, 7, 3},
    {"GetBitor_uint32_T", &MMXCodeBody::GetBitor_uint32_T, 7, 5},
    {"GetBitxor_int8_T", &MMXCodeBody::GetBitxor_int8_T, 8, 0},
    {"GetBitxor_int16_T", &MMXCodeBody::GetBitxor_int16_T, 8, 1},
    {"GetBitxor_int32_T", &MMXCodeBody::GetBitxor_int32_T, 8, 4},
    {"GetBitxor_uint8_T", &MMXCodeBody::GetBitxor_uint8_T, 8, 2},
    {"GetBitxor_uint16_T", &MMXCodeBody::GetBitxor_uint16_T, 8, 3},
    {"GetBitxor_uint32_T", &MMXCodeBody::GetBitxor_uint32_T, 8, 5},
    {"GetBitcmp_int8_T", &MMXCodeBody::GetBitcmp_int8_T, 9, 0},
    {"GetBitcmp_int16_T", &MMXCodeBody::GetBitcmp_int16_T, 9, 1},
    {"GetBitcmp_int32_T", &MMXCodeBody::GetBitcmp_int32_T, 9, 4},
    {"GetBitcmp_uint8_T", &MMXCodeBody::GetBitcmp_uint8_T, 9, 2},
    {"GetBitcmp_uint16_T", &MMXCodeBody::GetBitcmp_uint16_T, 9, 3},
    {"GetBitcmp_uint32_T", &MMXCodeBody::GetBitcmp_uint32_T, 9, 5},
}};
// clang-format on

struct CodeRange {
  char* begin = nullptr;
  char* end = nullptr;
  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
};

inline std::vector<unsigned char> BytesOf(const CodeRange& range) {
  return {reinterpret_cast<const unsigned char*>(range.begin),
          reinterpret_cast<const unsigned char*>(range.end)};
}

inline CodeRange RangeOf(const CodeBodyGetter& getter) {
  CodeRange range;
  getter.get(&range.begin, &range.end);
  return range;
}

inline CodeRange CodeOf(int op, int type) {
  CodeRange range;
  MMXCodeBody::GetCode(op, type, &range.begin, &range.end);
  return range;
}

// The getter that GetCode calls for an operation and a type number.
inline const CodeBodyGetter& GetterOf(int op, int type) {
  constexpr int row[10] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8};
  constexpr int column[6] = {0, 1, 3, 4, 2, 5};  // int8, int16, uint8, uint16, int32, uint32
  return code_body_getters[6 * row[op] + column[type]];
}

inline std::string CodeCallName(int op, int type) {
  return "GetCode(" + std::to_string(op) + ", " + std::to_string(type) + ")";
}

}  // namespace ve::test

// MMXCodeBody: the getters hand out the range of one body each, markers included; GetCode selects a getter by
// operation and type number and strips the markers, so that every jump to the end marker lands on the first
// byte after the range. The bit operations of the signed types have no body and give null, and so does every
// getter in the 64-bit build.
#include "vecore/code_body.h"

#include "int_rules/codebody/bodies.h"

namespace ve {
namespace {

using namespace codebody;

void HandOutNothing(char** begin, char** end) {
  *begin = nullptr;
  *end = nullptr;
}

template <class Body>
void HandOut(const Body& body, char** begin, char** end) {
  if constexpr (bodies_run_here) {
    // The interface hands out char*; the bytes stay read-only.
    *begin = const_cast<char*>(reinterpret_cast<const char*>(&body));
    *end = *begin + sizeof(body);
  } else {
    HandOutNothing(begin, end);
  }
}

bool HasAt(const char* at, const char* end, unsigned char first, unsigned char second) {
  return end - at >= 2 && static_cast<unsigned char>(at[0]) == first &&
         static_cast<unsigned char>(at[1]) == second;
}

// mov eax, eax first, then mov ecx, ecx, and mov eax, eax last.
void StripMarkers(char** begin, char** end) {
  if (HasAt(*begin, *end, 0x8B, 0xC0)) {
    *begin += 2;
    if (HasAt(*begin, *end, 0x8B, 0xC9)) *begin += 2;
  }
  if (*end - *begin >= 2 && HasAt(*end - 2, *end, 0x8B, 0xC0)) *end -= 2;
}

}  // namespace

MMXCodeBody::MMXCodeBody() = default;

MMXCodeBody& MMXCodeBody::operator=(const MMXCodeBody&) { return *this; }

void MMXCodeBody::GetCode(int op, int type, char** begin, char** end) {
  using Getter = void (*)(char**, char**);
  // By operation number (3 and 4 are both Rdivide), then by type number: int8, int16, uint8, uint16, int32,
  // uint32. The getters of the signed bit operations give null.
  static constexpr Getter getters[10][6] = {
      {&GetPlus_int8_T, &GetPlus_int16_T, &GetPlus_uint8_T, &GetPlus_uint16_T, &GetPlus_int32_T,
       &GetPlus_uint32_T},
      {&GetMinus_int8_T, &GetMinus_int16_T, &GetMinus_uint8_T, &GetMinus_uint16_T, &GetMinus_int32_T,
       &GetMinus_uint32_T},
      {&GetTimes_int8_T, &GetTimes_int16_T, &GetTimes_uint8_T, &GetTimes_uint16_T, &GetTimes_int32_T,
       &GetTimes_uint32_T},
      {&GetRdivide_int8_T, &GetRdivide_int16_T, &GetRdivide_uint8_T, &GetRdivide_uint16_T,
       &GetRdivide_int32_T, &GetRdivide_uint32_T},
      {&GetRdivide_int8_T, &GetRdivide_int16_T, &GetRdivide_uint8_T, &GetRdivide_uint16_T,
       &GetRdivide_int32_T, &GetRdivide_uint32_T},
      {&GetRem_int8_T, &GetRem_int16_T, &GetRem_uint8_T, &GetRem_uint16_T, &GetRem_int32_T, &GetRem_uint32_T},
      {&GetBitand_int8_T, &GetBitand_int16_T, &GetBitand_uint8_T, &GetBitand_uint16_T, &GetBitand_int32_T,
       &GetBitand_uint32_T},
      {&GetBitor_int8_T, &GetBitor_int16_T, &GetBitor_uint8_T, &GetBitor_uint16_T, &GetBitor_int32_T,
       &GetBitor_uint32_T},
      {&GetBitxor_int8_T, &GetBitxor_int16_T, &GetBitxor_uint8_T, &GetBitxor_uint16_T, &GetBitxor_int32_T,
       &GetBitxor_uint32_T},
      {&GetBitcmp_int8_T, &GetBitcmp_int16_T, &GetBitcmp_uint8_T, &GetBitcmp_uint16_T, &GetBitcmp_int32_T,
       &GetBitcmp_uint32_T},
  };
  if (op < 0 || op > 9 || type < 0 || type > 5) {
    HandOutNothing(begin, end);
    return;
  }
  getters[op][type](begin, end);
  if (*begin != nullptr) StripMarkers(begin, end);
}

void MMXCodeBody::GetPlus_int8_T(char** begin, char** end) { HandOut(plus_int8, begin, end); }
void MMXCodeBody::GetPlus_int16_T(char** begin, char** end) { HandOut(plus_int16, begin, end); }
void MMXCodeBody::GetPlus_int32_T(char** begin, char** end) { HandOut(plus_int32, begin, end); }
void MMXCodeBody::GetPlus_uint8_T(char** begin, char** end) { HandOut(plus_uint8, begin, end); }
void MMXCodeBody::GetPlus_uint16_T(char** begin, char** end) { HandOut(plus_uint16, begin, end); }
void MMXCodeBody::GetPlus_uint32_T(char** begin, char** end) { HandOut(plus_uint32, begin, end); }

void MMXCodeBody::GetMinus_int8_T(char** begin, char** end) { HandOut(minus_int8, begin, end); }
void MMXCodeBody::GetMinus_int16_T(char** begin, char** end) { HandOut(minus_int16, begin, end); }
void MMXCodeBody::GetMinus_int32_T(char** begin, char** end) { HandOut(minus_int32, begin, end); }
void MMXCodeBody::GetMinus_uint8_T(char** begin, char** end) { HandOut(minus_uint8, begin, end); }
void MMXCodeBody::GetMinus_uint16_T(char** begin, char** end) { HandOut(minus_uint16, begin, end); }
void MMXCodeBody::GetMinus_uint32_T(char** begin, char** end) { HandOut(minus_uint32, begin, end); }

void MMXCodeBody::GetTimes_int8_T(char** begin, char** end) { HandOut(times_int8, begin, end); }
void MMXCodeBody::GetTimes_int16_T(char** begin, char** end) { HandOut(times_int16, begin, end); }
void MMXCodeBody::GetTimes_int32_T(char** begin, char** end) { HandOut(times_int32, begin, end); }
void MMXCodeBody::GetTimes_uint8_T(char** begin, char** end) { HandOut(times_uint8, begin, end); }
void MMXCodeBody::GetTimes_uint16_T(char** begin, char** end) { HandOut(times_uint16, begin, end); }
void MMXCodeBody::GetTimes_uint32_T(char** begin, char** end) { HandOut(times_uint32, begin, end); }

void MMXCodeBody::GetRdivide_int8_T(char** begin, char** end) { HandOut(rdivide_int8, begin, end); }
void MMXCodeBody::GetRdivide_int16_T(char** begin, char** end) { HandOut(rdivide_int16, begin, end); }
void MMXCodeBody::GetRdivide_int32_T(char** begin, char** end) { HandOut(rdivide_int32, begin, end); }
void MMXCodeBody::GetRdivide_uint8_T(char** begin, char** end) { HandOut(rdivide_uint8, begin, end); }
void MMXCodeBody::GetRdivide_uint16_T(char** begin, char** end) { HandOut(rdivide_uint16, begin, end); }
void MMXCodeBody::GetRdivide_uint32_T(char** begin, char** end) { HandOut(rdivide_uint32, begin, end); }

void MMXCodeBody::GetRem_int8_T(char** begin, char** end) { HandOut(rem_int8, begin, end); }
void MMXCodeBody::GetRem_int16_T(char** begin, char** end) { HandOut(rem_int16, begin, end); }
void MMXCodeBody::GetRem_int32_T(char** begin, char** end) { HandOut(rem_int32, begin, end); }
void MMXCodeBody::GetRem_uint8_T(char** begin, char** end) { HandOut(rem_uint8, begin, end); }
void MMXCodeBody::GetRem_uint16_T(char** begin, char** end) { HandOut(rem_uint16, begin, end); }
void MMXCodeBody::GetRem_uint32_T(char** begin, char** end) { HandOut(rem_uint32, begin, end); }

void MMXCodeBody::GetBitand_int8_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitand_int16_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitand_int32_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitand_uint8_T(char** begin, char** end) { HandOut(bitand_uint8, begin, end); }
void MMXCodeBody::GetBitand_uint16_T(char** begin, char** end) { HandOut(bitand_uint16, begin, end); }
void MMXCodeBody::GetBitand_uint32_T(char** begin, char** end) { HandOut(bitand_uint32, begin, end); }

void MMXCodeBody::GetBitor_int8_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitor_int16_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitor_int32_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitor_uint8_T(char** begin, char** end) { HandOut(bitor_uint8, begin, end); }
void MMXCodeBody::GetBitor_uint16_T(char** begin, char** end) { HandOut(bitor_uint16, begin, end); }
void MMXCodeBody::GetBitor_uint32_T(char** begin, char** end) { HandOut(bitor_uint32, begin, end); }

void MMXCodeBody::GetBitxor_int8_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitxor_int16_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitxor_int32_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitxor_uint8_T(char** begin, char** end) { HandOut(bitxor_uint8, begin, end); }
void MMXCodeBody::GetBitxor_uint16_T(char** begin, char** end) { HandOut(bitxor_uint16, begin, end); }
void MMXCodeBody::GetBitxor_uint32_T(char** begin, char** end) { HandOut(bitxor_uint32, begin, end); }

void MMXCodeBody::GetBitcmp_int8_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitcmp_int16_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitcmp_int32_T(char** begin, char** end) { HandOutNothing(begin, end); }
void MMXCodeBody::GetBitcmp_uint8_T(char** begin, char** end) { HandOut(bitcmp_uint8, begin, end); }
void MMXCodeBody::GetBitcmp_uint16_T(char** begin, char** end) { HandOut(bitcmp_uint16, begin, end); }
void MMXCodeBody::GetBitcmp_uint32_T(char** begin, char** end) { HandOut(bitcmp_uint32, begin, end); }

}  // namespace ve

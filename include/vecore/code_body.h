// Machine-code bodies of the saturating integer operations, for a code generator that copies them into the
// 32-bit x86 code it generates.
//
// A getter stores in *begin and *end the range [begin, end) of one body inside the library. The generator
// copies those bytes, loads operand A into EAX and operand B into ECX beforehand, widened to 32 bits (sign-
// extended for the signed types, zero-extended for the unsigned ones), and takes the result from the low 8,
// 16 or 32 bits of EAX afterwards; the bits above are undefined. A body may change EDX and the flags, the
// signed Rdivide bodies ECX too; it keeps EBX, ESI, EDI, EBP and the stack. Control leaves a body by running
// past its last byte, where the generator's next instruction stands, or by the Bitcmp throw below.
//
// Each body computes the value of the library's rule for its operation and type: Plus, Minus and Times
// saturate, Rdivide rounds halves away from zero (a zero divisor gives MAX, MIN or 0 by the sign of A, MIN /
// -1 gives MAX), Rem keeps the sign of A (B = 0 and MIN rem -1 give 0). Bitand, Bitor and Bitxor exist for
// the unsigned types only. Bitcmp takes a bit count: (NOT A) AND (2^B - 1), B compared unsigned; B above the
// width calls the library's thrower of ve::bitcmpRangeError, whose absolute address the body holds, so a
// copy is valid while the library stays loaded.
//
// The getters' bodies carry markers: each Plus, Minus, Times, Rdivide, Rem and Bitcmp body begins and ends
// with the do-nothing mov eax, eax (8B C0), and Rdivide, Rem and Bitcmp have mov ecx, ecx (8B C9) second.
// GetCode hands out the same bodies without their markers.
//
// The bodies are 32-bit code, and a 64-bit address does not fit their 4-byte field. In the x86-64 build
// every getter and GetCode store null in both pointers.
#ifndef VECORE_CODE_BODY_H
#define VECORE_CODE_BODY_H

#include "vecore/exceptions.h"
#include "vecore/export.h"

namespace ve {

class VE_EXPORT MMXCodeBody {
 public:
  // Assigns nothing: the class has no data.
  MMXCodeBody& operator=(const MMXCodeBody&);

  // The body of an operation by number, markers removed. op: 0 Plus, 1 Minus, 2 Times, 3 and 4 Rdivide, 5
  // Rem, 6 Bitand, 7 Bitor, 8 Bitxor, 9 Bitcmp. type: 0 int8, 1 int16, 2 uint8, 3 uint16, 4 int32, 5
  // uint32. Numbers outside these, and the bit operations of a signed type, give null.
  static void GetCode(int op, int type, char** begin, char** end);

  static void GetPlus_int8_T(char** begin, char** end);
  static void GetPlus_int16_T(char** begin, char** end);
  static void GetPlus_int32_T(char** begin, char** end);
  static void GetPlus_uint8_T(char** begin, char** end);
  static void GetPlus_uint16_T(char** begin, char** end);
  static void GetPlus_uint32_T(char** begin, char** end);

  static void GetMinus_int8_T(char** begin, char** end);
  static void GetMinus_int16_T(char** begin, char** end);
  static void GetMinus_int32_T(char** begin, char** end);
  static void GetMinus_uint8_T(char** begin, char** end);
  static void GetMinus_uint16_T(char** begin, char** end);
  static void GetMinus_uint32_T(char** begin, char** end);

  static void GetTimes_int8_T(char** begin, char** end);
  static void GetTimes_int16_T(char** begin, char** end);
  static void GetTimes_int32_T(char** begin, char** end);
  static void GetTimes_uint8_T(char** begin, char** end);
  static void GetTimes_uint16_T(char** begin, char** end);
  static void GetTimes_uint32_T(char** begin, char** end);

  static void GetRdivide_int8_T(char** begin, char** end);
  static void GetRdivide_int16_T(char** begin, char** end);
  static void GetRdivide_int32_T(char** begin, char** end);
  static void GetRdivide_uint8_T(char** begin, char** end);
  static void GetRdivide_uint16_T(char** begin, char** end);
  static void GetRdivide_uint32_T(char** begin, char** end);

  static void GetRem_int8_T(char** begin, char** end);
  static void GetRem_int16_T(char** begin, char** end);
  static void GetRem_int32_T(char** begin, char** end);
  static void GetRem_uint8_T(char** begin, char** end);
  static void GetRem_uint16_T(char** begin, char** end);
  static void GetRem_uint32_T(char** begin, char** end);

  // The signed forms of the four bit operations store null.
  static void GetBitand_int8_T(char** begin, char** end);
  static void GetBitand_int16_T(char** begin, char** end);
  static void GetBitand_int32_T(char** begin, char** end);
  static void GetBitand_uint8_T(char** begin, char** end);
  static void GetBitand_uint16_T(char** begin, char** end);
  static void GetBitand_uint32_T(char** begin, char** end);

  static void GetBitor_int8_T(char** begin, char** end);
  static void GetBitor_int16_T(char** begin, char** end);
  static void GetBitor_int32_T(char** begin, char** end);
  static void GetBitor_uint8_T(char** begin, char** end);
  static void GetBitor_uint16_T(char** begin, char** end);
  static void GetBitor_uint32_T(char** begin, char** end);

  static void GetBitxor_int8_T(char** begin, char** end);
  static void GetBitxor_int16_T(char** begin, char** end);
  static void GetBitxor_int32_T(char** begin, char** end);
  static void GetBitxor_uint8_T(char** begin, char** end);
  static void GetBitxor_uint16_T(char** begin, char** end);
  static void GetBitxor_uint32_T(char** begin, char** end);

  static void GetBitcmp_int8_T(char** begin, char** end);
  static void GetBitcmp_int16_T(char** begin, char** end);
  static void GetBitcmp_int32_T(char** begin, char** end);
  static void GetBitcmp_uint8_T(char** begin, char** end);
  static void GetBitcmp_uint16_T(char** begin, char** end);
  static void GetBitcmp_uint32_T(char** begin, char** end);

 private:
  // No object of the class is made.
  MMXCodeBody();
};

}  // namespace ve

#endif

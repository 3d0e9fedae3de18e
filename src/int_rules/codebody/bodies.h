// The machine-code bodies that MMXCodeBody hands out: 32-bit x86 code, kept as constant data.
//
// Register contract: A in EAX and B in ECX, widened to 32 bits by the sign of the type; the result in the low
// W bits of EAX. EDX and the flags may change, ECX in the signed Rdivide bodies too, which save EBX. Every
// jump is short and lands inside the body or on its last instruction, so a copy runs wherever it is placed.
// Markers that change nothing frame the bodies: mov eax, eax (8B C0) first and last, and in Rdivide, Rem and
// Bitcmp mov ecx, ecx (8B C9) second; the bit operations are one bare instruction each.
#pragma once

#include <cstddef>
#include <cstdint>

#include "int_rules/errors.h"

namespace ve::codebody {

#ifdef __i386__
// The Bitcmp bodies hold the thrower's absolute address. The library's load-time relocation writes it into
// this field, in data, so no code needs a relocation.
using ThrowerAddress = void (*)();
inline constexpr ThrowerAddress thrower_address = &ThrowBitcmpRangeError;
inline constexpr bool bodies_run_here = true;
#else
// 64-bit code would read the bytes 40 and 48 of inc and dec eax as prefixes, and a 64-bit address does not
// fit the 4-byte field: here the bodies are not handed out, and the field stays 0.
using ThrowerAddress = std::uint32_t;
inline constexpr ThrowerAddress thrower_address = 0;
inline constexpr bool bodies_run_here = false;
#endif
static_assert(sizeof(ThrowerAddress) == 4);

// A Bitcmp body: the bytes up to the thrower's address, the address, the bytes after it; no padding.
template <std::size_t HeadBytes, std::size_t TailBytes>
struct [[gnu::packed]] BitcmpBody {
  unsigned char head[HeadBytes];
  ThrowerAddress thrower;
  unsigned char tail[TailBytes];
};

// clang-format off
// Plus and Minus, signed: the sum or difference at width W. On overflow MAX, and then when the wrapped result
// is not negative (the true one lay below MIN) MAX + 1, which wraps to MIN at width W.
// Unsigned: a carry gives MAX for Plus and 0 for Minus.
inline constexpr unsigned char plus_int8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x02, 0xC1,                    // add al, cl
    0x71, 0x08,                    // jno end
    0xB8, 0x7F, 0x00, 0x00, 0x00,  // mov eax, 0x7F
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char plus_int16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x66, 0x03, 0xC1,              // add ax, cx
    0x71, 0x08,                    // jno end
    0xB8, 0xFF, 0x7F, 0x00, 0x00,  // mov eax, 0x7FFF
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char plus_int32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x03, 0xC1,                    // add eax, ecx
    0x71, 0x08,                    // jno end
    0xB8, 0xFF, 0xFF, 0xFF, 0x7F,  // mov eax, 0x7FFFFFFF
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char plus_uint8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x02, 0xC1,                    // add al, cl
    0x73, 0x05,                    // jae end: no carry
    0xB8, 0xFF, 0x00, 0x00, 0x00,  // mov eax, 0xFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char plus_uint16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x66, 0x03, 0xC1,              // add ax, cx
    0x73, 0x05,                    // jae end: no carry
    0xB8, 0xFF, 0xFF, 0x00, 0x00,  // mov eax, 0xFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char plus_uint32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x03, 0xC1,                    // add eax, ecx
    0x73, 0x05,                    // jae end: no carry
    0xB8, 0xFF, 0xFF, 0xFF, 0xFF,  // mov eax, 0xFFFFFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_int8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x2A, 0xC1,                    // sub al, cl
    0x71, 0x08,                    // jno end
    0xB8, 0x7F, 0x00, 0x00, 0x00,  // mov eax, 0x7F
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_int16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x66, 0x2B, 0xC1,              // sub ax, cx
    0x71, 0x08,                    // jno end
    0xB8, 0xFF, 0x7F, 0x00, 0x00,  // mov eax, 0x7FFF
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_int32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x2B, 0xC1,                    // sub eax, ecx
    0x71, 0x08,                    // jno end
    0xB8, 0xFF, 0xFF, 0xFF, 0x7F,  // mov eax, 0x7FFFFFFF
    0x78, 0x01,                    // js end: the true result lay above MAX
    0x40,                          // inc eax: MIN
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_uint8[] = {
    0x8B, 0xC0,  // mov eax, eax (marker)
    0x2A, 0xC1,  // sub al, cl
    0x73, 0x02,  // jae end: no borrow
    0x33, 0xC0,  // xor eax, eax
    0x8B, 0xC0,  // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_uint16[] = {
    0x8B, 0xC0,        // mov eax, eax (marker)
    0x66, 0x2B, 0xC1,  // sub ax, cx
    0x73, 0x02,        // jae end: no borrow
    0x33, 0xC0,        // xor eax, eax
    0x8B, 0xC0,        // end: mov eax, eax (marker)
};
inline constexpr unsigned char minus_uint32[] = {
    0x8B, 0xC0,  // mov eax, eax (marker)
    0x2B, 0xC1,  // sub eax, ecx
    0x73, 0x02,  // jae end: no borrow
    0x33, 0xC0,  // xor eax, eax
    0x8B, 0xC0,  // end: mov eax, eax (marker)
};
// Times, signed: the one-operand multiply gives the double-width product (AX, DX:AX or EDX:EAX). When it does
// not fit W bits, doubling its top half carries out the product's sign, and MAX plus that carry is MAX or
// MIN. Unsigned: a carry means the product does not fit, and gives MAX.
inline constexpr unsigned char times_int8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0xF6, 0xE9,                    // imul cl: AX = AL * CL
    0x71, 0x0A,                    // jno end
    0x02, 0xE4,                    // add ah, ah: carry = sign of the product
    0xB8, 0x7F, 0x00, 0x00, 0x00,  // mov eax, 0x7F
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for a negative product
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char times_int16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x66, 0xF7, 0xE9,              // imul cx: DX:AX = AX * CX
    0x71, 0x0B,                    // jno end
    0x66, 0x03, 0xD2,              // add dx, dx: carry = sign of the product
    0xB8, 0xFF, 0x7F, 0x00, 0x00,  // mov eax, 0x7FFF
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for a negative product
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char times_int32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0xF7, 0xE9,                    // imul ecx: EDX:EAX = EAX * ECX
    0x71, 0x0A,                    // jno end
    0x03, 0xD2,                    // add edx, edx: carry = sign of the product
    0xB8, 0xFF, 0xFF, 0xFF, 0x7F,  // mov eax, 0x7FFFFFFF
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for a negative product
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char times_uint8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0xF6, 0xE1,                    // mul cl: AX = AL * CL
    0x73, 0x05,                    // jae end: the product fits
    0xB8, 0xFF, 0x00, 0x00, 0x00,  // mov eax, 0xFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char times_uint16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x66, 0xF7, 0xE1,              // mul cx: DX:AX = AX * CX
    0x73, 0x05,                    // jae end: the product fits
    0xB8, 0xFF, 0xFF, 0x00, 0x00,  // mov eax, 0xFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char times_uint32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0xF7, 0xE1,                    // mul ecx: EDX:EAX = EAX * ECX
    0x73, 0x05,                    // jae end: the product fits
    0xB8, 0xFF, 0xFF, 0xFF, 0xFF,  // mov eax, 0xFFFFFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
// Rdivide: the quotient rounded half away from zero (up for the unsigned types), by a 32-bit division of the
// widened operands. MIN / -1 gives MAX, and a zero divisor 0 for A = 0, else MAX, or MIN for A < 0; both are
// decided before the division, which cannot fault. Then q moves one step away from zero when r != 0 and
// 2|r| >= |B| (unsigned, where 2|r| always fits 32 bits), in the direction of the sign of A xor B, kept in
// EBX. uint32: 2r may carry out of 32 bits, which rounds up too.
inline constexpr unsigned char rdivide_int8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0x53,                          // push ebx
    0x83, 0xF8, 0x80,              // cmp eax, -128
    0x75, 0x0C,                    // jne divide
    0x83, 0xF9, 0xFF,              // cmp ecx, -1
    0x75, 0x07,                    // jne divide
    0xB8, 0x7F, 0x00, 0x00, 0x00,  // mov eax, 0x7F
    0xEB, 0x35,                    // jmp done: MIN / -1 gives MAX
    0xE3, 0x25,                    // divide: jecxz zero_divisor
    0x8B, 0xD8,                    // mov ebx, eax
    0x33, 0xD9,                    // xor ebx, ecx: the sign of the quotient
    0x99,                          // cdq
    0xF7, 0xF9,                    // idiv ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x28,                    // jz done: no remainder
    0x79, 0x02,                    // jns
    0xF7, 0xDA,                    // neg edx: |r|
    0x85, 0xC9,                    // test ecx, ecx
    0x79, 0x02,                    // jns
    0xF7, 0xD9,                    // neg ecx: |B|
    0x03, 0xD2,                    // add edx, edx: 2|r|
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x18,                    // jb done: below one half
    0x85, 0xDB,                    // test ebx, ebx
    0x78, 0x03,                    // js away_down
    0x40,                          // inc eax
    0xEB, 0x11,                    // jmp done
    0x48,                          // away_down: dec eax
    0xEB, 0x0E,                    // jmp done
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x0A,                    // jz done: 0 / 0 gives 0
    0x03, 0xC0,                    // add eax, eax: carry = sign of A
    0xB8, 0x7F, 0x00, 0x00, 0x00,  // mov eax, 0x7F
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for A < 0
    0x5B,                          // done: pop ebx
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rdivide_int16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0x53,                          // push ebx
    0x3D, 0x00, 0x80, 0xFF, 0xFF,  // cmp eax, -32768
    0x75, 0x0C,                    // jne divide
    0x83, 0xF9, 0xFF,              // cmp ecx, -1
    0x75, 0x07,                    // jne divide
    0xB8, 0xFF, 0x7F, 0x00, 0x00,  // mov eax, 0x7FFF
    0xEB, 0x35,                    // jmp done: MIN / -1 gives MAX
    0xE3, 0x25,                    // divide: jecxz zero_divisor
    0x8B, 0xD8,                    // mov ebx, eax
    0x33, 0xD9,                    // xor ebx, ecx: the sign of the quotient
    0x99,                          // cdq
    0xF7, 0xF9,                    // idiv ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x28,                    // jz done: no remainder
    0x79, 0x02,                    // jns
    0xF7, 0xDA,                    // neg edx: |r|
    0x85, 0xC9,                    // test ecx, ecx
    0x79, 0x02,                    // jns
    0xF7, 0xD9,                    // neg ecx: |B|
    0x03, 0xD2,                    // add edx, edx: 2|r|
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x18,                    // jb done: below one half
    0x85, 0xDB,                    // test ebx, ebx
    0x78, 0x03,                    // js away_down
    0x40,                          // inc eax
    0xEB, 0x11,                    // jmp done
    0x48,                          // away_down: dec eax
    0xEB, 0x0E,                    // jmp done
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x0A,                    // jz done: 0 / 0 gives 0
    0x03, 0xC0,                    // add eax, eax: carry = sign of A
    0xB8, 0xFF, 0x7F, 0x00, 0x00,  // mov eax, 0x7FFF
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for A < 0
    0x5B,                          // done: pop ebx
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rdivide_int32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0x53,                          // push ebx
    0x3D, 0x00, 0x00, 0x00, 0x80,  // cmp eax, 0x80000000
    0x75, 0x0C,                    // jne divide
    0x83, 0xF9, 0xFF,              // cmp ecx, -1
    0x75, 0x07,                    // jne divide
    0xB8, 0xFF, 0xFF, 0xFF, 0x7F,  // mov eax, 0x7FFFFFFF
    0xEB, 0x35,                    // jmp done: MIN / -1 gives MAX
    0xE3, 0x25,                    // divide: jecxz zero_divisor
    0x8B, 0xD8,                    // mov ebx, eax
    0x33, 0xD9,                    // xor ebx, ecx: the sign of the quotient
    0x99,                          // cdq
    0xF7, 0xF9,                    // idiv ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x28,                    // jz done: no remainder
    0x79, 0x02,                    // jns
    0xF7, 0xDA,                    // neg edx: |r|
    0x85, 0xC9,                    // test ecx, ecx
    0x79, 0x02,                    // jns
    0xF7, 0xD9,                    // neg ecx: |B|
    0x03, 0xD2,                    // add edx, edx: 2|r|
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x18,                    // jb done: below one half
    0x85, 0xDB,                    // test ebx, ebx
    0x78, 0x03,                    // js away_down
    0x40,                          // inc eax
    0xEB, 0x11,                    // jmp done
    0x48,                          // away_down: dec eax
    0xEB, 0x0E,                    // jmp done
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x0A,                    // jz done: 0 / 0 gives 0
    0x03, 0xC0,                    // add eax, eax: carry = sign of A
    0xB8, 0xFF, 0xFF, 0xFF, 0x7F,  // mov eax, 0x7FFFFFFF
    0x83, 0xD0, 0x00,              // adc eax, 0: MAX, or MIN for A < 0
    0x5B,                          // done: pop ebx
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rdivide_uint8[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0xE3, 0x11,                    // jecxz zero_divisor
    0x33, 0xD2,                    // xor edx, edx
    0xF7, 0xF1,                    // div ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x12,                    // jz end: no remainder
    0x03, 0xD2,                    // add edx, edx: 2r
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x0C,                    // jb end: below one half
    0x40,                          // inc eax
    0xEB, 0x09,                    // jmp end
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x05,                    // jz end: 0 / 0 gives 0
    0xB8, 0xFF, 0x00, 0x00, 0x00,  // mov eax, 0xFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rdivide_uint16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0xE3, 0x11,                    // jecxz zero_divisor
    0x33, 0xD2,                    // xor edx, edx
    0xF7, 0xF1,                    // div ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x12,                    // jz end: no remainder
    0x03, 0xD2,                    // add edx, edx: 2r
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x0C,                    // jb end: below one half
    0x40,                          // inc eax
    0xEB, 0x09,                    // jmp end
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x05,                    // jz end: 0 / 0 gives 0
    0xB8, 0xFF, 0xFF, 0x00, 0x00,  // mov eax, 0xFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rdivide_uint32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0xE3, 0x13,                    // jecxz zero_divisor
    0x33, 0xD2,                    // xor edx, edx
    0xF7, 0xF1,                    // div ecx
    0x85, 0xD2,                    // test edx, edx
    0x74, 0x14,                    // jz end: no remainder
    0x03, 0xD2,                    // add edx, edx: 2r
    0x72, 0x04,                    // jc round_up: 2r carries out of 32 bits
    0x3B, 0xD1,                    // cmp edx, ecx
    0x72, 0x0C,                    // jb end: below one half
    0x40,                          // round_up: inc eax
    0xEB, 0x09,                    // jmp end
    0x85, 0xC0,                    // zero_divisor: test eax, eax
    0x74, 0x05,                    // jz end: 0 / 0 gives 0
    0xB8, 0xFF, 0xFF, 0xFF, 0xFF,  // mov eax, 0xFFFFFFFF
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
// Rem: the remainder of the truncating 32-bit division, with the sign of A. B = 0 gives 0, and so does MIN
// rem -1, whose division would fault.
inline constexpr unsigned char rem_int8[] = {
    0x8B, 0xC0,        // mov eax, eax (marker)
    0x8B, 0xC9,        // mov ecx, ecx (marker)
    0x83, 0xF8, 0x80,  // cmp eax, -128
    0x75, 0x05,        // jne divide
    0x83, 0xF9, 0xFF,  // cmp ecx, -1
    0x74, 0x09,        // je zero: MIN rem -1
    0xE3, 0x07,        // divide: jecxz zero
    0x99,              // cdq
    0xF7, 0xF9,        // idiv ecx
    0x8B, 0xC2,        // mov eax, edx
    0xEB, 0x02,        // jmp end
    0x33, 0xC0,        // zero: xor eax, eax
    0x8B, 0xC0,        // end: mov eax, eax (marker)
};
inline constexpr unsigned char rem_int16[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0x3D, 0x00, 0x80, 0xFF, 0xFF,  // cmp eax, -32768
    0x75, 0x05,                    // jne divide
    0x83, 0xF9, 0xFF,              // cmp ecx, -1
    0x74, 0x09,                    // je zero: MIN rem -1
    0xE3, 0x07,                    // divide: jecxz zero
    0x99,                          // cdq
    0xF7, 0xF9,                    // idiv ecx
    0x8B, 0xC2,                    // mov eax, edx
    0xEB, 0x02,                    // jmp end
    0x33, 0xC0,                    // zero: xor eax, eax
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rem_int32[] = {
    0x8B, 0xC0,                    // mov eax, eax (marker)
    0x8B, 0xC9,                    // mov ecx, ecx (marker)
    0x3D, 0x00, 0x00, 0x00, 0x80,  // cmp eax, 0x80000000
    0x75, 0x05,                    // jne divide
    0x83, 0xF9, 0xFF,              // cmp ecx, -1
    0x74, 0x09,                    // je zero: MIN rem -1
    0xE3, 0x07,                    // divide: jecxz zero
    0x99,                          // cdq
    0xF7, 0xF9,                    // idiv ecx
    0x8B, 0xC2,                    // mov eax, edx
    0xEB, 0x02,                    // jmp end
    0x33, 0xC0,                    // zero: xor eax, eax
    0x8B, 0xC0,                    // end: mov eax, eax (marker)
};
inline constexpr unsigned char rem_uint8[] = {
    0x8B, 0xC0,  // mov eax, eax (marker)
    0x8B, 0xC9,  // mov ecx, ecx (marker)
    0xE3, 0x08,  // jecxz zero
    0x33, 0xD2,  // xor edx, edx
    0xF7, 0xF1,  // div ecx
    0x8B, 0xC2,  // mov eax, edx
    0xEB, 0x02,  // jmp end
    0x33, 0xC0,  // zero: xor eax, eax
    0x8B, 0xC0,  // end: mov eax, eax (marker)
};
inline constexpr unsigned char rem_uint16[] = {
    0x8B, 0xC0,  // mov eax, eax (marker)
    0x8B, 0xC9,  // mov ecx, ecx (marker)
    0xE3, 0x08,  // jecxz zero
    0x33, 0xD2,  // xor edx, edx
    0xF7, 0xF1,  // div ecx
    0x8B, 0xC2,  // mov eax, edx
    0xEB, 0x02,  // jmp end
    0x33, 0xC0,  // zero: xor eax, eax
    0x8B, 0xC0,  // end: mov eax, eax (marker)
};
inline constexpr unsigned char rem_uint32[] = {
    0x8B, 0xC0,  // mov eax, eax (marker)
    0x8B, 0xC9,  // mov ecx, ecx (marker)
    0xE3, 0x08,  // jecxz zero
    0x33, 0xD2,  // xor edx, edx
    0xF7, 0xF1,  // div ecx
    0x8B, 0xC2,  // mov eax, edx
    0xEB, 0x02,  // jmp end
    0x33, 0xC0,  // zero: xor eax, eax
    0x8B, 0xC0,  // end: mov eax, eax (marker)
};
// Bitand, Bitor and Bitxor, unsigned: one 32-bit instruction serves every width.
inline constexpr unsigned char bitand_uint8[] = {
    0x23, 0xC1,  // and eax, ecx
};
inline constexpr unsigned char bitand_uint16[] = {
    0x23, 0xC1,  // and eax, ecx
};
inline constexpr unsigned char bitand_uint32[] = {
    0x23, 0xC1,  // and eax, ecx
};
inline constexpr unsigned char bitor_uint8[] = {
    0x0B, 0xC1,  // or eax, ecx
};
inline constexpr unsigned char bitor_uint16[] = {
    0x0B, 0xC1,  // or eax, ecx
};
inline constexpr unsigned char bitor_uint32[] = {
    0x0B, 0xC1,  // or eax, ecx
};
inline constexpr unsigned char bitxor_uint8[] = {
    0x33, 0xC1,  // xor eax, ecx
};
inline constexpr unsigned char bitxor_uint16[] = {
    0x33, 0xC1,  // xor eax, ecx
};
inline constexpr unsigned char bitxor_uint32[] = {
    0x33, 0xC1,  // xor eax, ecx
};
// Bitcmp, unsigned: the complement of A as a B-bit number, (NOT A) AND (2^B - 1); B = 0 gives 0. B is
// compared unsigned, and B above W calls the thrower, which does not return. uint32 takes B = 32 apart,
// since a shift count is taken modulo 32.
inline constexpr BitcmpBody<15, 16> bitcmp_uint8 = {
    {
        0x8B, 0xC0,        // mov eax, eax (marker)
        0x8B, 0xC9,        // mov ecx, ecx (marker)
        0xF7, 0xD0,        // not eax
        0x83, 0xF9, 0x08,  // cmp ecx, 8
        0x76, 0x0C,        // jbe mask
        0x51,              // push ecx
        0x50,              // push eax
        0x8D, 0x05,        // lea eax, [ThrowBitcmpRangeError]
    },
    thrower_address,
    {
        0xFF, 0xD0,                    // call eax: never returns
        0x58,                          // pop eax
        0x59,                          // pop ecx
        0xBA, 0x01, 0x00, 0x00, 0x00,  // mask: mov edx, 1
        0xD3, 0xE2,                    // shl edx, cl
        0x4A,                          // dec edx: 2^B - 1
        0x23, 0xC2,                    // and eax, edx
        0x8B, 0xC0,                    // end: mov eax, eax (marker)
    },
};
inline constexpr BitcmpBody<15, 16> bitcmp_uint16 = {
    {
        0x8B, 0xC0,        // mov eax, eax (marker)
        0x8B, 0xC9,        // mov ecx, ecx (marker)
        0xF7, 0xD0,        // not eax
        0x83, 0xF9, 0x10,  // cmp ecx, 16
        0x76, 0x0C,        // jbe mask
        0x51,              // push ecx
        0x50,              // push eax
        0x8D, 0x05,        // lea eax, [ThrowBitcmpRangeError]
    },
    thrower_address,
    {
        0xFF, 0xD0,                    // call eax: never returns
        0x58,                          // pop eax
        0x59,                          // pop ecx
        0xBA, 0x01, 0x00, 0x00, 0x00,  // mask: mov edx, 1
        0xD3, 0xE2,                    // shl edx, cl
        0x4A,                          // dec edx: 2^B - 1
        0x23, 0xC2,                    // and eax, edx
        0x8B, 0xC0,                    // end: mov eax, eax (marker)
    },
};
inline constexpr BitcmpBody<17, 16> bitcmp_uint32 = {
    {
        0x8B, 0xC0,        // mov eax, eax (marker)
        0x8B, 0xC9,        // mov ecx, ecx (marker)
        0xF7, 0xD0,        // not eax
        0x83, 0xF9, 0x20,  // cmp ecx, 32
        0x74, 0x18,        // je end: all 32 bits of NOT A (a shift by 32 would shift by 0)
        0x72, 0x0C,        // jb mask
        0x51,              // push ecx
        0x50,              // push eax
        0x8D, 0x05,        // lea eax, [ThrowBitcmpRangeError]
    },
    thrower_address,
    {
        0xFF, 0xD0,                    // call eax: never returns
        0x58,                          // pop eax
        0x59,                          // pop ecx
        0xBA, 0x01, 0x00, 0x00, 0x00,  // mask: mov edx, 1
        0xD3, 0xE2,                    // shl edx, cl
        0x4A,                          // dec edx: 2^B - 1
        0x23, 0xC2,                    // and eax, edx
        0x8B, 0xC0,                    // end: mov eax, eax (marker)
    },
};
// clang-format on

}  // namespace ve::codebody

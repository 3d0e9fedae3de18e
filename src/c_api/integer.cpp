// The C functions on integers: the element rules of the integer operations, for one value. None overflows
// or traps.
#include "int_rules/abs_sign.h"
#include "int_rules/max_min.h"
#include "int_rules/rem_mod.h"
#include "vecore/scalar.h"

using ve::IntAbsFtor;
using ve::IntMaxFtor;
using ve::IntMinFtor;
using ve::IntModFtor;
using ve::IntRemFtor;
using ve::IntSignFtor;

// The argument reaches the functor in its own type, which decides where the result saturates: -128
// gives 127. Widened to int first, it would become 128, which does not fit the int8_t returned.
int8_t veIntScalarAbs_sint8(int8_t x) { return IntAbsFtor{}(x); }
// An unsigned value is its own magnitude: 200 stays 200. Read as int8_t, the same bits would be
// -56 and give 56, so the suffix and both types must agree.
uint8_t veIntScalarAbs_uint8(uint8_t x) { return IntAbsFtor{}(x); }
int16_t veIntScalarAbs_sint16(int16_t x) { return IntAbsFtor{}(x); }
uint16_t veIntScalarAbs_uint16(uint16_t x) { return IntAbsFtor{}(x); }
int32_t veIntScalarAbs_sint32(int32_t x) { return IntAbsFtor{}(x); }
uint32_t veIntScalarAbs_uint32(uint32_t x) { return IntAbsFtor{}(x); }

// Signedness decides the order: the bytes 0xFF and 0x01 are -1 and 1 for sint8, with the maximum
// 1, but 255 and 1 for uint8, with the maximum 255.
int8_t veIntScalarMax_sint8(int8_t a, int8_t b) { return IntMaxFtor{}(a, b); }
uint8_t veIntScalarMax_uint8(uint8_t a, uint8_t b) { return IntMaxFtor{}(a, b); }
int16_t veIntScalarMax_sint16(int16_t a, int16_t b) { return IntMaxFtor{}(a, b); }
uint16_t veIntScalarMax_uint16(uint16_t a, uint16_t b) { return IntMaxFtor{}(a, b); }
int32_t veIntScalarMax_sint32(int32_t a, int32_t b) { return IntMaxFtor{}(a, b); }
uint32_t veIntScalarMax_uint32(uint32_t a, uint32_t b) { return IntMaxFtor{}(a, b); }

// For the same two bytes the minimum is -1 as sint8 and 1 as uint8.
int8_t veIntScalarMin_sint8(int8_t a, int8_t b) { return IntMinFtor{}(a, b); }
uint8_t veIntScalarMin_uint8(uint8_t a, uint8_t b) { return IntMinFtor{}(a, b); }
int16_t veIntScalarMin_sint16(int16_t a, int16_t b) { return IntMinFtor{}(a, b); }
uint16_t veIntScalarMin_uint16(uint16_t a, uint16_t b) { return IntMinFtor{}(a, b); }
int32_t veIntScalarMin_sint32(int32_t a, int32_t b) { return IntMinFtor{}(a, b); }
uint32_t veIntScalarMin_uint32(uint32_t a, uint32_t b) { return IntMinFtor{}(a, b); }

// Mod(-7, 3) is 2 and Mod(7, -3) is -2, where the C++ operator % gives -1 and 1. Mod(-7, 0) is -7.
int8_t veIntScalarMod_sint8(int8_t a, int8_t b) { return IntModFtor{}(a, b); }
uint8_t veIntScalarMod_uint8(uint8_t a, uint8_t b) { return IntModFtor{}(a, b); }
int16_t veIntScalarMod_sint16(int16_t a, int16_t b) { return IntModFtor{}(a, b); }
uint16_t veIntScalarMod_uint16(uint16_t a, uint16_t b) { return IntModFtor{}(a, b); }
// A bare % would be undefined for a zero divisor and for INT32_MIN % -1, whose quotient does not
// fit. The functor has to cover both; the second remainder is 0.
int32_t veIntScalarMod_sint32(int32_t a, int32_t b) { return IntModFtor{}(a, b); }
uint32_t veIntScalarMod_uint32(uint32_t a, uint32_t b) { return IntModFtor{}(a, b); }

// Rem(-7, 3) is -1 and Rem(7, -3) is 1, as with %. Mod and Rem differ only when the operands have
// opposite signs and the division leaves a remainder, or when b is 0.
int8_t veIntScalarRem_sint8(int8_t a, int8_t b) { return IntRemFtor{}(a, b); }
uint8_t veIntScalarRem_uint8(uint8_t a, uint8_t b) { return IntRemFtor{}(a, b); }
int16_t veIntScalarRem_sint16(int16_t a, int16_t b) { return IntRemFtor{}(a, b); }
uint16_t veIntScalarRem_uint16(uint16_t a, uint16_t b) { return IntRemFtor{}(a, b); }
int32_t veIntScalarRem_sint32(int32_t a, int32_t b) { return IntRemFtor{}(a, b); }
uint32_t veIntScalarRem_uint32(uint32_t a, uint32_t b) { return IntRemFtor{}(a, b); }

int8_t veIntScalarSign_sint8(int8_t x) { return IntSignFtor{}(x); }
// The unsigned forms can give only 0 or 1: 200 gives 1, though its bits are negative as int8_t.
uint8_t veIntScalarSign_uint8(uint8_t x) { return IntSignFtor{}(x); }
int16_t veIntScalarSign_sint16(int16_t x) { return IntSignFtor{}(x); }
uint16_t veIntScalarSign_uint16(uint16_t x) { return IntSignFtor{}(x); }
int32_t veIntScalarSign_sint32(int32_t x) { return IntSignFtor{}(x); }
uint32_t veIntScalarSign_uint32(uint32_t x) { return IntSignFtor{}(x); }

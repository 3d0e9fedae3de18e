// The element types that the families are exported for, written once in vecore/exported_types.h, which
// checks a caller's types against the same lists: (result, first operand, second operand) for two
// floating-point operands, one type for one operand, which is also the result's, and for the integer
// families of one type. The instantiation lists and the tests expand these lists, with one of the joins
// below.
#pragma once

#include "vecore/exported_types.h"

#define VE_SEMICOLON() ;
#define VE_COMMA() ,

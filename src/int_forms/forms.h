// The instantiation lists of the integer exports of int_arith/ and int_divpow/, over the eight integer types:
// one macro per form, which a family expands with VE_INTEGER_TYPES.
#pragma once

#include "vecore/exported_types.h"

#define VE_INSTANTIATE_INT_THREE_ARRAYS(T, Name) \
  template void Name<T>(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

// The forms with a double operand, second and first.
#define VE_INSTANTIATE_INT_WITH_DOUBLE(T, Name)                                                   \
  template void Name<T>(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int); \
  template void Name<T>(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_INT_TWO_ARRAYS(T, Name) \
  template void Name<T>(T*, T*, unsigned int, unsigned int, unsigned int)

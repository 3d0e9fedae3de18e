// The instantiation lists of the same-type integer exports: one per family, over the eight integer types.
#pragma once

#include "common/type_combinations.h"
#include "vecore/int_arith.h"

#define VE_INSTANTIATE_INT_THREE_ARRAYS(T, Name) \
  template void Name<T>(T*, T*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_INT_TWO_ARRAYS(T, Name) \
  template void Name<T>(T*, T*, unsigned int, unsigned int, unsigned int)

// The two forms with a double operand, after the same-type form of the family.
#define VE_INSTANTIATE_INT_DOUBLE_SECOND(T, Name) \
  template void Name<T>(T*, T*, double*, unsigned int, unsigned int, unsigned int, unsigned int)

#define VE_INSTANTIATE_INT_DOUBLE_FIRST(T, Name) \
  template void Name<T>(T*, double*, T*, unsigned int, unsigned int, unsigned int, unsigned int)

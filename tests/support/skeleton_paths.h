// The paths that long arrays take through the SSE2 skeletons of the integer array exports, on arrays placed
// past a 16-byte boundary.
#pragma once

#include <cstddef>

#include "support/placed_array.h"

namespace ve::test {

// The paths of the loops for long arrays: aligned blocks; an output one element off the operands, which
// can never align with them, so that every element goes one at a time; and a strided output, which gathers
// the operands and writes results one at a time. A one-operand loop also gathers a strided input.
struct Path {
  const char* name;
  unsigned int outStride;
  size_t outShift;  // in elements
  unsigned int inStride = 1;
};

}  // namespace ve::test

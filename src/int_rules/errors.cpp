// The library's two exceptions and their throwers. The destructors, the one virtual function each class
// defines, are defined here, so the compiler emits the type information and virtual tables here alone; the
// classes export them.
#include "int_rules/errors.h"

namespace ve {

scalarPowerError::~scalarPowerError() = default;
bitcmpRangeError::~bitcmpRangeError() = default;

void ThrowScalarPowerError() { throw scalarPowerError(); }

void ThrowBitcmpRangeError() { throw bitcmpRangeError(); }

}  // namespace ve

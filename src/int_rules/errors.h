// The throwers of the library's two exceptions. Each default-constructs its exception and throws it by value;
// neither returns.
#pragma once

#include "vecore/exceptions.h"

namespace ve {

// Every rule that rejects a power exponent throws through this, out of the loops that call it.
[[noreturn]] void ThrowScalarPowerError();

// Copied Bitcmp code bodies call this through its absolute address, from generated code and after two pushes
// of their own, so it takes no arguments, keeps the default calling convention and aligns the stack itself.
[[noreturn]] __attribute__((force_align_arg_pointer)) void ThrowBitcmpRangeError();

}  // namespace ve

// The two exceptions libvecore throws. Each derives from std::exception alone, carries no message of its own
// (what is std::exception's) and is thrown by value: catch it as itself or as std::exception.
#ifndef VECORE_EXCEPTIONS_H
#define VECORE_EXCEPTIONS_H

#include <exception>

#include "vecore/export.h"

namespace ve {

// An integer power was given a negative exponent of a signed type, or a double exponent that is negative,
// NaN or not a whole number.
class VE_EXPORT scalarPowerError : public std::exception {
 public:
  scalarPowerError() noexcept = default;
  scalarPowerError(const scalarPowerError&) noexcept = default;
  // Defined in the library, so that its type information and virtual table exist there alone and a host
  // catches what the library throws as the very same type.
  ~scalarPowerError() override;
};

// A bit-complement code body was asked for more bits than its type holds.
class VE_EXPORT bitcmpRangeError : public std::exception {
 public:
  bitcmpRangeError() noexcept = default;
  bitcmpRangeError(const bitcmpRangeError&) noexcept = default;
  ~bitcmpRangeError() override;
};

}  // namespace ve

#endif

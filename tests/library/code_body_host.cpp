// A host of the code bodies, linked to the shared library. In the 32-bit build every Bitcmp body, from its
// getter and from GetCode, holds one address inside the loaded library, the loader having relocated it, and
// a call to that address throws ve::bitcmpRangeError, caught as itself and as std::exception. In the 64-bit
// build every answer is null.
#include <dlfcn.h>

#include <vecore/vecore.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace {

int failures = 0;

void Check(bool holds, const char* what) {
  if (!holds) {
    std::printf("failed: %s\n", what);
    ++failures;
  }
}

#ifdef __i386__

// The address field of a Bitcmp body: 15 bytes in (17 for uint32), 4 fewer in GetCode's range.
std::uint32_t AddressIn(const char* begin, int offset) {
  std::uint32_t address;
  std::memcpy(&address, begin + offset, sizeof address);
  return address;
}

void CheckTheThrower() {
  char *begin, *end;
  ve::MMXCodeBody::GetBitcmp_uint8_T(&begin, &end);
  const std::uint32_t address = AddressIn(begin, 15);
  ve::MMXCodeBody::GetBitcmp_uint16_T(&begin, &end);
  Check(AddressIn(begin, 15) == address, "the uint16 body holds the same address");
  ve::MMXCodeBody::GetBitcmp_uint32_T(&begin, &end);
  Check(AddressIn(begin, 17) == address, "the uint32 body holds the same address");
  const int types[] = {2, 3, 5}, offsets[] = {11, 11, 13};
  for (int i = 0; i < 3; ++i) {
    ve::MMXCodeBody::GetCode(9, types[i], &begin, &end);
    Check(AddressIn(begin, offsets[i]) == address, "GetCode's bodies hold the same address");
  }

  Dl_info where;
  const auto thrower = reinterpret_cast<void (*)()>(address);
  if (dladdr(reinterpret_cast<void*>(address), &where) == 0 ||
      std::strstr(where.dli_fname, "libvecore") == nullptr) {
    Check(false, "the address lies inside libvecore");
    return;  // calling it would not throw
  }

  bool asItself = false, asBase = false;
  try {
    thrower();
  } catch (const ve::scalarPowerError&) {
    Check(false, "caught as ve::scalarPowerError");
  } catch (const ve::bitcmpRangeError& caught) {
    asItself = std::strcmp(caught.what(), std::exception().what()) == 0;
  }
  try {
    thrower();
  } catch (const std::exception& caught) {
    asBase = typeid(caught) == typeid(ve::bitcmpRangeError);
  }
  Check(asItself, "the thrower's exception caught as ve::bitcmpRangeError");
  Check(asBase, "the thrower's exception caught as std::exception");
}

#else

void CheckNothingIsHandedOut() {
  char dummy;
  for (int op = -1; op <= 10; ++op) {
    for (int type = -1; type <= 6; ++type) {
      char *begin = &dummy, *end = &dummy;
      ve::MMXCodeBody::GetCode(op, type, &begin, &end);
      Check(begin == nullptr && end == nullptr, "GetCode hands out nothing in 64-bit code");
    }
  }
  char *begin = &dummy, *end = &dummy;
  ve::MMXCodeBody::GetPlus_int8_T(&begin, &end);
  Check(begin == nullptr && end == nullptr, "GetPlus_int8_T hands out nothing in 64-bit code");
  begin = end = &dummy;
  ve::MMXCodeBody::GetBitcmp_uint32_T(&begin, &end);
  Check(begin == nullptr && end == nullptr, "GetBitcmp_uint32_T hands out nothing in 64-bit code");
}

#endif

}  // namespace

int main() {
#ifdef __i386__
  CheckTheThrower();
#else
  CheckNothingIsHandedOut();
#endif
  std::printf("%s\n", failures ? "FAILED" : "ok");
  return failures != 0;
}

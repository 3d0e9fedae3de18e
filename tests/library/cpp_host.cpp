// A C++ host built against the public headers alone: it throws and catches the library's two exceptions, by
// value and as std::exception. Their type information and virtual tables are emitted by the shared library
// alone, so this links only if the library exports them, and the host and the library then share one copy.
#include <cstdio>
#include <cstring>
#include <exception>
#include <typeinfo>
#include <vecore/vecore.h>

namespace {

int failures = 0;

void Check(bool holds, const char* what) {
  if (!holds) {
    std::printf("failed: %s\n", what);
    ++failures;
  }
}

bool IsStdExceptionsText(const char* text) { return std::strcmp(text, std::exception().what()) == 0; }

template <class Error, class Other>
void ThrowAndCatch(const char* name) {
  bool asItself = false, asBase = false;
  try {
    throw Error();
  } catch (const Other&) {
    Check(false, "caught as the other class");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcatch-value"  // a host may catch by value, which copies the exception
  } catch (Error caught) {
#pragma GCC diagnostic pop
    asItself = IsStdExceptionsText(caught.what());
  }
  try {
    throw Error();
  } catch (const std::exception& caught) {
    asBase = typeid(caught) == typeid(Error) && IsStdExceptionsText(caught.what());
  }
  Check(asItself, name);
  Check(asBase, name);
}

}  // namespace

int main() {
  ThrowAndCatch<ve::scalarPowerError, ve::bitcmpRangeError>("ve::scalarPowerError");
  ThrowAndCatch<ve::bitcmpRangeError, ve::scalarPowerError>("ve::bitcmpRangeError");
  std::printf("%s\n", failures ? "FAILED" : "ok");
  return failures != 0;
}

// A program built against the installed library the way another project builds it. It exits 0 when the
// library answers and reports the version that its package files name (VECORE_EXPECTED_VERSION).
#include <vecore/vecore.h>

#include <cstdio>
#include <cstring>

namespace {

int failures = 0;

void Check(bool holds, const char* what) {
  if (!holds) {
    std::printf("failed: %s\n", what);
    ++failures;
  }
}

}  // namespace

int main() {
  double a[] = {1, 2, 3}, b = 10, sum[3];
  ve::Plus<double, double, double>(sum, a, &b, 1, 1, 0, 3);
  Check(sum[0] == 11 && sum[1] == 12 && sum[2] == 13, "ve::Plus<double, double, double>");

  float x[] = {1, 3}, product[2];
  double y[] = {0.5, 0.25};
  ve::Times<float, float, double>(product, x, y, 1, 1, 1, 2);
  Check(product[0] == 0.5f && product[1] == 0.75f, "ve::Times<float, float, double>");

  double logs[] = {-7, -7, -7}, arguments[] = {1, -1, 4};
  Check(ve::Log<double>(logs, arguments, 1, 1, 3) == 2 && logs[0] == 0 && logs[1] == -7,
        "ve::Log<double> stops at -1");

  Check(veDoubleScalarHypot(3, 4) == 5, "veDoubleScalarHypot");
  Check(veIntScalarAbs_sint8(-128) == 127, "veIntScalarAbs_sint8");

  Check(std::strcmp(libvecore_version, VECORE_EXPECTED_VERSION) == 0, "libvecore_version");
  std::printf("libvecore %s, expected %s: %s\n", libvecore_version, VECORE_EXPECTED_VERSION,
              failures ? "FAILED" : "ok");
  return failures != 0;
}

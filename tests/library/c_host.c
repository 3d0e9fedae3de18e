/* A host written in C: the headers compile as C99 and the shared library answers. */
#include <stdio.h>
#include <string.h>
#include <vecore/vecore.h>

/* Calls a few functions of the library from C, compares each answer with a known value through
   CHECK, and turns the count of failures into the exit status. */
static int failures;

#define CHECK(condition) ((condition) ? 0 : (++failures, printf("failed: %s\n", #condition)))

int main(void) {
  int exponent;
  double re, im;
  float s, c;

  CHECK(veDoubleScalarHypot(3, 4) == 5);
  CHECK(veSingleScalarMod(-5, 3) == 1);
  CHECK(veDoubleScalarFrexp(8, &exponent) == 0.5 && exponent == 4);
  CHECK(veDoubleScalarIsNaN(veDoubleScalarLog(-1)));
  veSingleScalarSinCos(0, &s, &c);
  CHECK(s == 0 && c == 1);

  veDoubleComplexScalarSqrt(&re, &im, 3, 4);
  /* (2 + i)^2 = 3 + 4i. */
  CHECK(re == 2 && im == 1);
  CHECK(veSingleComplexScalarHypot(3, 4, 0, 12) == 13);

  CHECK(veIntScalarAbs_sint8(-128) == 127);
  CHECK(veIntScalarMax_uint32(0x80000000u, 1) == 0x80000000u);

  CHECK(strlen(libvecore_version) >= 7 && strlen(libvecore_build_date) == 11);
  /* A raw count could read as success, since an exit status keeps only 8 bits. */
  return failures != 0;
}

// Calls that a host compiles against the public headers, one case per build, chosen by a VE_CALL_ macro. The
// first case calls with exported types and must compile and link; each other one calls with a type or a
// combination the library does not export, which must fail to compile with the message that names the
// exported ones (vecore/exported_types.h). tests/CMakeLists.txt builds each case and checks the output.
#include <vecore/vecore.h>

#if defined(VE_CALL_EXPORTED_TYPES)
// Explicit and deduced template arguments, and a type of every list.
int main() {
  long long wide[2] = {1, 2};
  signed char narrow[2] = {6, 7};
  bool flags[2] = {};
  float single[2] = {1, 2};
  double twice[2] = {2, 3};
  ve::IntVectorPlus<long long>(wide, wide, wide, 1, 1, 1, 2);
  ve::IntVectorRdivide(narrow, narrow, twice, 1, 1, 1, 2);
  ve::IsNaN(flags, flags, 1, 1, 2);
  ve::ComplexInterleavedIsNaN(flags, twice, 1, 1, 1);
  ve::Plus<float, float, double>(single, single, twice, 1, 1, 1, 2);
  ve::Hypot(twice, twice, twice, 1, 1, 1, 2);
  const unsigned int left = ve::Log(single, single, 1, 1, 2);
  return static_cast<int>(left);
}

#elif defined(VE_CALL_LONG)
// int64_t on x86-64.
int main() {
  long wide[1] = {1};
  ve::IntVectorPlus<long>(wide, wide, wide, 1, 1, 1, 1);
}

#elif defined(VE_CALL_DEDUCED_UNSIGNED_LONG)
// The form with a double base.
int main() {
  unsigned long exponents[1] = {2};
  double bases[1] = {3};
  ve::IntVectorPower(exponents, bases, exponents, 1, 1, 1, 1);
}

#elif defined(VE_CALL_DOUBLE_FLOAT_FLOAT)
int main() {
  double out[1];
  float a[1] = {1}, b[1] = {2};
  ve::Plus<double, float, float>(out, a, b, 1, 1, 1, 1);
}

#elif defined(VE_CALL_DEDUCED_FLOAT_DOUBLE_DOUBLE)
// The split form of Hypot, whose guard is written out beside it rather than declared by a macro.
int main() {
  float out[1];
  double a[2] = {1, 2}, b[2] = {3, 4};
  ve::Hypot(out, &a[0], &a[1], &b[0], &b[1], 1, 1, 1, 1);
}

#elif defined(VE_CALL_LONG_DOUBLE)
int main() {
  long double x[1] = {1};
  return static_cast<int>(ve::Log(x, x, 1, 1, 1));
}

#elif defined(VE_CALL_PREDICATE_OF_LONG)
int main() {
  bool out[1];
  long in[1] = {1};
  ve::IsNaN(out, in, 1, 1, 1);
}

#else
#error "Define one of the VE_CALL_ macros"
#endif

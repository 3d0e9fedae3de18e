// The degree circular exports in every layout, against their element rules: the degree kernels and their
// reciprocals, and the complex degree kernels.
#include "float_unary/elementary/degree_circular.h"
#include "float_unary/elementary/degree_reduction.h"
#include "float_unary/unary_layout_case.h"

namespace ve::test {
namespace {

// Pairs the real and the split form of each degree circular export with the rule its elements must
// follow, for one parameterized suite to run. The cosine, sine and tangent are held to the degree
// kernels themselves, and the other three real functions to one division of 1 by such a kernel.
template <class T>
T CotDOf(T x) {
  return 1 / TanDKernel(x);
}
template <class T>
T CscDOf(T x) {
  // No pole is singled out: sind(180) is +0 and sind(-180) is -0, so the division itself gives
  // +Inf and -Inf.
  return 1 / SinDKernel(x);
}
template <class T>
T SecDOf(T x) {
  return 1 / CosDKernel(x);
}

// No case names a domain predicate, since a pole yields an infinity and does not end the run.
INSTANTIATE_TEST_SUITE_P(DegreeCircular, EveryUnaryLayout,
                         testing::Values(Case{UNARY_REAL_FORM(CosD), KERNEL(CosDKernel)},
                                         Case{UNARY_SPLIT_FORM(CosD), KERNEL(ComplexCosDKernel)},
                                         Case{UNARY_REAL_FORM(SinD), KERNEL(SinDKernel)},
                                         Case{UNARY_SPLIT_FORM(SinD), KERNEL(ComplexSinDKernel)},
                                         Case{UNARY_REAL_FORM(TanD), KERNEL(TanDKernel)},
                                         Case{UNARY_SPLIT_FORM(TanD), KERNEL(ComplexTanDKernel)},
                                         Case{UNARY_REAL_FORM(CotD), KERNEL(CotDOf)},
                                         Case{UNARY_SPLIT_FORM(CotD), KERNEL(ComplexCotDKernel)},
                                         Case{UNARY_REAL_FORM(CscD), KERNEL(CscDOf)},
                                         Case{UNARY_SPLIT_FORM(CscD), KERNEL(ComplexCscDKernel)},
                                         Case{UNARY_REAL_FORM(SecD), KERNEL(SecDOf)},
                                         Case{UNARY_SPLIT_FORM(SecD), KERNEL(ComplexSecDKernel)}));

}  // namespace
}  // namespace ve::test

// The inverse circular exports against their kernels in every layout, with the domain exits of Acos and Asin.
#include "float_unary/unary_layout_case.h"
#include "scalar/circular.h"
#include "scalar/complex_inverse.h"

namespace ve::test {
namespace {

// Runs the EveryUnaryLayout suite over the forms of Acos, Asin and Atan, pairing each form with
// the kernel whose results it must reproduce. Forms with only a real output, including the split
// form with a null outIm, take the real kernel and, for Acos and Asin, the exit BeyondOne. Forms
// with a complex output take the complex kernel and have no exit. ComplexInterleavedAtanRC pairs
// with the real AtanKernel, since every real number has a real arctangent.
INSTANTIATE_TEST_SUITE_P(
    InverseCircular, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Acos), KERNEL(AcosKernel), BeyondOne},
        Case{NULL_OUT_IM_SPLIT_FORM(Acos), KERNEL(AcosKernel), BeyondOne, true},
        Case{UNARY_SPLIT_FORM(Acos), KERNEL(ComplexAcosKernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedAcos), KERNEL(ComplexAcosKernel)},
        Case{RC_FORM(ComplexInterleavedAcosRC), KERNEL(ComplexAcosKernel)},
        Case{UNARY_REAL_FORM(Asin), KERNEL(AsinKernel), BeyondOne},
        Case{NULL_OUT_IM_SPLIT_FORM(Asin), KERNEL(AsinKernel), BeyondOne, true},
        Case{UNARY_SPLIT_FORM(Asin), KERNEL(ComplexAsinKernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedAsin), KERNEL(ComplexAsinKernel)},
        Case{RC_FORM(ComplexInterleavedAsinRC), KERNEL(ComplexAsinKernel)},
        Case{UNARY_REAL_FORM(Atan), KERNEL(AtanKernel)},
        Case{UNARY_SPLIT_FORM(Atan), KERNEL(ComplexAtanKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedAtan), KERNEL(ComplexAtanKernel)},
        Case{RC_FORM(ComplexInterleavedAtanRC), KERNEL(AtanKernel)}));

}  // namespace
}  // namespace ve::test

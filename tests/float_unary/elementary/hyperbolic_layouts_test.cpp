// The hyperbolic exports against their kernels in every layout, with the domain exits of Acosh and Atanh.
#include "float_unary/unary_layout_case.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_inverse.h"
#include "scalar/hyperbolic.h"

namespace ve::test {
namespace {

// The kernel named in a case is the one whose results the form must give, so it has to follow the
// form's domain. Acosh and Atanh appear twice as split forms: with a null outIm they use the real
// kernel and stop outside the domain, and with an outIm they use the complex kernel and have no
// exit. Their RC forms also name the complex kernel, because a real input such as 0.5 for Acosh
// has a complex result. The other RC forms have a real result for every real input and name the
// real kernel. A new export needs a line for each of its forms.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, EveryUnaryLayout,
    testing::Values(
        Case{UNARY_REAL_FORM(Cosh), KERNEL(CoshKernel)},
        Case{UNARY_SPLIT_FORM(Cosh), KERNEL(ComplexCoshKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedCosh), KERNEL(ComplexCoshKernel)},
        Case{RC_FORM(ComplexInterleavedCoshRC), KERNEL(CoshKernel)},
        Case{UNARY_REAL_FORM(Sinh), KERNEL(SinhKernel)},
        Case{UNARY_SPLIT_FORM(Sinh), KERNEL(ComplexSinhKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedSinh), KERNEL(ComplexSinhKernel)},
        Case{RC_FORM(ComplexInterleavedSinhRC), KERNEL(SinhKernel)},
        Case{UNARY_REAL_FORM(Tanh), KERNEL(TanhKernel)},
        Case{UNARY_SPLIT_FORM(Tanh), KERNEL(ComplexTanhKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedTanh), KERNEL(ComplexTanhKernel)},
        Case{RC_FORM(ComplexInterleavedTanhRC), KERNEL(TanhKernel)},
        Case{UNARY_REAL_FORM(Acosh), KERNEL(AcoshKernel), 1},
        Case{NULL_OUT_IM_SPLIT_FORM(Acosh), KERNEL(AcoshKernel), 1, true},
        Case{UNARY_SPLIT_FORM(Acosh), KERNEL(ComplexAcoshKernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedAcosh), KERNEL(ComplexAcoshKernel)},
        Case{RC_FORM(ComplexInterleavedAcoshRC), KERNEL(ComplexAcoshKernel)},
        Case{UNARY_REAL_FORM(Asinh), KERNEL(AsinhKernel)},
        Case{UNARY_SPLIT_FORM(Asinh), KERNEL(ComplexAsinhKernel)},
        Case{INTERLEAVED_FORM(ComplexInterleavedAsinh), KERNEL(ComplexAsinhKernel)},
        Case{RC_FORM(ComplexInterleavedAsinhRC), KERNEL(AsinhKernel)},
        Case{UNARY_REAL_FORM(Atanh), KERNEL(AtanhKernel), BeyondOne},
        Case{NULL_OUT_IM_SPLIT_FORM(Atanh), KERNEL(AtanhKernel), BeyondOne, true},
        Case{UNARY_SPLIT_FORM(Atanh), KERNEL(ComplexAtanhKernel), std::nullopt, true},
        Case{INTERLEAVED_FORM(ComplexInterleavedAtanh), KERNEL(ComplexAtanhKernel)},
        Case{RC_FORM(ComplexInterleavedAtanhRC), KERNEL(ComplexAtanhKernel)}));

}  // namespace
}  // namespace ve::test

// Results are fixed to the bit in every build, also where no outside oracle gives the bits. These digests
// were recorded from the x86-64 build once the accuracy tests passed; a change to one changes what users
// compute.
#include <cmath>

#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/degree_circular.h"
#include "float_unary/elementary/degree_reduction.h"
#include "float_unary/elementary/log2.h"
#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/complex_circular.h"
#include "scalar/complex_elementary.h"
#include "scalar/complex_inverse.h"
#include "scalar/complex_power.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "support/arguments.h"
#include "support/rows.h"

namespace ve::test {
namespace {

template <class T>
uint32_t Digest(const RowFunction<T>& function) {
  Arguments<T> arguments;
  uint64_t hash = 0;
  std::vector<double> x(4);
  for (int i = 0; i < 20'000; ++i) {
    for (double& argument : x) argument = i % 4 == 0 ? arguments.Mixed() : arguments.Finite();
    for (T result : function(x)) {
      // Where two NaNs meet, the compiler's operand order picks the payload.
      hash = (hash ^ (std::isnan(result) ? 1 : to_bits(result))) * 0x9E3779B97F4A7C15;
      hash ^= hash >> 32;
    }
  }
  return static_cast<uint32_t>(hash);
}

TEST(Reproducibility, EveryBuildGivesTheSameBits) {
  const struct {
    KernelPair kernel;
    uint32_t floatDigest, doubleDigest;
  } rows[] = {
      {KERNEL(ExpKernel), 0x16BFAC75, 0xBE70E1C3},
      {KERNEL(Expm1Kernel), 0xFEE606EB, 0x9B3D85B5},
      {KERNEL(LogKernel), 0x81BDA363, 0x52D248E1},
      {KERNEL(Log10Kernel), 0x0F135757, 0xEAEB6B85},
      {KERNEL(Log1pKernel), 0x1649F81E, 0x4626B298},
      {KERNEL(Log2Kernel), 0x82A2DD97, 0x155CDD13},
      {KERNEL(PowerKernel), 0x90DFA927, 0x3787BDD0},
      {KERNEL(SinKernel), 0xFBEC6896, 0xE82E497E},
      {KERNEL(CosKernel), 0xF81BC5DE, 0x590CAB31},
      {KERNEL(TanKernel), 0x8159D1E1, 0x6BE6E3B0},
      {KERNEL(AsinKernel), 0x9ED5AF1A, 0x86C57359},
      {KERNEL(AcosKernel), 0x31C0675B, 0x60AF475A},
      {KERNEL(AtanKernel), 0xCEB111C2, 0x7D3A1EB6},
      {KERNEL(Atan2Kernel), 0x5A4883D4, 0x57BB2BF4},
      {KERNEL(HypotKernel), 0xB4072892, 0x0C4DAC20},
      {KERNEL(SinhKernel), 0x0C772470, 0x31915138},
      {KERNEL(CoshKernel), 0x4A4549AC, 0x4E9CA3A2},
      {KERNEL(TanhKernel), 0xE765E521, 0x32B41FF1},
      {KERNEL(AsinhKernel), 0x8D690501, 0xA21275F1},
      {KERNEL(AcoshKernel), 0x3D2E790D, 0xD1CCBC1F},
      {KERNEL(AtanhKernel), 0x6B784311, 0x7BCE3131},
      {KERNEL(ModKernel), 0xD8A10270, 0xDE8992D1},
      {KERNEL(ComplexTimes), 0x6A55BDDF, 0x9125F7CA},
      {KERNEL(ComplexDivide), 0x88012D06, 0x3B2975F5},
      {KERNEL(ComplexReciprocal), 0xDED9E401, 0xC8F8C0F5},
      {KERNEL(ComplexExpKernel), 0x0408B21E, 0x767E5565},
      {KERNEL(ComplexLogKernel), 0x53E334BA, 0x5B06F875},
      {KERNEL(ComplexLog10Kernel), 0x553C3902, 0xA63A20F4},
      {KERNEL(ComplexLog2Kernel), 0xA6DAA976, 0x64F18DD1},
      {KERNEL(ComplexLog1pKernel), 0x29C16D5C, 0xDB045081},
      {KERNEL(ComplexExpm1Kernel), 0xFA7A980C, 0x1406D297},
      {KERNEL(ComplexSqrtKernel), 0x611014BD, 0xE5B9E6CC},
      {KERNEL(ComplexSignKernel), 0xB7205E64, 0x468465ED},
      {KERNEL(ComplexPowerKernel), 0xADAAAA88, 0xA0E8FDA8},
      {KERNEL(ComplexSinKernel), 0x284074D0, 0x11D428B5},
      {KERNEL(ComplexCosKernel), 0x60063C35, 0x1F752ADB},
      {KERNEL(ComplexTanKernel), 0xB5C779B4, 0xB575FD88},
      {KERNEL(ComplexSinhKernel), 0x5440DC31, 0xA11D9098},
      {KERNEL(ComplexCoshKernel), 0x8F11F872, 0x9A3EDA4B},
      {KERNEL(ComplexTanhKernel), 0xB42BBDB1, 0x933E1EF9},
      {KERNEL(ComplexAsinKernel), 0x398B69C5, 0xB85A7ADF},
      {KERNEL(ComplexAcosKernel), 0x1E9321FD, 0x36935833},
      {KERNEL(ComplexAtanKernel), 0xDFDC9B43, 0xB4A8710F},
      {KERNEL(ComplexAsinhKernel), 0x8E0E4A67, 0xFB51B6FC},
      {KERNEL(ComplexAcoshKernel), 0x3E4D1595, 0x89385A54},
      {KERNEL(ComplexAtanhKernel), 0x68B98BFF, 0x42AFE0EF},
      {KERNEL(CosDKernel), 0xF41029FC, 0xD088F776},
      {KERNEL(SinDKernel), 0x9EC1D72A, 0xDC4277C9},
      {KERNEL(TanDKernel), 0x83D3D544, 0xE1FFEB86},
      {KERNEL(ComplexCosDKernel), 0xB7269611, 0xD33B2421},
      {KERNEL(ComplexSinDKernel), 0x28D85DE3, 0x6BB154B5},
      {KERNEL(ComplexTanDKernel), 0xDBAA2B6B, 0xB54F90A7},
      {KERNEL(ComplexCotDKernel), 0x06F1FC92, 0x9DF062AA},
      {KERNEL(ComplexCscDKernel), 0xB7803B56, 0xEE0897F9},
      {KERNEL(ComplexSecDKernel), 0x527CD872, 0x953F4421},
  };
  for (const auto& [kernel, floatDigest, doubleDigest] : rows) {
    const std::pair got(Digest(kernel.forFloat), Digest(kernel.forDouble));
    EXPECT_TRUE(got == std::pair(floatDigest, doubleDigest))
        << kernel.name << " gives " << std::hex << std::uppercase << "0x" << got.first << ", 0x"
        << got.second;
  }
}

}  // namespace
}  // namespace ve::test

// Results are fixed to the bit in every build, also where no outside oracle gives the bits. These digests
// were recorded from the x86-64 build once the accuracy tests passed; a change to one changes what users
// compute.
//
// A digest cannot say which call changed, and the results themselves are too large to keep in the sources.
// So every build leaves the results of each stream whose digest matches in build/reproducibility, in a file
// named by that digest. Where a digest differs, the test reads the file of the recorded digest, if a build
// has left it (CI builds x86-64 first), checks it against the digest, and names the first call that differs.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "float_unary/elementary/complex_degree_inverse_kernels.h"
#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/complex_inverse_reciprocal_kernels.h"
#include "float_unary/elementary/complex_reciprocal_kernels.h"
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

// The same calls of a kernel in every build, and what they gave.
template <class T>
struct Stream {
  std::vector<std::vector<double>> arguments;
  std::vector<std::vector<T>> results;
};

template <class T>
Stream<T> Run(const RowFunction<T>& function) {
  Arguments<T> arguments;
  Stream<T> stream;
  std::vector<double> x(4);
  for (int i = 0; i < 20'000; ++i) {
    for (double& argument : x) argument = i % 4 == 0 ? arguments.Mixed() : arguments.Finite();
    stream.arguments.push_back(x);
    stream.results.push_back(function(x));
  }
  return stream;
}

// Where two NaNs meet, the compiler's operand order picks the payload: every NaN counts as the same.
template <class T>
Bits<T> Canonical(T result) {
  return std::isnan(result) ? 1 : to_bits(result);
}

template <class T>
uint32_t Digest(const std::vector<T>& results) {
  uint64_t hash = 0;
  for (T result : results) {
    hash = (hash ^ Canonical(result)) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
  }
  return static_cast<uint32_t>(hash);
}

template <class T>
std::vector<T> Flat(const Stream<T>& stream) {
  std::vector<T> results;
  for (const std::vector<T>& call : stream.results) results.insert(results.end(), call.begin(), call.end());
  return results;
}

std::string Hex(uint32_t digest) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(8) << digest;
  return text.str();
}

// Beside the build directories, so that one build finds what another has left.
template <class T>
std::filesystem::path RecordPath(const std::string& kernel, uint32_t digest) {
  const std::filesystem::path sources = std::filesystem::path(VE_GOLDEN_DIR).parent_path().parent_path();
  const std::string file = kernel + (is_float<T> ? ".float." : ".double.") + Hex(digest) + ".bin";
  return sources / "build" / "reproducibility" / file;
}

// Keeps the results of a stream that gave its recorded digest, unless a build has already. A failure to
// write only costs the detail of a later failure message.
template <class T>
void Keep(const std::string& kernel, uint32_t digest, const std::vector<T>& results) {
  const std::filesystem::path path = RecordPath<T>(kernel, digest);
  std::error_code error;
  if (std::filesystem::exists(path, error)) return;
  std::filesystem::create_directories(path.parent_path(), error);
  // Written whole under a name of its own, then renamed, so that a build running beside this one never
  // reads half a file.
  const std::filesystem::path partial = path.string() + "." + std::to_string(::getpid());
  {
    std::ofstream file(partial, std::ios::binary);
    for (T result : results) {
      const Bits<T> bits = to_bits(result);
      file.write(reinterpret_cast<const char*>(&bits), sizeof bits);
    }
  }
  if (std::filesystem::file_size(partial, error) == results.size() * sizeof(Bits<T>)) {
    std::filesystem::rename(partial, path, error);
  }
  std::filesystem::remove(partial, error);
}

// The recorded results of a stream, or nothing when no build has left them.
template <class T>
std::vector<T> Recorded(const std::string& kernel, uint32_t digest, size_t count) {
  std::ifstream file(RecordPath<T>(kernel, digest), std::ios::binary);
  std::vector<T> results(count);
  for (T& result : results) {
    Bits<T> bits;
    if (!file.read(reinterpret_cast<char*>(&bits), sizeof bits)) return {};
    result = from_bits<T>(bits);
  }
  if (file.peek() != EOF || Digest(results) != digest) return {};
  return results;
}

template <class T>
std::string DescribeAll(const std::vector<T>& results) {
  std::string text;
  for (T result : results) text += (text.empty() ? "" : ", ") + Describe(result);
  return text;
}

// Compares a stream with its recorded digest, and where they differ, with the recorded results.
template <class T>
testing::AssertionResult Reproduces(const std::string& kernel, size_t arity, const RowFunction<T>& function,
                                    uint32_t digest) {
  const Stream<T> stream = Run(function);
  const std::vector<T> results = Flat(stream);
  const uint32_t got = Digest(results);
  if (got == digest) {
    Keep(kernel, digest, results);
    return testing::AssertionSuccess();
  }

  const std::string name = kernel + (is_float<T> ? "<float>" : "<double>");
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << name << " gives the digest " << Hex(got) << ", recorded " << Hex(digest) << ". ";
  const std::vector<T> recorded = Recorded<T>(kernel, digest, results.size());
  if (recorded.empty()) {
    return failure << "No build has left the recorded results in "
                   << RecordPath<T>(kernel, digest).parent_path()
                   << ": run one where this digest matches to see the first call that differs.";
  }
  const auto same = [](T a, T b) { return Canonical(a) == Canonical(b); };
  auto next = recorded.begin();
  for (size_t call = 0; call < stream.results.size(); ++call) {
    const std::vector<T>& gotCall = stream.results[call];
    const std::vector<T> recordedCall(next, next + gotCall.size());
    next += gotCall.size();
    if (std::equal(gotCall.begin(), gotCall.end(), recordedCall.begin(), same)) continue;
    std::string arguments;
    for (size_t i = 0; i < arity; ++i) {
      arguments += (i == 0 ? "" : ", ") + Describe(static_cast<T>(stream.arguments[call][i]));
    }
    return failure << "Call " << call << " is the first to differ: " << name << " of " << arguments
                   << " gives " << DescribeAll(gotCall) << ", recorded " << DescribeAll(recordedCall);
  }
  return failure;
}

TEST(Reproducibility, EveryBuildGivesTheSameBits) {
  const struct {
    KernelPair kernel;
    size_t arity;
    uint32_t floatDigest, doubleDigest;
  } rows[] = {
      {KERNEL(ExpKernel), 1, 0x16BFAC75, 0xBE70E1C3},
      {KERNEL(Expm1Kernel), 1, 0xFEE606EB, 0x9B3D85B5},
      {KERNEL(LogKernel), 1, 0x81BDA363, 0x52D248E1},
      {KERNEL(Log10Kernel), 1, 0x0F135757, 0xEAEB6B85},
      {KERNEL(Log1pKernel), 1, 0x1649F81E, 0x4626B298},
      {KERNEL(Log2Kernel), 1, 0x82A2DD97, 0x155CDD13},
      {KERNEL(PowerKernel), 2, 0x90DFA927, 0x3787BDD0},
      {KERNEL(SinKernel), 1, 0xFBEC6896, 0xE82E497E},
      {KERNEL(CosKernel), 1, 0xF81BC5DE, 0x590CAB31},
      {KERNEL(TanKernel), 1, 0x8159D1E1, 0x6BE6E3B0},
      {KERNEL(AsinKernel), 1, 0x9ED5AF1A, 0x86C57359},
      {KERNEL(AcosKernel), 1, 0x31C0675B, 0x60AF475A},
      {KERNEL(AtanKernel), 1, 0xCEB111C2, 0x7D3A1EB6},
      {KERNEL(Atan2Kernel), 2, 0x5A4883D4, 0x57BB2BF4},
      {KERNEL(HypotKernel), 2, 0xB4072892, 0x0C4DAC20},
      {KERNEL(SinhKernel), 1, 0x0C772470, 0x31915138},
      {KERNEL(CoshKernel), 1, 0x4A4549AC, 0x4E9CA3A2},
      {KERNEL(TanhKernel), 1, 0xE765E521, 0x32B41FF1},
      {KERNEL(AsinhKernel), 1, 0x8D690501, 0xA21275F1},
      {KERNEL(AcoshKernel), 1, 0x3D2E790D, 0xD1CCBC1F},
      {KERNEL(AtanhKernel), 1, 0x6B784311, 0x7BCE3131},
      {KERNEL(ModKernel), 2, 0xD8A10270, 0xDE8992D1},
      {KERNEL(ComplexTimes), 4, 0x6A55BDDF, 0x9125F7CA},
      {KERNEL(ComplexDivide), 4, 0x88012D06, 0x3B2975F5},
      {KERNEL(ComplexReciprocal), 2, 0xDED9E401, 0xC8F8C0F5},
      {KERNEL(ComplexExpKernel), 2, 0x0408B21E, 0x767E5565},
      {KERNEL(ComplexLogKernel), 2, 0x53E334BA, 0x5B06F875},
      {KERNEL(ComplexLog10Kernel), 2, 0x553C3902, 0xA63A20F4},
      {KERNEL(ComplexLog2Kernel), 2, 0xA6DAA976, 0x64F18DD1},
      {KERNEL(ComplexLog1pKernel), 2, 0x29C16D5C, 0xDB045081},
      {KERNEL(ComplexExpm1Kernel), 2, 0xFA7A980C, 0x1406D297},
      {KERNEL(ComplexSqrtKernel), 2, 0x611014BD, 0xE5B9E6CC},
      {KERNEL(ComplexSignKernel), 2, 0xB7205E64, 0x468465ED},
      {KERNEL(ComplexPowerKernel), 4, 0xADAAAA88, 0xA0E8FDA8},
      {KERNEL(ComplexSinKernel), 2, 0x284074D0, 0x11D428B5},
      {KERNEL(ComplexCosKernel), 2, 0x60063C35, 0x1F752ADB},
      {KERNEL(ComplexTanKernel), 2, 0xB5C779B4, 0xB575FD88},
      {KERNEL(ComplexSinhKernel), 2, 0x5440DC31, 0xA11D9098},
      {KERNEL(ComplexCoshKernel), 2, 0x8F11F872, 0x9A3EDA4B},
      {KERNEL(ComplexTanhKernel), 2, 0xB42BBDB1, 0x933E1EF9},
      {KERNEL(ComplexAsinKernel), 2, 0x398B69C5, 0xB85A7ADF},
      {KERNEL(ComplexAcosKernel), 2, 0x1E9321FD, 0x36935833},
      {KERNEL(ComplexAtanKernel), 2, 0xDFDC9B43, 0xB4A8710F},
      {KERNEL(ComplexAsinhKernel), 2, 0x8E0E4A67, 0xFB51B6FC},
      {KERNEL(ComplexAcoshKernel), 2, 0x3E4D1595, 0x89385A54},
      {KERNEL(ComplexAtanhKernel), 2, 0x68B98BFF, 0x42AFE0EF},
      {KERNEL(ComplexCotKernel), 2, 0x4B1F8D77, 0xA6A6AD01},
      {KERNEL(ComplexCothKernel), 2, 0x8DFBAD49, 0x624C184B},
      {KERNEL(ComplexCscKernel), 2, 0x97EEADF8, 0x0A2B568A},
      {KERNEL(ComplexCschKernel), 2, 0x74E83D9F, 0x32DCEC33},
      {KERNEL(ComplexSecKernel), 2, 0x4291E3DC, 0x4970D3EC},
      {KERNEL(ComplexSechKernel), 2, 0x09732796, 0x0EED1F3C},
      {KERNEL(ComplexAcotKernel), 2, 0x33E3DDD0, 0x862F9537},
      {KERNEL(ComplexAcothKernel), 2, 0x40500A77, 0x6B408BFA},
      {KERNEL(ComplexAcscKernel), 2, 0x34078B06, 0x1488AFEA},
      {KERNEL(ComplexAcschKernel), 2, 0x199044BB, 0x34298A7E},
      {KERNEL(ComplexAsecKernel), 2, 0xBDB6CB68, 0xF7FE3545},
      {KERNEL(ComplexAsechKernel), 2, 0x51C2DEF3, 0x9B3CC4BF},
      {KERNEL(CosDKernel), 1, 0xF41029FC, 0xD088F776},
      {KERNEL(SinDKernel), 1, 0x9EC1D72A, 0xDC4277C9},
      {KERNEL(TanDKernel), 1, 0x83D3D544, 0xE1FFEB86},
      {KERNEL(ComplexCosDKernel), 2, 0x81B89252, 0x340E3371},
      {KERNEL(ComplexSinDKernel), 2, 0x0174636F, 0x08943E0E},
      {KERNEL(ComplexTanDKernel), 2, 0xDBAA2B6B, 0xB54F90A7},
      {KERNEL(ComplexCotDKernel), 2, 0x06F1FC92, 0x9DF062AA},
      {KERNEL(ComplexCscDKernel), 2, 0x991A7FA9, 0x1D8D000D},
      {KERNEL(ComplexSecDKernel), 2, 0xB05D2865, 0x69448B31},
      {KERNEL(ComplexAtanDKernel), 2, 0x1C67D66B, 0xAFE6A29B},
      {KERNEL(ComplexAcotDKernel), 2, 0x63AD59CA, 0x22A20409},
      {KERNEL(ComplexAsecDKernel), 2, 0xD73D415B, 0x27F98DF7},
  };
  for (const auto& [kernel, arity, floatDigest, doubleDigest] : rows) {
    EXPECT_TRUE(Reproduces(kernel.name, arity, kernel.forFloat, floatDigest));
    EXPECT_TRUE(Reproduces(kernel.name, arity, kernel.forDouble, doubleDigest));
  }
}

}  // namespace
}  // namespace ve::test

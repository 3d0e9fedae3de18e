// The float kernels with fast paths give, for every float, the bits they gave before those paths: digests of
// their results over every bit pattern, in ranges of 2^27 patterns, recorded from the kernels as they were.
// A range whose digest differs narrows the search for the argument that changed to those patterns.
//
// A sample runs in every build; the whole range is a long test left out of the default run:
// ctest -C Huge -L huge, or vecore_tests --gtest_also_run_disabled_tests --gtest_filter='*EveryFloat*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/bits.h"
#include "scalar/circular.h"
#include "scalar/exp.h"

namespace ve::test {
namespace {

// The recorded tables depend on this split: 2^32 patterns in 32 ranges make 2^27 = 134,217,728
// patterns each. Another count moves the boundaries and makes each range digest below stale.
// Ranges 16 to 31 hold the patterns with the sign bit set, so range 16 starts at -0.
constexpr int range_count = 32;
// The shift is done in 64 bits because 2^32 does not fit in 32.
constexpr uint64_t range_size = (uint64_t{1} << 32) / range_count;

// FNV-1a over the 32-bit words of the results, with the high half folded into the low one at each step so
// that every bit of the digest depends on every bit of the results. Each step is a bijection of the digest:
// one changed result always changes it.
struct Digest {
  uint64_t value = 0xCBF29CE484222325;
  // Adds the bit pattern rather than the value, so that 0 and -0 give different digests, as do two
  // NaNs with different payloads. The digest also depends on the order of the calls.
  void Add(float x) {
    value ^= to_bits(x);
    // The product wraps modulo 2^64. The multiplier is odd, so this step can be undone and two
    // different digests never meet here.
    value *= 0x100000001B3;
    // The high half stays as it is, so the old low half can be recovered from it. Multiplication
    // carries bits upwards only; this brings them back down.
    value ^= value >> 32;
  }
};

// One kernel with its recorded digests. ranges[i] belongs to the patterns from i * 2^27 up to the
// one before (i + 1) * 2^27, taken in rising order from a fresh Digest.
struct Kernel {
  const char* name;
  // Takes the digest rather than returning a float, so that a kernel with two results can add
  // both. The long test calls it from several threads at once, so it must keep no state of its own
  // between calls.
  std::function<void(float, Digest&)> add;  // adds the results for one argument
  uint64_t sample;                          // the digest of every sample_step-th pattern from 0
  std::array<uint64_t, range_count> ranges;
};

// The step is odd, so the low bits of the pattern vary along the sample as well as the exponent:
// 0, 0xFFF1, 0x1FFE2 and so on. Another step would make every recorded sample digest stale.
constexpr uint32_t sample_step = 65'521;

// The table is built on the first call and lives to the end of the program, so references into it
// stay valid in the worker threads. Its digests can be read against each other: the cosine's
// second sixteen repeat its first sixteen, as an even function's should, and the sine and the
// tangent share their first seven.
const std::vector<Kernel>& Kernels() {
  static const std::vector<Kernel> kernels = {
      {"SinKernel<float>",
       [](float x, Digest& d) { d.Add(SinKernel(x)); },
       0x084F4293C85B2E5D,
       {
            0xDEF9B933569E4528, 0xF39E38D47A15CBBB, 0xDA1A8A281EA63C0D, 0x8C676B6DAF2A70B8,
            0xD0786B898926EE15, 0xC924E5A9AB8A02E2, 0xB75893F91D124F09, 0x4AFB71AC34A4D6CB,
            0x59299BA65F6392A2, 0xA0DDC2F25A6FC835, 0x87038D98B1725A95, 0xCB1190397207434B,
            0x1C81EF352156DE38, 0xDF50B556B3810AA0, 0xAF37E39A024A0B2A, 0xB4138B4CFBE022A8,
            0x7AC798C61CAFD05D, 0x6C2E9EAB7A90A683, 0xA113DEDA4B2DDD45, 0xB4F412186CBCD30D,
            0x7209609F8FDCE0F5, 0x4CB74F3466C0C0B0, 0x12B20FA99C2D156C, 0xC5E9F5AF4A2367B7,
            0x7DF87AB59E40323E, 0xB497BB278999DCD2, 0x582E95102448B851, 0x72B00A4F7751AD24,
            0x8AD8FD443AC036AC, 0xD8E741632D4171FD, 0xCEF464314685685D, 0x99A925CF348EF734,
       }},
      {"CosKernel<float>",
       [](float x, Digest& d) { d.Add(CosKernel(x)); },
       0xF7E92ACC2D527382,
       {
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0x5E652F0FF51F0214,
            0xBAD9652138567DF2, 0xDC7A41A9E6A0A214, 0x7F6945746DB73C2E, 0xC951BE964E836E2D,
            0x3417532B31E3B08A, 0x504DDA8C4B04B61C, 0x0F09521E43134DE2, 0xBAE288F19545EEAB,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0x5E652F0FF51F0214,
            0xBAD9652138567DF2, 0xDC7A41A9E6A0A214, 0x7F6945746DB73C2E, 0xC951BE964E836E2D,
            0x3417532B31E3B08A, 0x504DDA8C4B04B61C, 0x0F09521E43134DE2, 0xBAE288F19545EEAB,
       }},
      {"TanKernel<float>",
       [](float x, Digest& d) { d.Add(TanKernel(x)); },
       0xC87E7690813EAF32,
       {
            0xDEF9B933569E4528, 0xF39E38D47A15CBBB, 0xDA1A8A281EA63C0D, 0x8C676B6DAF2A70B8,
            0xD0786B898926EE15, 0xC924E5A9AB8A02E2, 0xB75893F91D124F09, 0xDB39825DF026A466,
            0x111E9E126CA909FA, 0xBB8E9F0934EBF86A, 0x8004ABBF7A843614, 0x3727E281CA97F84A,
            0x79EEF17DF9681B02, 0x8F00BB725E6E4072, 0x920DBF9B2E63DC19, 0xD1D23319589C1E7E,
            0x7AC798C61CAFD05D, 0x6C2E9EAB7A90A683, 0xA113DEDA4B2DDD45, 0xB4F412186CBCD30D,
            0x7209609F8FDCE0F5, 0x4CB74F3466C0C0B0, 0x12B20FA99C2D156C, 0xDFA2F189676783FC,
            0xE3D3FB74CAD86799, 0xD969B0E6F503A92D, 0x541E321F60543523, 0x5F6AE79E22CBC3A5,
            0xACFF08F9D50596B4, 0xE3AC7D3A596C0FD4, 0x2FDF88591A2DA3CF, 0x0C0F22A099AE2CD2,
       }},
      {"SinCosKernel<float>",
       [](float x, Digest& d) {
         float s;
         float c;
         SinCosKernel(x, &s, &c);
         // The sine goes in before the cosine. The digests were recorded in that order, and
         // swapping the two calls would change them with no change in the kernel.
         d.Add(s);
         d.Add(c);
       },
       0x90A0DE78BA954B74,
       {
            0x05E15AAD192E80FE, 0x372CB649F62C6BD7, 0xBA10F22DC12A66CF, 0xFEF07B79CD933F47,
            0x824A72AFDEA8DC1F, 0x93F2247AD79DD372, 0x8074C292F4B95F82, 0x6CAAB0401A0BD1B5,
            0x19FD70A71EB6CFE0, 0xA6BF72BAC53A9278, 0x10F5BC68E6ED2CBD, 0xB768B694D961C663,
            0x5D43C97744943776, 0x27F19F2E3BAA800D, 0x974FD51B78191FCC, 0xEE2BAEF1778B38F3,
            0xEE99D72F54702D22, 0x135CDEE32D139924, 0x24A2D2546885BAE7, 0x31F6F6746825B6E2,
            0xB205AA2E15A514A7, 0x2F7A7D635AFB8B0C, 0x957C069725C9C70F, 0xCBBEC1D87288FA7B,
            0x386A8B46C518F7FB, 0x7D96BC8BF5BD88D5, 0x0EF022CB5A2DB7E9, 0xFBFFCE97D91B3A0E,
            0x203A2EB3025B0063, 0x138E64933A26B45E, 0x48388B5241DF57C4, 0x97ADC5C075EEE27C,
       }},
      {"ExpKernel<float>",
       [](float x, Digest& d) { d.Add(ExpKernel(x)); },
       0xBD0348E3383CA074,
       {
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0x5CB49213C2383667, 0x42E890A73FD22D8B,
            0x48679DB2345D79FB, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C,
            0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0xC7BB5D249E8174CA,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xD28FF06C8A812D63,
            0xD28FF06C8A812D63, 0xD28FF06C8A812D63, 0xC8BFDA5CED176CE5, 0xB1A6285E62969ABB,
            0x47488EF98770B0F9, 0x78F9BD7760A28708, 0x78F9BD7760A28708, 0x78F9BD7760A28708,
            0x78F9BD7760A28708, 0x78F9BD7760A28708, 0x78F9BD7760A28708, 0x6599D3B96F045AA9,
       }},
      {"Expm1Kernel<float>",
       [](float x, Digest& d) { d.Add(Expm1Kernel(x)); },
       0x7CF3D3D4B7675E5B,
       {
            0xDEF9B933569E4528, 0xF39E38D47A15CBBB, 0xDA1A8A281EA63C0D, 0x8C676B6DAF2A70B8,
            0xD0786B898926EE15, 0xC924E5A9AB8A02E2, 0x5C8B4C9D6995F281, 0x6A63F048705C44EF,
            0x53EC225BC3105775, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C,
            0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0x7B0A3D4F72BEFB8C, 0xCE27D4DC624AFC69,
            0x7AC798C61CAFD05D, 0x6C2E9EAB7A90A683, 0xA113DEDA4B2DDD45, 0xB4F412186CBCD30D,
            0x7209609F8FDCE0F5, 0x4CB74F3466C0C0B0, 0x906321BD05B8758B, 0xAC7EAB3DE1DAB4D9,
            0x573DE05B6BBDE39F, 0x6E74F6B444399F30, 0x6E74F6B444399F30, 0x6E74F6B444399F30,
            0x6E74F6B444399F30, 0x6E74F6B444399F30, 0x6E74F6B444399F30, 0xAF1F699E44A4699A,
       }},
  };
  return kernels;
}

// Writes the digest as the tables do, so that a failure message can be compared with them by eye:
// 255 becomes 0x00000000000000FF. The text takes 19 characters with its terminator, which fits in
// the 24.
std::string Hex(uint64_t x) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(x));
  return text;
}

TEST(EveryFloatDigest, SampleKeepsItsDigest) {
  for (const Kernel& kernel : Kernels()) {
    Digest digest;
    // The counter has 64 bits because a 32-bit one could never exceed 0xFFFFFFFF, and the loop
    // would not end. It stops after 65,552 patterns, the last being 0xFFFFFF1F.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFF; bits += sample_step) {
      kernel.add(from_bits<float>(static_cast<uint32_t>(bits)), digest);
    }
    EXPECT_EQ(Hex(digest.value), Hex(kernel.sample)) << kernel.name << " over every " << sample_step
                                                     << "th float";
  }
}

// Splits the work into one job for each kernel and range, 6 * 32 = 192 in all. The workers only
// compute digests; the comparisons wait until they have finished and run on the test's own thread.
TEST(EveryFloatDigest, DISABLED_EveryFloatKeepsItsDigest) {
  // hardware_concurrency may return 0 when the count is unknown. The lower bound keeps one worker
  // even then; with none, no job would run and every digest would stay 0.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  const auto& kernels = Kernels();
  const int jobs = static_cast<int>(kernels.size()) * range_count;
  // Sized before the threads start, so the elements never move. Each job writes its own element,
  // which needs no lock.
  std::vector<uint64_t> got(jobs);
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      // The atomic increment hands each job to one worker, and a worker that finishes early simply
      // takes the next. Each worker leaves on its first number past the end.
      for (int job = next++; job < jobs; job = next++) {
        const Kernel& kernel = kernels[job / range_count];
        // Job 37, for example, is kernel 37 / 32 = 1, the cosine, and range 37 % 32 = 5, which
        // starts at 0x28000000. The sums stay in 64 bits because the last range ends at 2^32.
        const uint64_t first = range_size * (job % range_count);
        Digest digest;
        for (uint64_t bits = first; bits < first + range_size; ++bits) {
          kernel.add(from_bits<float>(static_cast<uint32_t>(bits)), digest);
        }
        got[job] = digest.value;
      }
    });
  }
  // Joining makes the workers' writes visible here and keeps the locals they captured by reference
  // alive until they are done.
  for (std::thread& worker : workers) worker.join();
  for (int job = 0; job < jobs; ++job) {
    const Kernel& kernel = kernels[job / range_count];
    const uint64_t first = range_size * (job % range_count);
    // An expectation that fails does not stop the loop, so one run lists every range that changed.
    EXPECT_EQ(Hex(got[job]), Hex(kernel.ranges[job % range_count]))
        << kernel.name << " over the patterns " << Hex(first) << " to " << Hex(first + range_size - 1);
  }
}

}  // namespace
}  // namespace ve::test

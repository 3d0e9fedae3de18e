#include "float_unary/real_form_checks.h"

namespace ve::test {
namespace {

// The whole file in one call, once with unit strides and once strided, through every domain exit: the form
// resumes after an element that stops it, which must be one beyond +-1, where fdlibm's result is a NaN.
TEST_P(GoldenThroughForms, MatchFdlibmInBothLoops) {
  const GoldenForm& golden = GetParam();
  const char* directory = std::getenv("VECORE_GOLDEN_DIR");
  std::ifstream file(std::string(directory ? directory : VE_GOLDEN_DIR) + "/" + golden.name + ".bin",
                     std::ios::binary);
  std::vector<double> x, want;
  for (double record[2]; file.read(reinterpret_cast<char*>(record), sizeof record);) {
    x.push_back(record[0]);
    want.push_back(record[1]);
  }
  ASSERT_FALSE(x.empty()) << "no vectors for " << golden.name;
  const auto n = static_cast<unsigned int>(x.size());
  for (const auto& [outStride, inStride] : {std::pair(1u, 1u), std::pair(3u, 2u)}) {
    std::vector<double> in(size_t{n} * inStride, 0.25), out(size_t{n} * outStride, 0.75);
    for (size_t i = 0; i < n; ++i) in[i * inStride] = x[i];
    std::vector<bool> stopped(n);
    for (unsigned int done = 0; done < n;) {
      const unsigned int left =
          golden.form(&out[done * size_t{outStride}], &in[done * size_t{inStride}], outStride, inStride, n - done);
      if (left == 0) break;
      done = n - left;
      ASSERT_TRUE(std::abs(x[done]) > 1 && std::isnan(want[done]))
          << golden.name << " stopped at " << Describe(x[done]);
      stopped[done++] = true;
    }
    for (size_t i = 0; i < n; ++i) {
      if (stopped[i]) {
        ASSERT_EQ(out[i * outStride], 0.75) << golden.name << " wrote where it stopped";
        continue;
      }
      ASSERT_TRUE(Matches(out[i * outStride], want[i]))
          << golden.name << " of " << Describe(x[i]) << ", strides " << outStride << " " << inStride;
    }
    for (size_t i = 0; i < out.size(); ++i) {
      if (i % outStride != 0) {
        ASSERT_EQ(out[i], 0.75) << "the gaps between outputs are written";
      }
    }
  }
}

}  // namespace
}  // namespace ve::test

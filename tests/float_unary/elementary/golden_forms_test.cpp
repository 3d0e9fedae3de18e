// The golden vectors through the double real forms, contiguous and strided: fdlibm 5.3's bits. A logarithm's
// real form stops at each input below its domain; the call is then made again from the next element.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "float_unary/unary_forms.h"
#include "float_unary/unary_layout_case.h"
#include "support/golden.h"

namespace ve::test {
namespace {

// Output slots start with this value, so one that still holds it was not written.
constexpr double kept = 77;

// A form without exitWhen must never stop: any stop it makes fails the test.
struct GoldenForm {
  const char* file;
  UnaryFamily family;
  std::optional<DomainExit> exitWhen = std::nullopt;  // the inputs that stop the form
};

// GoogleTest finds this function through the parameter's type and prints the file name in place of
// the raw bytes of the struct.
void PrintTo(const GoldenForm& golden, std::ostream* out) { *out << golden.file; }

struct Strides {
  unsigned int out, in;
};

using GoldenThroughForms = testing::TestWithParam<GoldenForm>;

TEST_P(GoldenThroughForms, MatchFdlibm) {
  const auto& [file, family, exitWhen] = GetParam();
  const auto stops = [&](double x) { return exitWhen && exitWhen->leaves(x); };
  const Export<double, double>& form = std::get<Export<double, double>>(family);
  const std::vector<GoldenRecord> records = ReadGoldenRecords(file, 1);
  const auto n = static_cast<unsigned int>(records.size());
  // The second pair uses different strides for output and input, so that a form that swaps them or
  // applies one to both is caught.
  for (const auto [outStride, inStride] : {Strides{1, 1}, Strides{2, 3}}) {
    SCOPED_TRACE(form.name + ", strides " + std::to_string(outStride) + " " + std::to_string(inStride));
    // n is widened to size_t first so that the product is not formed in 32 bits. The gaps in the
    // input hold 0.5, which lies in every domain listed below: a form that reads a gap gives a
    // wrong value there and does not stop.
    std::vector<double> in(size_t{n} * inStride, 0.5), out(size_t{n} * outStride, kept);
    for (size_t i = 0; i < n; ++i) in[i * inStride] = records[i].arguments[0];
    std::vector<bool> stopped(n);
    // Each pass handles the elements up to the next stop and starts again just after it. With n =
    // 10, first = 4 and left = 3, the failing element is 10 - 3 = 7 and the next call starts at 8.
    // first grows on each pass, so the loop ends.
    for (unsigned int first = 0; first < n;) {
      const unsigned int left = form.call({{{&out[size_t{first} * outStride], nullptr, outStride}},
                                           {{&in[size_t{first} * inStride], nullptr, inStride}},
                                           n - first});
      if (left == 0) break;
      const unsigned int failing = n - left;
      // This must hold before the element is skipped; otherwise a form that stops too early would
      // have its missing result taken for a domain exit.
      ASSERT_TRUE(stops(records[failing].arguments[0]))
          << "stopped at " << Describe(records[failing].arguments[0]);
      stopped[failing] = true;
      first = failing + 1;
    }
    for (size_t i = 0; i < n; ++i) {
      const double x = records[i].arguments[0];
      // This also catches the opposite error, an input outside the domain that the form let pass.
      // A stopped element must then keep its 77, even though the next call started right behind
      // it.
      ASSERT_EQ(stopped[i], stops(x)) << "of " << Describe(x);
      ASSERT_TRUE(Matches(out[i * outStride], stopped[i] ? kept : records[i].result)) << "of " << Describe(x);
    }
    // Only the second stride pair has such slots: with output stride 2 they are the odd ones.
    for (size_t i = 0; i < out.size(); ++i) {
      if (i % outStride != 0) {
        ASSERT_EQ(out[i], kept) << "a gap between outputs is written";
      }
    }
  }
}

// The number given with a logarithm is the lower bound of its domain, 0 or -1. Asin and Acos leave
// theirs on both sides, hence BeyondOne. The remaining forms accept every input.
INSTANTIATE_TEST_SUITE_P(Vectors, GoldenThroughForms,
                         testing::Values(GoldenForm{"exp", UNARY_REAL_FORM(Exp)},
                                         GoldenForm{"expm1", UNARY_REAL_FORM(Expm1)},
                                         GoldenForm{"log", UNARY_REAL_FORM(Log), 0.0},
                                         GoldenForm{"log10", UNARY_REAL_FORM(Log10), 0.0},
                                         GoldenForm{"log1p", UNARY_REAL_FORM(Log1p), -1.0},
                                         GoldenForm{"sin", UNARY_REAL_FORM(Sin)},
                                         GoldenForm{"cos", UNARY_REAL_FORM(Cos)},
                                         GoldenForm{"tan", UNARY_REAL_FORM(Tan)},
                                         GoldenForm{"sinh", UNARY_REAL_FORM(Sinh)},
                                         GoldenForm{"cosh", UNARY_REAL_FORM(Cosh)},
                                         GoldenForm{"tanh", UNARY_REAL_FORM(Tanh)},
                                         GoldenForm{"asin", UNARY_REAL_FORM(Asin), BeyondOne},
                                         GoldenForm{"acos", UNARY_REAL_FORM(Acos), BeyondOne},
                                         GoldenForm{"atan", UNARY_REAL_FORM(Atan)}));

// The sine of the sine's vectors and the cosine of the cosine's, each beside the other result.
TEST(GoldenThroughSinCos, MatchFdlibm) {
  const auto form = std::get<ExportWithOutputs<2, double, double>>(TWO_OUTPUT_FAMILY(SinCos, Real, Real));
  // Each file holds the results of one function only, so the other output is computed beside it
  // but not compared.
  for (const auto& [file, output] : {std::pair{"sin", 0}, {"cos", 1}}) {
    const std::vector<GoldenRecord> records = ReadGoldenRecords(file, 1);
    const auto n = static_cast<unsigned int>(records.size());
    // The second set gives the sine and the cosine different strides, which shows up an output
    // that is stepped by the other's stride.
    for (const auto& [sinStride, cosStride, inStride] : {std::array{1u, 1u, 1u}, {3u, 2u, 2u}}) {
      SCOPED_TRACE(std::string(file) + ", strides " + std::to_string(sinStride) + " " +
                   std::to_string(cosStride) + " " + std::to_string(inStride));
      std::vector<double> in(size_t{n} * inStride, 0.5);
      std::vector<double> sine(size_t{n} * sinStride, kept), cosine(size_t{n} * cosStride, kept);
      for (size_t i = 0; i < n; ++i) in[i * inStride] = records[i].arguments[0];
      // Sine and cosine have no domain exit, so the call must report 0 elements left for any input
      // in the file.
      ASSERT_EQ(form.call({{{{sine.data(), nullptr, sinStride}, {cosine.data(), nullptr, cosStride}}},
                           {{in.data(), nullptr, inStride}},
                           n}),
                0u);
      for (size_t i = 0; i < n; ++i) {
        const double got = output == 0 ? sine[i * sinStride] : cosine[i * cosStride];
        ASSERT_TRUE(Matches(got, records[i].result)) << "of " << Describe(records[i].arguments[0]);
      }
    }
  }
}

}  // namespace
}  // namespace ve::test

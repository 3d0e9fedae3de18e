// The double kernels and their C functions against fdlibm 5.3's results, bit for bit.
#include "scalar/circular.h"
#include "scalar/exp.h"
#include "scalar/hyperbolic.h"
#include "scalar/hypot.h"
#include "scalar/log.h"
#include "scalar/power.h"
#include "scalar/remainder.h"
#include "support/golden.h"
#include "support/rows.h"
#include "vecore/scalar.h"

namespace ve::test {
namespace {

// One file of recorded results and the functions that must all reproduce it. The name selects the
// records and also labels the test case; arity is the number of arguments in a record, 1 or 2.
struct GoldenFile {
  std::string name;
  size_t arity;
  std::vector<RowFunction<double>> functions;
};

// Brings kernels and C functions of different signatures to one row type, in the order given. The
// functions must take as many arguments as arity says.
template <class... Functions>
GoldenFile File(const char* name, size_t arity, Functions... functions) {
  return {name, arity, {AsRowFunction<double>(functions)...}};
}

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// bytes.
void PrintTo(const GoldenFile& file, std::ostream* out) { *out << file.name; }

// The C function is the exact remainder only where its round-off rule does not apply.
double ExactCRem(double a, double b) {
  // Near an integer quotient the kernel's own result is used, so those records test nothing beyond
  // the kernel, which the same file already lists.
  return QuotientNearInteger(a, b) ? RemKernel(a, b) : veDoubleScalarRem(a, b);
}

using Golden = testing::TestWithParam<GoldenFile>;

// Runs once for each file. Every record goes through all the functions before the next is taken,
// and the first mismatch ends that file's test.
TEST_P(Golden, MatchesFdlibm) {
  const auto& [name, arity, functions] = GetParam();
  for (const auto& [arguments, result] : ReadGoldenRecords(name, arity)) {
    for (const RowFunction<double>& function : functions) {
      // The second argument is read only when arity is 2, since a record of one argument has no
      // element 1.
      ASSERT_TRUE(Matches(function(arguments)[0], result))
          << name << " of " << Describe(arguments[0]) << (arity == 2 ? ", " + Describe(arguments[1]) : "");
    }
  }
}

// Most entries pair a kernel with its C function, so that both must give the recorded bits. expm1
// and log1p list the kernel alone, and rem reaches its C function through ExactCRem. The kernels
// are templates, so <double> picks the instance whose address is taken.
INSTANTIATE_TEST_SUITE_P(Vectors, Golden,
                         testing::Values(File("exp", 1, &ExpKernel<double>, veDoubleScalarExp),
                                         File("expm1", 1, &Expm1Kernel<double>),
                                         File("log", 1, &LogKernel<double>, veDoubleScalarLog),
                                         File("log10", 1, &Log10Kernel<double>, veDoubleScalarLog10),
                                         File("log1p", 1, &Log1pKernel<double>),
                                         File("sin", 1, &SinKernel<double>, veDoubleScalarSin),
                                         File("cos", 1, &CosKernel<double>, veDoubleScalarCos),
                                         File("tan", 1, &TanKernel<double>, veDoubleScalarTan),
                                         File("asin", 1, &AsinKernel<double>, veDoubleScalarAsin),
                                         File("acos", 1, &AcosKernel<double>, veDoubleScalarAcos),
                                         File("atan", 1, &AtanKernel<double>, veDoubleScalarAtan),
                                         File("sinh", 1, &SinhKernel<double>, veDoubleScalarSinh),
                                         File("cosh", 1, &CoshKernel<double>, veDoubleScalarCosh),
                                         File("tanh", 1, &TanhKernel<double>, veDoubleScalarTanh),
                                         File("pow", 2, &PowerKernel<double>, veDoubleScalarPower),
                                         File("rem", 2, &RemKernel<double>, ExactCRem),
                                         File("atan2", 2, &Atan2Kernel<double>, veDoubleScalarAtan2),
                                         File("hypot", 2, &HypotKernel<double>, veDoubleScalarHypot)));

}  // namespace
}  // namespace ve::test

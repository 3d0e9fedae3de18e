// Exp, Expm1, Log, Log10, Log1p and Log2 over arrays: one kernel call per element, or for the contiguous real
// forms of Exp and Log the kernel on the lanes of whole vectors, which gives the same bits. The logarithms'
// real forms stop at the first input below 0 (Log1p: below -1), where the result is complex; -0, -1 for
// Log1p, and NaN pass. Their split forms give the complex logarithm of every element, also below that bound.
#include "float_unary/elementary/complex_exp_log.h"
#include "float_unary/elementary/exp_log_lanes.h"
#include "float_unary/elementary/log2.h"
#include "float_unary/forms.h"
#include "scalar/complex_elementary.h"
#include "scalar/exp.h"
#include "scalar/log.h"

namespace ve {
namespace {

struct ExpRule {
  static auto Real(auto x) { return ExpKernel(x); }
  static auto RealPacked(auto x) { return ExpLanes(x); }
  // The sizes that ran fastest, on x86-64 and on i686 alike.
  template <class T>
  static constexpr size_t group_vectors = is_float<T> ? 3 : 4;
  template <class T>
  static auto RealPackedGroup(const std::array<Packed<T>, group_vectors<T>>& x) {
    return ExpLanes(x);
  }
  static void Complex(auto... parts) { ComplexExpKernel(parts...); }
};

struct Expm1Rule {
  static auto Real(auto x) { return Expm1Kernel(x); }
  static void Complex(auto... parts) { ComplexExpm1Kernel(parts...); }
};

// The logarithm of a negative number is complex.
struct BelowZero {
  static bool LeavesRealDomain(auto x) { return x < 0; }
  static auto LanesLeavingRealDomain(auto x) { return Less(x, decltype(x)::Broadcast(0)); }
};

struct LogRule : BelowZero {
  static auto Real(auto x) { return LogKernel(x); }
  static auto RealPacked(auto x) { return LogLanes(x); }
  // Lanes on the main path are above 0: the domain is tested only where a lane leaves it. A group that
  // leaves the main path goes on by pairs. Inlined into the loop, so that the results stay in registers.
  // Four vectors ran fastest for both types on i686 and for floats on x86-64, and as fast as six for doubles.
  template <class T>
  static constexpr size_t group_vectors = 4;
  template <class T>
  [[gnu::always_inline]] static bool RealPackedInDomain(const std::array<Packed<T>, group_vectors<T>>& x,
                                                        std::array<Packed<T>, group_vectors<T>>& results) {
    if (LogOfVectorsOnMainPath(x, results)) return true;
    std::array<Packed<T>, group_vectors<T>> byPairs;
    for (size_t i = 0; i < group_vectors<T>; i += 2) {
      std::array<Packed<T>, 2> pair;
      if (!LogOfVectorsOnMainPath(std::array<Packed<T>, 2>{x[i], x[i + 1]}, pair)) {
        if (AnyLane(LanesLeavingRealDomain(x[i]) | LanesLeavingRealDomain(x[i + 1]))) return false;
        pair = LogOfEachVector(x[i], x[i + 1]);
      }
      byPairs[i] = pair[0];
      byPairs[i + 1] = pair[1];
    }
    results = byPairs;
    return true;
  }
  static void Complex(auto... parts) { ComplexLogKernel(parts...); }
};

struct Log10Rule : BelowZero {
  static auto Real(auto x) { return Log10Kernel(x); }
  static void Complex(auto... parts) { ComplexLog10Kernel(parts...); }
};

struct Log2Rule : BelowZero {
  static auto Real(auto x) { return Log2Kernel(x); }
  static void Complex(auto... parts) { ComplexLog2Kernel(parts...); }
};

struct Log1pRule {
  static auto Real(auto x) { return Log1pKernel(x); }
  static void Complex(auto... parts) { ComplexLog1pKernel(parts...); }
  static bool LeavesRealDomain(auto x) { return x < -1; }
};

template <class T>
using ExpFtor = MixedPrecisionAdapter<ExpRule, T, T>;
template <class T>
using Expm1Ftor = MixedPrecisionAdapter<Expm1Rule, T, T>;
template <class T>
using LogFtor = MixedPrecisionAdapter<LogRule, T, T>;
template <class T>
using Log10Ftor = MixedPrecisionAdapter<Log10Rule, T, T>;
template <class T>
using Log1pFtor = MixedPrecisionAdapter<Log1pRule, T, T>;
template <class T>
using Log2Ftor = MixedPrecisionAdapter<Log2Rule, T, T>;

}  // namespace

VE_DEFINE_UNARY_REAL_FORM(Exp, ExpFtor);
VE_DEFINE_UNARY_REAL_FORM(Expm1, Expm1Ftor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Log, LogFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Log10, Log10Ftor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Log1p, Log1pFtor);
VE_DEFINE_DOMAIN_EXIT_REAL_FORM(Log2, Log2Ftor);

VE_DEFINE_UNARY_SPLIT_FORM(Exp, ExpFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Expm1, Expm1Ftor);
VE_DEFINE_UNARY_SPLIT_FORM(Log, LogFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Log10, Log10Ftor);
VE_DEFINE_UNARY_SPLIT_FORM(Log1p, Log1pFtor);
VE_DEFINE_UNARY_SPLIT_FORM(Log2, Log2Ftor);

VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedExp, ComplexToComplex, ExpFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedLog, ComplexToComplex, LogFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedLog10, ComplexToComplex, Log10Ftor);

VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedExpRC, RealRuleToComplex, ExpFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedLogRC, RealToComplex, LogFtor);
VE_DEFINE_UNARY_INTERLEAVED_FORM(ComplexInterleavedLog10RC, RealToComplex, Log10Ftor);

}  // namespace ve

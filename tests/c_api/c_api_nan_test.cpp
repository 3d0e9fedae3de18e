// What the C functions make of a quiet NaN argument x: x itself, x with its sign bit cleared or flipped, the
// library NaN (lib), or a number, and for complex values which of these each part gets. The rows name x and a
// second NaN y symbolically and run with x of either sign, y of the other.
#include <cstdint>
#include <utility>
#include <vector>

#include "support/c_functions.h"
#include "support/rows.h"

namespace ve::test {
namespace {

// Quiet NaNs with a payload in both words; narrowed to float they keep one of their own, 0x7FC00123 and
// 0xFFC00456.
constexpr double positive_nan = from_bits<double>(0x7FF8002460000123);
constexpr double negative_nan = from_bits<double>(0xFFF8008AC0000456);
// The library NaN with its sign bit flipped.
constexpr double flipped_library_nan = from_bits<double>(0x7FF8000000000000);

enum class Operand { None, X, Y };
enum class Change { Kept, SignCleared, SignFlipped };

// A number, or the NaN argument x or y with its sign bit kept, cleared or flipped.
struct Value {
  constexpr Value(double given) : number(given) {}
  constexpr Value(Operand argument, Change how) : nan(argument), change(how) {}

  double Resolve(double x, double y) const {
    if (nan == Operand::None) return number;
    const uint64_t bits = to_bits(nan == Operand::X ? x : y);
    if (change == Change::SignCleared) return from_bits<double>(bits & ~sign_mask<double>);
    return from_bits<double>(change == Change::SignFlipped ? bits ^ sign_mask<double> : bits);
  }

  double number = 0;
  Operand nan = Operand::None;
  Change change = Change::Kept;
};

constexpr Value x(Operand::X, Change::Kept);
constexpr Value abs_x(Operand::X, Change::SignCleared);
constexpr Value neg_x(Operand::X, Change::SignFlipped);
constexpr Value y(Operand::Y, Change::Kept);
constexpr Value abs_y(Operand::Y, Change::SignCleared);
constexpr Value neg_y(Operand::Y, Change::SignFlipped);
constexpr Value lib(library_nan);
constexpr Value neg_lib(flipped_library_nan);

// One result: a value, either of two values (where two NaNs meet in an addition or a product), or any NaN.
struct Term {
  enum Kind { One, Either, SomeNaN };
  constexpr Term(double given) : first(given) {}
  constexpr Term(Value value) : first(value) {}
  constexpr Term(Kind how, Value a, Value b) : kind(how), first(a), second(b) {}

  Want Resolve(double nanX, double nanY) const {
    if (kind == SomeNaN) return any_nan;
    if (kind == Either) return one_of(first.Resolve(nanX, nanY), second.Resolve(nanX, nanY));
    return first.Resolve(nanX, nanY);
  }

  Kind kind = One;
  Value first;
  Value second = 0;
};

constexpr Term either(Value a, Value b) { return {Term::Either, a, b}; }
constexpr Term some_nan(Term::SomeNaN, 0, 0);

struct RuleRow {
  KernelPair function;
  std::vector<Value> arguments;
  std::vector<Term> results;
  const char* note = "";
};

bool NamesANaN(const RuleRow& row) {
  for (const Value& argument : row.arguments) {
    if (argument.nan != Operand::None) return true;
  }
  return false;
}

// Grouped as the rule reads: real functions, then complex ones on the real axis and off it.
TEST(CApi, NaNArgumentsFollowTheRule) {
  const std::vector<RuleRow> rule = {
      // x comes back as it is.
      {REAL(Sign), {x}, {x}, "x + 0"},
      {REAL(Ceil), {x}, {x}, "a plain return: its exponent is all ones"},
      {REAL(Floor), {x}, {x}},
      {REAL(Fix), {x}, {x}},
      {REAL(Round), {x}, {x}},
      {REAL(Frexp), {x}, {x, 0}},
      {REAL(Sqrt), {x}, {x}, "sqrtsd of x + 0; a sign bit set is no domain error"},
      {REAL(Sinh), {x}, {x}},
      {REAL(Cosh), {x}, {x}, "x * x"},
      {REAL(Tanh), {x}, {x}, "x + x"},
      {REAL(Asinh), {x}, {x}, "x + x"},
      // Log, Log10 and Acosh keep a NaN whose sign bit is clear and take one whose sign bit is set as outside
      // their domain.
      {REAL(Log), {positive_nan}, {positive_nan}},
      {REAL(Log), {negative_nan}, {library_nan}},
      {REAL(Log10), {positive_nan}, {positive_nan}},
      {REAL(Log10), {negative_nan}, {library_nan}},
      {REAL(Acosh), {positive_nan}, {positive_nan}},
      {REAL(Acosh), {negative_nan}, {library_nan}, "its high word is below that of 1"},
      {REAL(Abs), {x}, {abs_x}, "the sign bit cleared, the payload kept"},
      // The library NaN.
      {REAL(Exp), {x}, {lib}},
      {REAL(Sin), {x}, {lib}},
      {REAL(Cos), {x}, {lib}},
      {REAL(SinCos), {x}, {lib, lib}},
      {REAL(Tan), {x}, {lib}},
      {REAL(Asin), {x}, {lib}},
      {REAL(Acos), {x}, {lib}},
      {REAL(Atan), {x}, {lib}},
      {REAL(Atanh), {x}, {lib}},
      {REAL(IsNaN), {x}, {1}},
      {REAL(IsInf), {x}, {0}},
      {REAL(IsFinite), {x}, {0}},
      // Two operands: Max and Min choose the number, Atan2 and Hypot pass the NaN on, Power and Mod keep x
      // only where they return it without arithmetic, Rem never.
      {REAL(Max), {x, 2}, {2}},
      {REAL(Max), {-inf, x}, {-inf}},
      {REAL(Max), {x, y}, {x}, "two NaNs give a"},
      {REAL(Min), {x, 2}, {2}},
      {REAL(Min), {-0.0, x}, {-0.0}},
      {REAL(Min), {x, y}, {x}},
      {REAL(Atan2), {x, 2}, {x}},
      {REAL(Atan2), {inf, x}, {x}},
      {REAL(Atan2), {x, y}, {x}, "y before x"},
      {REAL(Hypot), {x, 2}, {abs_x}},
      {REAL(Hypot), {x, 0}, {abs_x}, "a zero y takes a short cut"},
      {REAL(Hypot), {inf, x}, {abs_x}, "not +Inf"},
      {REAL(Hypot), {x, -inf}, {abs_x}},
      {REAL(Hypot), {x, y}, {either(abs_x, abs_y)}},
      {REAL(Power), {x, 2}, {x}, "x * x"},
      {REAL(Power), {x, 1}, {x}},
      {REAL(Power), {x, -1}, {x}, "1 / x"},
      {REAL(Power), {x, 0}, {lib}, "not 1"},
      {REAL(Power), {x, 0.5}, {lib}},
      {REAL(Power), {x, 3}, {lib}},
      {REAL(Power), {1, x}, {lib}, "not 1"},
      {REAL(Power), {2, x}, {lib}},
      {REAL(Power), {x, y}, {lib}},
      {REAL(Mod), {x, 0}, {x}, "Mod(a, 0) is a"},
      {REAL(Mod), {x, -0.0}, {x}},
      {REAL(Mod), {x, 2}, {lib}},
      {REAL(Mod), {2, x}, {lib}},
      {REAL(Mod), {x, inf}, {lib}},
      {REAL(Mod), {x, y}, {lib}},
      {REAL(Rem), {x, 0}, {lib}},
      {REAL(Rem), {x, 2}, {lib}},
      {REAL(Rem), {2, x}, {lib}},
      {REAL(Rem), {x, y}, {lib}},

      // Complex, on the real axis: the real function of re and +0, but Sqrt gives lib and Log |x|.
      {COMPLEX(Exp), {x, 0}, {lib, 0}},
      {COMPLEX(Exp), {x, -0.0}, {lib, 0}, "either zero"},
      {COMPLEX(Sin), {x, 0}, {lib, 0}},
      {COMPLEX(Cos), {x, 0}, {lib, 0}},
      {COMPLEX(SinCos), {x, 0}, {lib, 0, lib, 0}},
      {COMPLEX(Tan), {x, 0}, {lib, 0}},
      {COMPLEX(Asin), {x, 0}, {lib, 0}},
      {COMPLEX(Acos), {x, -0.0}, {lib, 0}},
      {COMPLEX(Atan), {x, 0}, {lib, 0}},
      {COMPLEX(Sinh), {x, 0}, {x, 0}},
      {COMPLEX(Cosh), {x, -0.0}, {x, 0}},
      {COMPLEX(Tanh), {x, 0}, {x, 0}},
      {COMPLEX(Asinh), {x, 0}, {x, 0}},
      {COMPLEX(Sign), {x, 0}, {x, 0}},
      {COMPLEX(Acosh), {positive_nan, 0}, {positive_nan, 0}},
      {COMPLEX(Acosh), {negative_nan, 0}, {library_nan, 0}},
      {COMPLEX(Abs), {x, 0}, {abs_x}},
      {COMPLEX(Power), {x, 0, 2, 0}, {x, 0}, "the real Power"},
      {COMPLEX(Power), {x, 0, 0, 0}, {lib, 0}},
      {COMPLEX(Power), {2, 0, x, 0}, {lib, 0}},
      {COMPLEX(Sqrt), {x, 0}, {lib, 0}, "where the real Sqrt gives x"},
      {COMPLEX(Log), {x, 0}, {abs_x, 0}, "the log of |re|"},

      // Off the real axis. The library NaN in every part:
      {COMPLEX(Exp), {x, 1}, {lib, lib}},
      {COMPLEX(Exp), {1, x}, {lib, lib}},
      {COMPLEX(Exp), {-inf, x}, {lib, lib}, "not (+0, +0)"},
      {COMPLEX(Exp), {x, y}, {lib, lib}},
      {COMPLEX(Sqrt), {x, 1}, {lib, lib}},
      {COMPLEX(Sqrt), {0, x}, {lib, lib}},
      {COMPLEX(Sqrt), {x, inf}, {lib, lib}, "not (+Inf, +Inf)"},
      {COMPLEX(Sqrt), {x, y}, {lib, lib}},
      {COMPLEX(Asin), {x, 1}, {lib, lib}},
      {COMPLEX(Asin), {0, x}, {lib, lib}},
      {COMPLEX(Acosh), {x, 1}, {lib, lib}},
      {COMPLEX(Acosh), {1, x}, {lib, lib}},
      {COMPLEX(Acos), {x, 1}, {lib, lib}},
      {COMPLEX(Acos), {1, x}, {lib, lib}},
      {COMPLEX(Acos), {0, x}, {pi / 2, lib}, "re == 0 sets pi / 2"},
      {COMPLEX(Acos), {-0.0, x}, {pi / 2, lib}},
      // Atan and Asinh turn atanh and asin by a right angle, which flips the sign of one lib.
      {COMPLEX(Atan), {x, 1}, {lib, neg_lib}},
      {COMPLEX(Atan), {1, x}, {lib, neg_lib}},
      {COMPLEX(Atan), {0, x}, {0, neg_lib}},
      {COMPLEX(Atan), {x, y}, {lib, neg_lib}},
      {COMPLEX(Asinh), {x, 1}, {lib, neg_lib}},
      {COMPLEX(Asinh), {1, x}, {lib, neg_lib}},
      {COMPLEX(Asinh), {0, x}, {0, neg_lib}},
      // Log, Sign, Abs and Hypot carry the NaN argument, cleared where it passes through |z|.
      {COMPLEX(Log), {x, 1}, {abs_x, x}, "log |z|, atan2(im, re)"},
      {COMPLEX(Log), {1, x}, {abs_x, x}},
      {COMPLEX(Log), {inf, x}, {abs_x, x}},
      {COMPLEX(Log), {x, y}, {either(abs_x, abs_y), y}},
      {COMPLEX(Sign), {x, 1}, {x, abs_x}, "x / |x| and 1 / |x|"},
      {COMPLEX(Sign), {x, inf}, {x, abs_x}},
      {COMPLEX(Sign), {1, x}, {abs_x, x}},
      {COMPLEX(Sign), {0, x}, {abs_x, x}},
      {COMPLEX(Sign), {x, y}, {x, y}},
      {COMPLEX(Abs), {1, x}, {abs_x}},
      {COMPLEX(Abs), {x, inf}, {abs_x}},
      {COMPLEX(Abs), {x, y}, {either(abs_x, abs_y)}},
      {COMPLEX(Hypot), {x, 1, 2, 3}, {abs_x}},
      {COMPLEX(Hypot), {inf, 0, 1, x}, {abs_x}},
      {COMPLEX(IsNaN), {1, x}, {1}},
      {COMPLEX(IsInf), {x, 1}, {0}},
      {COMPLEX(IsInf), {x, -inf}, {1}},
      {COMPLEX(IsFinite), {inf, x}, {0}},
      // Sin and Cos: lib from the circular functions of a NaN re; a NaN im passes through sinh and cosh. An
      // infinite re makes lib, which meets x.
      {COMPLEX(Sin), {x, 1}, {lib, lib}},
      {COMPLEX(Sin), {x, inf}, {lib, lib}},
      {COMPLEX(Sin), {1, x}, {x, x}},
      {COMPLEX(Sin), {0, x}, {0, x}},
      {COMPLEX(Sin), {-0.0, x}, {0, x}},
      {COMPLEX(Sin), {inf, x}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Sin), {x, y}, {either(y, lib), either(y, lib)}},
      {COMPLEX(Cos), {x, 1}, {lib, neg_lib}, "-(sinh im sin re)"},
      {COMPLEX(Cos), {x, -inf}, {lib, neg_lib}},
      {COMPLEX(Cos), {1, x}, {x, neg_x}},
      {COMPLEX(Cos), {0, x}, {x, 0}},
      {COMPLEX(Cos), {-inf, x}, {either(x, lib), either(neg_x, neg_lib)}},
      {COMPLEX(Cos), {x, y}, {either(y, lib), either(neg_y, neg_lib)}},
      {COMPLEX(SinCos), {x, 1}, {lib, lib, lib, neg_lib}},
      {COMPLEX(SinCos), {1, x}, {x, x, x, neg_x}},
      {COMPLEX(SinCos), {0, x}, {0, x, x, 0}},
      {COMPLEX(SinCos),
       {inf, x},
       {either(x, lib), either(x, lib), either(x, lib), either(neg_x, neg_lib)}},
      // Tan divides (tan re, tanh im) by (1, -tan re tanh im), in which x or lib meets itself with either sign.
      {COMPLEX(Tan), {x, 1}, {either(lib, neg_lib), neg_lib}},
      {COMPLEX(Tan), {x, inf}, {either(lib, neg_lib), neg_lib}},
      {COMPLEX(Tan), {1, x}, {either(x, neg_x), either(x, neg_x)}},
      {COMPLEX(Tan), {0, x}, {either(x, neg_x), either(x, neg_x)}},
      {COMPLEX(Tan), {inf, x}, {some_nan, some_nan}},
      {COMPLEX(Tan), {x, y}, {some_nan, some_nan}},
      // The hyperbolic functions: a NaN re passes through sinh, cosh and tanh; a NaN im gives lib, which meets
      // x where both are NaN or im is infinite.
      {COMPLEX(Sinh), {x, 1}, {x, x}},
      {COMPLEX(Sinh), {1, x}, {lib, lib}},
      {COMPLEX(Sinh), {0, x}, {lib, lib}},
      {COMPLEX(Sinh), {inf, x}, {lib, lib}},
      {COMPLEX(Sinh), {x, inf}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Sinh), {x, y}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Cosh), {x, 1}, {x, x}},
      {COMPLEX(Cosh), {0, x}, {lib, lib}},
      {COMPLEX(Cosh), {x, -inf}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Cosh), {x, y}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Tanh), {x, 1}, {x, x}},
      {COMPLEX(Tanh), {1, x}, {lib, lib}},
      {COMPLEX(Tanh), {0, x}, {lib, lib}},
      {COMPLEX(Tanh), {inf, x}, {lib, lib}},
      {COMPLEX(Tanh), {x, inf}, {either(x, lib), either(x, lib)}},
      {COMPLEX(Tanh), {x, y}, {either(x, lib), either(x, lib)}},
      // Power off the real axis: repeated squaring carries the NaN of the base into both parts for a whole
      // exponent; the zero exponent, a root and exp(b log a) give lib.
      {COMPLEX(Power), {x, 1, 2, 0}, {x, x}},
      {COMPLEX(Power), {1, x, 3, 0}, {x, x}},
      {COMPLEX(Power), {x, 1, -2, 0}, {x, x}, "and the reciprocal"},
      {COMPLEX(Power), {x, 1, 0, 0}, {lib, lib}},
      {COMPLEX(Power), {x, 1, 0.5, 0}, {lib, lib}},
      {COMPLEX(Power), {x, 1, 2.5, 0}, {either(x, lib), either(x, lib)}, "the square times the root"},
      {COMPLEX(Power), {x, 1, 0, 1}, {lib, lib}},
      {COMPLEX(Power), {1, x, inf, 0}, {lib, lib}},
      {COMPLEX(Power), {2, 1, x, 0}, {lib, lib}},
      {COMPLEX(Power), {2, 0, 1, x}, {lib, lib}},
      {COMPLEX(Power), {x, 1, y, 0}, {lib, lib}},
  };
  // A row that names no NaN argument runs once.
  const std::vector<std::pair<double, double>> both_ways = {{positive_nan, negative_nan}, {negative_nan, positive_nan}};
  const std::vector<std::pair<double, double>> once = {{positive_nan, negative_nan}};
  for (const RuleRow& row : rule) {
    for (const auto& [nanX, nanY] : NamesANaN(row) ? both_ways : once) {
      Row concrete{{}, {}, row.note};
      for (const Value& argument : row.arguments) concrete.arguments.push_back(argument.Resolve(nanX, nanY));
      for (const Term& result : row.results) concrete.results.push_back(result.Resolve(nanX, nanY));
      ExpectBoth(row.function, {concrete});
    }
  }
}

}  // namespace
}  // namespace ve::test

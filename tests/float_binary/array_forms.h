// One way to call the exports of every form and type combination.
#pragma once

#include <tuple>

#include "support/layouts.h"
#include "vecore/exported_types.h"
#include "vecore/float_binary.h"

namespace ve::test {

// The combinations that tests pick out by name.
using AllFloat = Export<float, float, float>;
using FloatDouble = Export<float, float, double>;
using DoubleFloat = Export<float, double, float>;
using AllDouble = Export<double, double, double>;

#define VE_TEST_EXPORT_TYPE(T, A, B, ...) Export<T, A, B>
#define VE_TEST_FAMILY_MEMBER(T, A, B, Name, Out, In) \
  Export<T, A, B>::Of<Storage::Out, Storage::In>(     \
      #Name "<" #T ", " #A ", " #B ">", [](auto... arguments) { return ve::Name<T, A, B>(arguments...); })

// An export in every type combination.
using Family = std::tuple<VE_FLOAT_TYPE_COMBINATIONS(VE_TEST_EXPORT_TYPE, VE_COMMA)>;

#define FAMILY(Name, Out, In) \
  Family(VE_FLOAT_TYPE_COMBINATIONS(VE_TEST_FAMILY_MEMBER, VE_COMMA, Name, Out, In))

#define THREE_ARRAYS(Name, Out, In) FAMILY(Name, Out, In)
#define REAL_FORM(Name) FAMILY(Name, Real, Real)
#define SPLIT_FORM(Name) FAMILY(Name, Split, Split)
// Complex operands, real output.
#define COMPLEX_OPERANDS_FORM(Name) FAMILY(Name, Real, Split)

}  // namespace ve::test

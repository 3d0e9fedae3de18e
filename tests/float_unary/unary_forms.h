// One way to call the one-operand exports of every form and type.
#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "support/layouts.h"
#include "support/rows.h"
#include "vecore/exported_types.h"
#include "vecore/float_unary.h"

namespace ve::test {

// An export for float and for double.
#define VE_TEST_UNARY_EXPORT_TYPE(T, ...) Export<T, T>
using UnaryFamily = std::tuple<VE_FLOAT_TYPES(VE_TEST_UNARY_EXPORT_TYPE, VE_COMMA)>;

#define VE_TEST_UNARY_MEMBER(T, Name, Out, In)                                       \
  Export<T, T>::Of<Storage::Out, Storage::In>(#Name "<" #T ">", [](auto... arguments) { \
    return Name<T>(arguments...);                                                     \
  })

#define UNARY_FAMILY(Name, Out, In) UnaryFamily(VE_FLOAT_TYPES(VE_TEST_UNARY_MEMBER, VE_COMMA, Name, Out, In))
#define UNARY_REAL_FORM(Name) UNARY_FAMILY(Name, Real, Real)
#define UNARY_SPLIT_FORM(Name) UNARY_FAMILY(Name, Split, Split)
#define INTERLEAVED_FORM(Name) UNARY_FAMILY(Name, Interleaved, Interleaved)
#define RC_FORM(Name) UNARY_FAMILY(Name, Interleaved, Real)
// The split form of Abs and the interleaved one: complex input, real output.
#define COMPLEX_TO_REAL_SPLIT_FORM(Name) UNARY_FAMILY(Name, Real, Split)
#define COMPLEX_TO_REAL_INTERLEAVED_FORM(Name) UNARY_FAMILY(Name, Real, Interleaved)

// The split form of an operation with a domain exit, called with a null outIm: the real form on inRe,
// whatever inIm holds.
#define VE_TEST_NULL_OUT_IM_MEMBER(T, Name)                                                              \
  Export<T, T>::Of<Storage::Real, Storage::Split>(                                                        \
      #Name "<" #T "> with a null outIm",                                                                 \
      [](T* outRe, T* inRe, T* inIm, unsigned int outStride, unsigned int inStride, unsigned int n) {     \
        return Name<T>(outRe, nullptr, inRe, inIm, outStride, inStride, n);                               \
      })
#define NULL_OUT_IM_SPLIT_FORM(Name) UnaryFamily(VE_FLOAT_TYPES(VE_TEST_NULL_OUT_IM_MEMBER, VE_COMMA, Name))

// Two outputs of the input's type, as sine and cosine.
#define VE_TEST_TWO_OUTPUT_EXPORT_TYPE(T, ...) ExportWithOutputs<2, T, T>
using TwoOutputFamily = std::tuple<VE_FLOAT_TYPES(VE_TEST_TWO_OUTPUT_EXPORT_TYPE, VE_COMMA)>;

#define VE_TEST_TWO_OUTPUT_MEMBER(T, Name, Out, In)                                                \
  ExportWithOutputs<2, T, T>::Of<Storage::Out, Storage::In>(#Name "<" #T ">", [](auto... arguments) { \
    return Name<T>(arguments...);                                                                   \
  })
#define TWO_OUTPUT_FAMILY(Name, Out, In) \
  TwoOutputFamily(VE_FLOAT_TYPES(VE_TEST_TWO_OUTPUT_MEMBER, VE_COMMA, Name, Out, In))

// As the imaginary part of a split input: pass a null inIm.
constexpr double none = 12345;

// Runs each row as five equal elements of contiguous arrays, which reaches a vector path and its remainder,
// and expects 0 as the result. A row gives x, or (re, im) for a complex input, and wants the outputs' parts
// in order: x, or (re, im) for a complex output. Every element must come out the same.
template <size_t Outputs, class T>
void ExpectForm(const ExportWithOutputs<Outputs, T, T>& form, const Rows& rows) {
  const RowFunction<T> run = [&form](const std::vector<double>& x) {
    constexpr unsigned int n = 5;
    const auto width = [](Storage storage) { return storage == Storage::Interleaved ? 2 : 1; };
    std::vector<T> inRe(width(form.in) * n), inIm(n);
    for (size_t i = 0; i < n; ++i) {
      inRe[width(form.in) * i] = static_cast<T>(x.at(0));
      if (form.in == Storage::Interleaved) inRe[2 * i + 1] = static_cast<T>(x.at(1));
      if (form.in == Storage::Split) inIm[i] = static_cast<T>(x.at(1));
    }
    const bool realInput = form.in == Storage::Split && x.at(1) == none;
    std::array<std::vector<T>, Outputs> outRe, outIm;
    std::array<ArrayArgument<T>, Outputs> outputs;
    for (size_t k = 0; k < Outputs; ++k) {
      outRe[k].assign(width(form.out) * n, T{77});
      outIm[k].assign(n, T{77});
      outputs[k] = {outRe[k].data(), outIm[k].data(), 1};
    }
    EXPECT_EQ(form.call({outputs, {ArrayArgument<T>{inRe.data(), realInput ? nullptr : inIm.data(), 1}}, n}),
              0u);
    std::vector<T> results;
    for (size_t k = 0; k < Outputs; ++k) {
      const auto partsOf = [&](size_t i) {
        if (form.out == Storage::Interleaved) return std::vector{outRe[k][2 * i], outRe[k][2 * i + 1]};
        if (form.out == Storage::Split) return std::vector{outRe[k][i], outIm[k][i]};
        return std::vector{outRe[k][i]};
      };
      for (size_t i = 1; i < n; ++i) {
        for (size_t part = 0; part < partsOf(0).size(); ++part)
          EXPECT_TRUE(Matches(partsOf(i)[part], partsOf(0)[part])) << "element " << i;
      }
      for (T part : partsOf(0)) results.push_back(part);
    }
    return results;
  };
  ExpectRows(form.name, run, rows);
}

// Both types of a family.
template <class Family>
void ExpectFamily(const Family& family, const Rows& rows) {
  std::apply([&](const auto&... forms) { (ExpectForm(forms, rows), ...); }, family);
}

}  // namespace ve::test

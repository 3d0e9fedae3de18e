// One-operand exports called on a single element, as kernels for the row tables (support/rows.h).
#pragma once

#include <gtest/gtest.h>

#include <type_traits>

#include "support/rows.h"

namespace ve::test {

// Where an element that stops a real form leaves its output.
constexpr double untouched = 7;

// The real form on x: its result (untouched where it stopped) and the count it returned.
template <class T, class Form>
void RealFormOn(Form form, T x, T* out, T* left) {
  *out = untouched;
  if constexpr (std::is_void_v<decltype(form(out, &x, 1u, 1u, 1u))>) {
    form(out, &x, 1, 1, 1);
    *left = 0;
  } else {
    *left = static_cast<T>(form(out, &x, 1, 1, 1));
  }
}

// The split form with a null outIm and a null inIm on x, as the real form.
template <class T, class Form>
void NullOutImSplitFormOn(Form form, T x, T* out, T* left) {
  *out = untouched;
  *left = static_cast<T>(form(out, nullptr, &x, nullptr, 1, 1, 1));
}

// The split form on (re, im), and with a null inIm on x: both must return 0.
template <class T, class Form>
void SplitFormOn(Form form, T re, T im, T* outRe, T* outIm) {
  EXPECT_EQ(form(outRe, outIm, &re, &im, 1u, 1u, 1u), 0u);
}

template <class T, class Form>
void NullInImSplitFormOn(Form form, T x, T* outRe, T* outIm) {
  EXPECT_EQ(form(outRe, outIm, &x, nullptr, 1u, 1u, 1u), 0u);
}

// Name<T> as one callable: its real and split overloads share the name.
#define VE_TEST_FORMS_OF(Name, T) [](auto... arguments) { return Name<T>(arguments...); }

#define VE_TEST_ON_ONE_ELEMENT(Caller, Name)                                          \
  ve::test::KernelPair(                                                               \
      #Name,                                                                          \
      [](float a, float* r0, float* r1) {                                             \
        ve::test::Caller<float>(VE_TEST_FORMS_OF(Name, float), a, r0, r1);            \
      },                                                                              \
      [](double a, double* r0, double* r1) {                                          \
        ve::test::Caller<double>(VE_TEST_FORMS_OF(Name, double), a, r0, r1);          \
      })

// Each takes a row's arguments and gives (result, count left), or (re, im).
#define REAL_FORM_ON_ONE(Name) VE_TEST_ON_ONE_ELEMENT(RealFormOn, Name)
#define NULL_OUT_IM_SPLIT_FORM_ON_ONE(Name) VE_TEST_ON_ONE_ELEMENT(NullOutImSplitFormOn, Name)
#define NULL_IN_IM_SPLIT_FORM_ON_ONE(Name) VE_TEST_ON_ONE_ELEMENT(NullInImSplitFormOn, Name)
#define SPLIT_FORM_ON_ONE(Name)                                                                \
  ve::test::KernelPair(                                                                        \
      #Name,                                                                                   \
      [](float re, float im, float* r0, float* r1) {                                           \
        ve::test::SplitFormOn<float>(VE_TEST_FORMS_OF(Name, float), re, im, r0, r1);           \
      },                                                                                       \
      [](double re, double im, double* r0, double* r1) {                                       \
        ve::test::SplitFormOn<double>(VE_TEST_FORMS_OF(Name, double), re, im, r0, r1);         \
      })
template <class T, class Result>
T OfRealForm(Result (*form)(T*, T*, unsigned int, unsigned int, unsigned int), T x) {
  T out = 0;
  form(&out, &x, 1, 1, 1);
  return out;
}

template <class T>
void OfSplitForm(unsigned int (*form)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int), T re, T im,
                 T* outRe, T* outIm) {
  form(outRe, outIm, &re, &im, 1, 1, 1);
}

// With a null inIm: real input, complex output.
template <class T>
void OfSplitFormOnReal(unsigned int (*form)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int), T x,
                       T* outRe, T* outIm) {
  form(outRe, outIm, &x, nullptr, 1, 1, 1);
}

template <class T>
void OfInterleavedForm(void (*form)(T*, T*, unsigned int, unsigned int, unsigned int), T re, T im, T* outRe,
                       T* outIm) {
  T in[2] = {re, im}, out[2] = {};
  form(out, in, 1, 1, 1);
  *outRe = out[0];
  *outIm = out[1];
}

template <class T>
void OfRCForm(void (*form)(T*, T*, unsigned int, unsigned int, unsigned int), T x, T* outRe, T* outIm) {
  T out[2] = {};
  form(out, &x, 1, 1, 1);
  *outRe = out[0];
  *outIm = out[1];
}

template <class Kernel>
KernelPair ForBothTypes(const char* name, Kernel kernel) {
  return KernelPair(name, kernel, kernel);
}

// The float and double instances of one form of an export, named as the rows print them.
#define REAL_FORM_OF(Name) \
  ForBothTypes(#Name, [](auto x) { return OfRealForm(Name<decltype(x)>, x); })
#define SPLIT_FORM_OF(Name)                                                         \
  ForBothTypes(#Name " split", [](auto re, auto im, auto* outRe, auto* outIm) {     \
    OfSplitForm(Name<decltype(re)>, re, static_cast<decltype(re)>(im), outRe, outIm); \
  })
#define SPLIT_FORM_ON_REAL_OF(Name)                                                           \
  ForBothTypes(#Name " split with a null inIm",                                                \
               [](auto x, auto* outRe, auto* outIm) { OfSplitFormOnReal(Name<decltype(x)>, x, outRe, outIm); })
#define INTERLEAVED_FORM_OF(Name)                                                        \
  ForBothTypes(#Name, [](auto re, auto im, auto* outRe, auto* outIm) {                   \
    OfInterleavedForm(Name<decltype(re)>, re, static_cast<decltype(re)>(im), outRe, outIm); \
  })
#define RC_FORM_OF(Name) \
  ForBothTypes(#Name, [](auto x, auto* outRe, auto* outIm) { OfRCForm(Name<decltype(x)>, x, outRe, outIm); })

}  // namespace ve::test

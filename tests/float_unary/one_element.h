// One element through an array export, as a kernel that the row tables call: the real form returns the
// value, the complex forms write two parts. The arrays have one element and stride 1.
#pragma once

#include "support/rows.h"

namespace ve::test {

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

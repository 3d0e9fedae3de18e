// One way to call the exports of every form and type combination.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "vecore/float_binary.h"

namespace ve::test {

enum class Storage { Real, Split, Interleaved };

template <class T, class A, class B>
struct ArrayCall {
  T *outRe, *outIm;
  A *aRe, *aIm;
  B *bRe, *bIm;
  unsigned int outStride, aStride, bStride, n;
};

// A real or interleaved array is passed as the Re pointer alone. Forms without a result give 0.
template <class T, class A, class B>
struct Export {
  using Call = ArrayCall<T, A, B>;
  using U = unsigned int;

  Export(const char* exportName, Storage outStorage, Storage inStorage, void (*f)(T*, A*, B*, U, U, U, U))
      : name(exportName), out(outStorage), in(inStorage), call([f](const Call& c) {
          f(c.outRe, c.aRe, c.bRe, c.outStride, c.aStride, c.bStride, c.n);
          return 0u;
        }) {}

  Export(const char* exportName, U (*f)(T*, T*, A*, A*, B*, B*, U, U, U, U))
      : name(exportName), out(Storage::Split), in(Storage::Split), call([f](const Call& c) {
          return f(c.outRe, c.outIm, c.aRe, c.aIm, c.bRe, c.bIm, c.outStride, c.aStride, c.bStride, c.n);
        }) {}

  Export(const char* exportName, void (*f)(T*, A*, A*, B*, B*, U, U, U, U))
      : name(exportName), out(Storage::Real), in(Storage::Split), call([f](const Call& c) {
          f(c.outRe, c.aRe, c.aIm, c.bRe, c.bIm, c.outStride, c.aStride, c.bStride, c.n);
          return 0u;
        }) {}

  std::string name;
  Storage out, in;
  std::function<unsigned int(const Call&)> call;
};

// An export in its four type combinations.
using Family = std::tuple<Export<float, float, float>, Export<float, float, double>,
                          Export<float, double, float>, Export<double, double, double>>;

enum Combination { AllFloat, FloatDouble, DoubleFloat, AllDouble };

#define FAMILY(Name, ...)                                                              \
  Family({#Name "<float, float, float>", __VA_ARGS__ ve::Name<float, float, float>},   \
         {#Name "<float, float, double>", __VA_ARGS__ ve::Name<float, float, double>}, \
         {#Name "<float, double, float>", __VA_ARGS__ ve::Name<float, double, float>}, \
         {#Name "<double, double, double>", __VA_ARGS__ ve::Name<double, double, double>})

#define THREE_ARRAYS(Name, Out, In) FAMILY(Name, Storage::Out, Storage::In, )
#define REAL_FORM(Name) THREE_ARRAYS(Name, Real, Real)
#define SPLIT_FORM(Name) FAMILY(Name, )

}  // namespace ve::test

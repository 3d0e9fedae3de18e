// Where the real form of a domain-exit operation stops, and that its split form with a null outIm stops there
// too.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/layouts.h"
#include "support/rows.h"

namespace ve::test {

// The real form of a domain-exit operation and its split form.
template <class T>
struct DomainExitForms {
  const char* name;
  unsigned int (*real)(T*, T*, unsigned int, unsigned int, unsigned int);
  unsigned int (*split)(T*, T*, T*, T*, unsigned int, unsigned int, unsigned int);
};

// Each x between two NaNs, which never stop a loop: the real form, and the split form with a null outIm,
// which must not read inIm, either stop at x with elements 1 and 2 unwritten or write all three.
template <class T>
void ExpectDomainEdges(const DomainExitForms<T>& forms, const std::vector<T>& stopping,
                       const std::vector<T>& passing) {
  const T nan = std::numeric_limits<T>::quiet_NaN();
  const T sentinel = 12345;
  for (const bool stops : {true, false}) {
    for (const T x : stops ? stopping : passing) {
      for (const bool split : {false, true}) {
        std::vector<T> in = {nan, x, nan}, out(3, sentinel);
        const unsigned int left =
            split ? forms.split(out.data(), nullptr, in.data(), static_cast<T*>(UnreadableMemory()), 1, 1, 3)
                  : forms.real(out.data(), in.data(), 1, 1, 3);
        const std::string call =
            std::string(forms.name) + (split ? " split with a null outIm" : "") + " of " + Describe(x);
        EXPECT_EQ(left, stops ? 2u : 0u) << call;
        EXPECT_TRUE(std::isnan(out[0])) << call;
        EXPECT_EQ(out[1] == sentinel, stops) << call << " wrote " << Describe(out[1]);
        EXPECT_EQ(out[2] == sentinel, stops) << call;
      }
    }
  }
}


}  // namespace ve::test

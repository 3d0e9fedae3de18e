// One case of an integer export of three arrays on every path of the SSE2 skeleton and of the element loops,
// each slot of the output checked. The operands may be of another type than the output (a double).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/packed.h"
#include "support/int_rows.h"
#include "support/placed_array.h"

namespace ve::test {

// One call's operands a and b in every element, through the short loop, the blocks of each layout with and
// without a peel, broadcast operands, gathers, a strided output and an output stride of 0. Slots between
// strided results must keep their filler.
template <class T, class Form, class A, class B>
void ExpectOneCaseOnEveryPath(const std::string& name, Form form, A a, B b, T want, const char* note) {
  constexpr unsigned int L = Packed<T>::Lanes;
  struct Case {
    unsigned int os, as, bs, n;
    size_t shift;  // elements, of every array
  };
  const std::vector<Case> cases = {{1, 1, 1, 1, 0},         {1, 1, 1, L - 1, 0},     {1, 1, 1, 2 * L + 3, 0},
                                   {1, 1, 1, 2 * L + 3, 1}, {1, 1, 0, 3 * L + 5, 1}, {1, 0, 1, 3 * L + 5, 1},
                                   {1, 0, 0, 3 * L + 5, 1}, {1, 3, 2, 2 * L + 3, 0}, {3, 1, 1, 2 * L + 3, 0},
                                   {2, 0, 3, 2 * L + 3, 0}, {0, 1, 1, 2 * L + 3, 1}};
  const T filler = static_cast<T>(~want);
  for (const Case& c : cases) {
    PlacedArray<A> x(c.n, c.as, c.shift * sizeof(A));
    PlacedArray<B> y(c.n, c.bs, c.shift * sizeof(B));
    PlacedArray<T> out(c.n, c.os, c.shift * sizeof(T));
    for (size_t i = 0; i < x.slots(); ++i) x.Set(i, a);
    for (size_t i = 0; i < y.slots(); ++i) y.Set(i, b);
    for (size_t i = 0; i < out.slots(); ++i) out.Set(i, filler);
    form(out.data(), x.data(), y.data(), c.os, c.as, c.bs, c.n);
    const size_t written = c.os == 0 ? 1 : c.n;
    for (size_t i = 0; i < out.slots(); ++i) {
      const bool result = c.os == 0 ? i == 0 : i % c.os == 0 && i / c.os < written;
      const T got = out.Get(i);
      const T wanted = result ? want : filler;
      EXPECT_EQ(got, wanted)
          << name << "(" << DescribeValue(a) << ", " << DescribeValue(b) << "), strides " << c.os << " " << c.as
          << " " << c.bs << ", n " << c.n << ", " << c.shift << " elements off: slot " << i << " is "
          << DescribeValue(got) << ", want " << DescribeValue(wanted) << (result ? "" : " (not a result)") << " " << note;
    }
  }
}

}  // namespace ve::test

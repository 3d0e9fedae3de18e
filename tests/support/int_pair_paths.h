// Many pairs of operands, one per element, through the paths that long arrays take in a same-type integer
// export of three arrays: aligned blocks, one element at a time, and a strided output. Each result is
// checked against the one wanted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/int_rows.h"
#include "support/placed_array.h"
#include "support/skeleton_paths.h"

namespace ve::test {

template <class T, class Form>
void ExpectPairsOnEveryPath(const std::string& name, Form form, const std::vector<T>& a, const std::vector<T>& b,
                            const std::vector<T>& want) {
  const auto n = static_cast<unsigned int>(a.size());
  for (const Path& path : {Path{"blocks", 1, 0}, Path{"one at a time", 1, 1}, Path{"strided output", 2, 0}}) {
    PlacedArray<T> x(n, 1, 0), y(n, 1, 0), out(n, path.outStride, path.outShift * sizeof(T));
    for (size_t i = 0; i < n; ++i) {
      x.Set(i, a[i]);
      y.Set(i, b[i]);
    }
    form(out.data(), x.data(), y.data(), path.outStride, 1, 1, n);
    FirstMismatches mismatches(name + "<" + IntegerTypeNames::GetName<T>(0) + ">, " + path.name);
    for (size_t i = 0; i < n; ++i) mismatches.Expect(out.Get(i * path.outStride), want[i], a[i], b[i]);
  }
}

}  // namespace ve::test

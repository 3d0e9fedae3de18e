// A benchmark that times the library beside a baseline doing the same work.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

// Each function makes one pass over `elements` elements. Reports ns per element for both, and the library's
// time as a ratio of the baseline's. The two take turns, so that both see the same machine.
void Compare(benchmark::State& state, size_t elements, const std::function<void()>& library,
             const std::function<void()>& baseline);

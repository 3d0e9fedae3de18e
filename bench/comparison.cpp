/*
 * Each benchmark iteration runs one timed turn of the library and one of the baseline, sums their
 * times per element, and publishes the results as counters.
 */
#include "comparison.h"

#include <algorithm>
#include <chrono>

void Compare(benchmark::State& state, size_t elements, const std::function<void()>& library,
             const std::function<void()>& baseline) {
  // Enough passes per turn for the clock's own cost not to count.
  const size_t passes = std::max<size_t>(1, (size_t{1} << 16) / elements);
  const auto nanosecondsPerElement = [&](const std::function<void()>& pass) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < passes; ++i) {
      pass();
      // Makes the compiler assume memory is read here, so a pass's stores are not dropped.
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(passes * elements);
  };

  double libraryTime = 0;
  double baselineTime = 0;
  for (auto _ : state) {
    libraryTime += nanosecondsPerElement(library);
    baselineTime += nanosecondsPerElement(baseline);
  }
  state.counters["ns_vecore"] = {libraryTime, benchmark::Counter::kAvgIterations};
  state.counters["ns_baseline"] = {baselineTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = libraryTime / baselineTime;
}

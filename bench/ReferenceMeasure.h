#pragma once

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// Runs a text-producing call under the benchmark's loop, then a reference call as many times,
// and reports the reference's time, the ratio between the two and the allocations per call.
namespace Bench {

template <class Fn>
double NanosPerCall(std::int64_t iterations, Fn fn) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < iterations; ++i) fn(static_cast<std::size_t>(i));
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(iterations);
}

template <class Measured, class Reference>
void MeasureTextAgainstReference(benchmark::State& state, Measured measured, Reference reference) {
    const AllocationScope allocationScope;
    std::size_t i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text = measured(i++);
        benchmark::DoNotOptimize(text);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    const double allocations = static_cast<double>(allocationScope.Made()) / iterations;

    const double referenceNanos = NanosPerCall(state.iterations(), reference);
    state.counters["reference_ns"] = referenceNanos;
    state.counters["ratio"] = spent.count() / iterations / referenceNanos;
    state.counters["allocs_per_iter"] = allocations;
}

}  // namespace Bench

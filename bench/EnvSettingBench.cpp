/*
 * Measures two costs of a stadium's environment setting: switching to another step, and advancing
 * the fades frame by frame. Both benchmarks build their own stadium, walk through its steps in a
 * circle and count heap allocations. The console is off while they run and is turned back on at
 * the end.
 */
#include "bench/AllocationCounter.h"
#include "bench/EnvStadium.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

namespace {

using Stadium = Bench::EnvStadium;

void BM_EnvSettingApply(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Stadium stadium;
    int step = 0;
    Bench::AllocationScope allocs;
    for (auto _ : state) {
        // Incremented before use, so the first pass applies step 1 and step 0 comes round after
        // the last one.
        step = (step + 1) % stadium.setting.stepCount();
        benchmark::DoNotOptimize(stadium.setting.Apply(step, -1.0f, true));
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocs.Made()) / static_cast<double>(state.iterations()));
    state.counters["setters"] = static_cast<double>(stadium.setting.setters->size());
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_EnvSettingApply);

// The setters' share of one match frame: every transition running.
void BM_EnvSettingChanging(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Stadium stadium;
    int step = 0;
    int frame = 0;
    Bench::AllocationScope allocs;
    for (auto _ : state) {
        // 150 frames of 1/60 s are 2.5 s, so the 3-second fade is still running when the next
        // begins. Frame 0 also enters here, which starts the first fade.
        if (frame++ % 150 == 0) {  // a new half-inning before each 3-second fade ends
            state.PauseTiming();
            step = (step + 1) % stadium.setting.stepCount();
            stadium.setting.Apply(step, 3.0f, true);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(stadium.setting.Update(1.0f / 60.0f));
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocs.Made()) / static_cast<double>(state.iterations()));
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_EnvSettingChanging);

}  // namespace

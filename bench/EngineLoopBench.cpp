/*
 * Measures frames per second and heap allocations per frame of the engine loop while it drives 0,
 * 1000 or 1001 behaviours that do nothing but count.
 */
#include "bench/AllocationCounter.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public Engine::MonoBehaviour {
public:
    void Update() override { ++ticks; }
    long long ticks = 0;
};

// An empty scene with a number of trivial behaviours, frame after frame.
void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::Application::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    Engine::Application::RunFrames(3);  // Starts done, lists compacted
    // Opened after the warm-up frames, so creating the objects and starting them is not charged to
    // the frames.
    const Bench::AllocationScope allocations;
    for (auto _ : state) Engine::Application::RunFrame();
    // Read before the counters are filled, because adding entries to that map allocates too.
    const auto made = allocations.Made();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(0)->Arg(1000)->Arg(1001);

}  // namespace

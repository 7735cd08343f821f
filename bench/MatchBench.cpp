#include "engine/log/Debug.h"
#include "match/run/MatchRunner.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One full watched nine-inning match of the sample clubs with a fixed seed, from the match data
// to GameExit. Reports the fixed steps per wall second and how much faster than real time the
// match plays (game seconds per wall second; the target is 3000 or more on one core).
void BM_WatchedMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    if (!Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data")) {
        state.SkipWithError("no sample content");
        return;
    }
    Match::MatchOptions options;
    options.seed = 1;
    options.innings = 9;
    double game = 0.0;
    double wall = 0.0;
    long long steps = 0;
    for (auto _ : state) {
        Match::MatchRunner runner(options);
        const Match::MatchRecord record = runner.Play();
        if (!record.ended) {
            state.SkipWithError(record.stalled ? ("the match " + record.stallReport).c_str() : "the match did not start");
            break;
        }
        game += record.gameSeconds;
        wall += record.wallSeconds;
        steps += record.fixedSteps;
    }
    if (wall > 0.0) {
        state.counters["game_to_wall"] = game / wall;
        state.counters["fixed_steps_per_s"] = static_cast<double>(steps) / wall;
        state.counters["wall_s_per_match"] = wall / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_WatchedMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

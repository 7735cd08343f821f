#include "bench/AllocationCounter.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "match/run/MatchShow.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// Plays the seeded nine-inning match once per iteration, with the parts given, and reports the
// fixed steps per wall second, how much faster than real time the match plays (game seconds
// per wall second) and the heap allocations of a match, from the match data to GameExit.
void PlayMatches(benchmark::State& state, const std::function<Match::MatchParts()>& parts,
                 const std::function<void(Match::MatchRunner&)>& prepare = {}) {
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
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Match::MatchRunner runner(options, parts());
        if (prepare) prepare(runner);
        const Bench::AllocationScope scope;
        const Match::MatchRecord record = runner.Play();
        allocations += scope.Made();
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
        state.counters["allocs_per_match"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    }
}

// The mechanism and the flow alone: the same match with the presentation parts left out (no
// module screens, cut-scenes, sound or commentary; the moments take the flow's own lengths).
void BM_MechanismMatch(benchmark::State& state) {
    PlayMatches(state, [] {
        Match::MatchParts parts;
        parts.moduleUI = [] { return std::unique_ptr<Match::IGameModuleUI>(); };
        parts.direction = [](Match::GameManager&) { return std::unique_ptr<Match::IGameDirection>(); };
        parts.sound = [] { return std::unique_ptr<Match::IGameSound>(); };
        return parts;
    });
}
BENCHMARK(BM_MechanismMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

// One full watched match of the sample clubs with a fixed seed, from the match data to GameExit,
// as `vesk match` plays it: nobody watches the presentation (the target is 9000 or more game
// seconds per wall second on one core).
void BM_WatchedMatch(benchmark::State& state) {
    PlayMatches(state, [] { return Match::MatchParts{}; });
}
BENCHMARK(BM_WatchedMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same match with its presentation watched, as `vesk match --show --dump-ui` runs it: every
// cut-scene, shot, commentary line, sound cue and screen text is formatted, and the screens'
// tree is written at the end of every half-inning.
void BM_ShownMatch(benchmark::State& state) {
    std::size_t bytes = 0;
    Match::MatchShow show([&bytes](const std::string& line) { bytes += line.size() + 1; });
    PlayMatches(
        state,
        [&show] {
            Match::MatchParts parts;
            parts.watcher = &show;
            return parts;
        },
        [&bytes](Match::MatchRunner& runner) {
            runner.halfInningEnded = [&bytes](int, bool) { bytes += Match::MatchRunner::DumpScreens().size(); };
        });
    state.counters["shown_bytes_per_match"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShownMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

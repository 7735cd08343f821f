#include "bench/AllocationCounter.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "tests/match/sim/SampleSimulation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Whole simulated matches of the sample sides from the first pitch to the game end, with the
// sample tables loaded as the client loads them and the user's side recorded. With
// VESK_SIM_SEED_TABLE naming a file, the results of seeds 1 to 50 are written there first
// (score, hits, left on base, outs of each half): a change that keeps the play must keep it.
void BM_SimulatedGames(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    if (!Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data")) {
        state.SkipWithError("no sample content");
        return;
    }
    const SimTest::SampleSides sides;
    if (const char* path = std::getenv("VESK_SIM_SEED_TABLE")) std::ofstream(path) << SimTest::SeedTable(sides, 1, 50);
    Engine::Random::InitState(4242);
    std::int64_t games = 0;
    std::int64_t turns = 0;
    std::int64_t runs = 0;
    std::int64_t hits = 0;
    std::int64_t leftOnBase = 0;
    const std::uint64_t allocsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        const SimTest::SimulatedGame game = SimTest::PlaySimulatedGame(sides);
        if (!game.ended) {
            state.SkipWithError("the match did not end");
            break;
        }
        turns += game.turns;
        runs += game.away.runs + game.home.runs;
        hits += game.away.hits + game.home.hits;
        leftOnBase += game.away.leftOnBase + game.home.leftOnBase;
        ++games;
    }
    const double perGame = games ? 1.0 / static_cast<double>(games) : 0.0;
    state.counters["allocs_per_game"] = static_cast<double>(Bench::AllocationCount() - allocsBefore) * perGame;
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["turns_per_game"] = static_cast<double>(turns) * perGame;
    // Per side and game, for a look at whether the play is baseball.
    state.counters["runs"] = static_cast<double>(runs) * perGame / 2.0;
    state.counters["hits"] = static_cast<double>(hits) * perGame / 2.0;
    state.counters["left_on_base"] = static_cast<double>(leftOnBase) * perGame / 2.0;
}

}  // namespace

BENCHMARK(BM_SimulatedGames)->Unit(benchmark::kMillisecond);

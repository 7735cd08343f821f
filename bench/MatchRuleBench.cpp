/*
 * Times table look-ups by rule member against the same reads from a plain vector. RunHits does the
 * work: it reloads the tables from generated text, draws seeded member numbers, times the plain
 * reads, counts allocations and then runs the timed loop. The three benchmarks differ in the
 * member count and the look-up they hand to it. The tables and the asset loader are process-wide,
 * so LoadTables resets them first and RunHits destroys the loader at the end.
 */
#include "bench/AllocationCounter.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/GameLevel.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Seeded member numbers inside [0, count), an odd number of them so no loop lands on a round size.
std::vector<int> Members(int count) {
    // The fixed seed gives repeated runs the same members, so their timings can be compared.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> member(0, count - 1);
    // The count must be at least 1: with 0 the distribution above would have the invalid range 0
    // to -1.
    std::vector<int> members(1021);
    for (int& m : members) m = member(random);
    return members;
}

// Cell c of row n holds n * 0.25 + c, so row 2 with three cells reads 0.500000,1.500000,2.500000.
std::string Lines(int lines, int cells) {
    std::string text;
    for (int n = 0; n < lines; ++n) {
        for (int c = 0; c < cells; ++c) {
            if (c) text += ',';
            text += std::to_string(n * 0.25 + c);
        }
        text += "\n";
    }
    return text;
}

void Provide(const std::string& file, const std::string& text) {
    AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
}

// The old loader goes before the new texts are added, and the texts are in place before the tables
// initialize.
void LoadTables() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    Provide("DefaultBatter", Lines(DefaultBatterTBL::Count, 1));
    Provide("GlobalConst", Lines(GlobalConstTBL::Count, 5));
    Provide("GameConfig", Lines(GameConfigTBL::Count, 3));
    DefaultBatterTBL::Inst().Destroy();
    DefaultBatterTBL::Inst().Initialize();
    GlobalConstTBL::Inst().Initialize();
    GameConfigTBL::Inst().Initialize();
    GlobalConstTBL::SetLevel(Match::GameLevel::Hard);
    GameConfigTBL::SetLevel(Match::GameLevel::Hard);
}

// The reference: the same reads from a plain vector of floats.
double PlainReadSeconds(const std::vector<int>& members, int count) {
    std::vector<float> values(static_cast<size_t>(count), 1.5f);
    // One pass is too short to time well, so the result is the mean of 2000.
    constexpr int passes = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < passes; ++p) {
        float sum = 0.0f;
        for (int m : members) sum += values[static_cast<size_t>(m)];
        benchmark::DoNotOptimize(sum);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / passes;
}

template <class Lookup>
void RunHits(benchmark::State& state, int count, Lookup lookup) {
    LoadTables();
    const std::vector<int> members = Members(count);
    const double plainSeconds = PlainReadSeconds(members, count);

    // The same summing loop as in PlainReadSeconds over the same members, so the ratio reflects
    // the look-up and not the loop around it.
    const auto pass = [&] {
        float sum = 0.0f;
        for (int m : members) sum += lookup(m);
        benchmark::DoNotOptimize(sum);
    };
    // Counted apart from the timed loop, whose own bookkeeping may allocate.
    constexpr int countedPasses = 100;
    const Bench::AllocationScope allocations;
    for (int p = 0; p < countedPasses; ++p) pass();
    // A mean over the passes: 50 allocations in 100 passes report as 0.5.
    const double allocationsPerPass = static_cast<double>(allocations.Made()) / countedPasses;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) pass();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(members.size()));
    state.counters["allocs_per_iter"] = allocationsPerPass;
    // Both figures are seconds per pass: 3 microseconds against 1.5 gives 2.
    state.counters["x_plain_read"] = plainSeconds > 0 ? seconds / plainSeconds : 0.0;
    AssetLoader::Destroy();
}

void BM_RuleVectorHit(benchmark::State& state) {
    RunHits(state, DefaultBatterTBL::Count,
            [](int m) { return DefaultBatterTBL::GetData(static_cast<DefaultBatterData>(m)); });
}
BENCHMARK(BM_RuleVectorHit);

void BM_GlobalConstLevelHit(benchmark::State& state) {
    RunHits(state, GlobalConstTBL::Count,
            [](int m) { return GlobalConstTBL::GetValue(static_cast<GlobalConstType>(m)); });
}
BENCHMARK(BM_GlobalConstLevelHit);

void BM_GameConfigLevelHit(benchmark::State& state) {
    RunHits(state, GameConfigTBL::Count, [](int m) { return GameConfigTBL::GetData(static_cast<GameConfigType>(m)); });
}
BENCHMARK(BM_GameConfigLevelHit);

}  // namespace

// The automatic lineup over a 200-card collection, as the roster screen's command runs it. The
// reference sorts the same cards once by the batter order key, the single largest step inside
// the optimizer, so the ratio shows how many such sorts one proposal costs.

#include "bench/AllocationCounter.h"
#include "bench/ReferenceMeasure.h"
#include "bench/SampleCardTables.h"
#include "club/card/PlayerBase.h"
#include "club/roster/LineupOptimizer.h"
#include "club/roster/LineupSlotUtility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t CardCount = 200;

// The sample cards in turn until 200, so most real players come with two or three cards, each
// copy with fitness of its own for a few extra positions; shuffled as a collection would be.
std::vector<std::shared_ptr<PlayerBase>> MakeCards() {
    Bench::LoadSampleCardTables();
    std::vector<int> tids;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) tids.push_back(tid);
    std::vector<std::shared_ptr<PlayerBase>> cards;
    std::mt19937 rng(2026);
    for (std::size_t i = 0; cards.size() < CardCount && !tids.empty(); ++i) {
        auto card = std::make_shared<PlayerBase>(tids[i % tids.size()]);
        for (int extra = 0; extra < 2; ++extra) {
            card->positionStat[static_cast<std::size_t>(2 + rng() % 11)] = static_cast<int>(1 + rng() % 90);
        }
        cards.push_back(std::move(card));
    }
    std::shuffle(cards.begin(), cards.end(), rng);
    return cards;
}

std::vector<Roster::PlayerLineupInfo> OpenSlots() {
    std::vector<Roster::PlayerLineupInfo> slots;
    for (int i = 0; i < Roster::slotCount; ++i) {
        Roster::PlayerLineupInfo slot(i);
        slot.position = Manage::LineupSlotUtility::GetPlayerPosition(i);
        slot.isOpen = i != 13 && i != 24;  // one locked slot in each half
        slots.push_back(slot);
    }
    return slots;
}

void BM_AllOptimize200Cards(benchmark::State& state) {
    const auto cards = MakeCards();
    const auto slots = OpenSlots();
    const auto first = LineupOptimizer::AllOptimize(cards, slots);
    if (!first) {
        state.SkipWithError("the sample cards give no lineup");
        return;
    }
    int filled = 0;
    for (const LineupOptimizerData& data : *first) filled += data.isValid() ? 1 : 0;
    state.counters["filled_slots"] = filled;
    const Bench::AllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto proposal = LineupOptimizer::AllOptimize(cards, slots);
        benchmark::DoNotOptimize(proposal);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(allocations.Made()) / iterations;
    const double reference = Bench::NanosPerCall(state.iterations(), [&](std::size_t) {
        auto sorted = cards;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& l, const auto& r) {
            return LineupOptimizer::CompareForBatterPosition(l, r) < 0;
        });
        benchmark::DoNotOptimize(sorted.front());
    });
    state.counters["one_sort_ns"] = reference;
    state.counters["ratio"] = spent.count() / iterations / reference;
}
BENCHMARK(BM_AllOptimize200Cards);

}  // namespace

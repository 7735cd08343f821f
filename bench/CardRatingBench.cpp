// Sorting a 200-card list by overall and by rating, as the card lists do on every refresh.
// The reference sorts the same list with the overall recomputed at every comparison, so the
// ratio shows what the per-card cache saves.

#include "bench/AllocationCounter.h"
#include "bench/ReferenceMeasure.h"
#include "bench/SampleCardTables.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStatus.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t CardCount = 200;

// Every sample card in turn until the list is full, each with some skill levels and tendency.
std::vector<std::shared_ptr<PlayerBase>> MakeCards() {
    Bench::LoadSampleCardTables();
    std::vector<int> tids;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) tids.push_back(tid);
    std::vector<std::shared_ptr<PlayerBase>> cards;
    std::mt19937 rng(2026);
    for (std::size_t i = 0; cards.size() < CardCount && !tids.empty(); ++i) {
        auto card = std::make_shared<PlayerBase>(tids[i % tids.size()]);
        card->SetExp(static_cast<int>(rng() % 3000));
        if (auto* skills = card->playerSkill()) skills->AddSkill(0, 1);
        card->SetTendencyNodeBase(static_cast<int>(1 + rng() % 5), 5);
        cards.push_back(std::move(card));
    }
    return cards;
}

template <class Less>
void SortShuffled(std::vector<std::shared_ptr<PlayerBase>>& cards, std::mt19937& rng, Less less) {
    std::shuffle(cards.begin(), cards.end(), rng);
    std::sort(cards.begin(), cards.end(), less);
}

bool ByOverall(const std::shared_ptr<PlayerBase>& a, const std::shared_ptr<PlayerBase>& b) {
    return a->overall() > b->overall();
}

// The overall as a card without a cache would answer it.
int UncachedOverall(const PlayerBase& card) {
    const PlayerBase::Status& status = *card.playerStatus();
    status.RefreshStatus(status.overallFlag());
    return card.isPitcher() ? status.GetPitcherOverall(status.overallFlag()) : status.GetBatterOverall(status.overallFlag());
}

void BM_SortCardsByOverall(benchmark::State& state) {
    auto cards = MakeCards();
    std::mt19937 rng(7);
    const Bench::AllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SortShuffled(cards, rng, ByOverall);
        benchmark::DoNotOptimize(cards.front());
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(allocations.Made()) / iterations;
    std::mt19937 refRng(7);
    // A few uncached sorts are enough for the ratio; each one recomputes about 3000 overalls.
    const double reference = Bench::NanosPerCall(std::min<std::int64_t>(state.iterations(), 20), [&](std::size_t) {
        SortShuffled(cards, refRng, [](const auto& a, const auto& b) { return UncachedOverall(*a) > UncachedOverall(*b); });
        benchmark::DoNotOptimize(cards.front());
    });
    state.counters["uncached_ns"] = reference;
    state.counters["ratio"] = spent.count() / iterations / reference;
}
BENCHMARK(BM_SortCardsByOverall);

void BM_SortCardsByRating(benchmark::State& state) {
    auto cards = MakeCards();
    std::mt19937 rng(7);
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        SortShuffled(cards, rng, [](const auto& a, const auto& b) { return a->GetRating() > b->GetRating(); });
        benchmark::DoNotOptimize(cards.front());
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortCardsByRating);

// A statistic change between sorts: only the changed card recomputes.
void BM_SortCardsByOverallAfterOneChange(benchmark::State& state) {
    auto cards = MakeCards();
    std::mt19937 rng(7);
    std::size_t i = 0;
    for (auto _ : state) {
        cards[i++ % cards.size()]->teamBuffStatus()->Add(PlayerStat::B_Contact, 1);
        SortShuffled(cards, rng, ByOverall);
        benchmark::DoNotOptimize(cards.front());
    }
}
BENCHMARK(BM_SortCardsByOverallAfterOneChange);

}  // namespace

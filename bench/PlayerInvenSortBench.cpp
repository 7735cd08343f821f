// The card inventory sorted by rating over 1,000 cards: each card's rating is worked out once
// per sort, so a sort stays well under a frame (16 ms).

#include "bench/SampleCardTables.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/PlayerInvenSetInfo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int CardCount = 1000;

void BM_InventorySortByRating(benchmark::State& state) {
    Bench::LoadSampleCardTables();
    CardManager::Inst().Initialize(CardCount);
    std::vector<int> tids;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) tids.push_back(tid);
    for (int i = 0; i < CardCount; ++i) {
        auto card = std::make_shared<PlayerBase>(tids[static_cast<size_t>(i) % tids.size()]);
        card->SetExp(i * 7 % 3000);
        CardManager::Inst().lstCards.AddCard(std::move(card));
    }
    PlayerInven::SetInfo info;
    bool reverse = false;
    for (auto _ : state) {
        info.Sort(PlayerInven::SortType::Rating, reverse);
        reverse = !reverse;
        benchmark::DoNotOptimize(info.lstCustomPlayers.data());
    }
    CardManager::Inst().Destroy();
}
BENCHMARK(BM_InventorySortByRating)->Unit(benchmark::kMillisecond);

}  // namespace

// The team rating of a 500-card club, as the lobby's top bar asks for it after every answer that
// changes money, experience or cards. The reference sums the cards' own ratings alone, so the
// ratio shows what the buff, upgrade, level and uniform terms add.

#include "bench/AllocationCounter.h"
#include "bench/ReferenceMeasure.h"
#include "bench/SampleTables.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/RatingUtility.h"
#include "club/collection/CardManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int CardCount = 500;

// 500 generated cards of three clubs, pitchers and batters, with seeded statistics rows.
void LoadClub() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Engine::Debug::SetConsoleEnabled(false);
    std::mt19937 rng(2026);
    std::string players, stats, balls;
    for (int i = 0; i < CardCount; ++i) {
        const int tid = 500001 + i;
        const int position = i % 3 == 0 ? 10 + static_cast<int>(rng() % 3) : 2 + static_cast<int>(rng() % 8);
        players += std::to_string(tid) + ",1," + std::to_string(1 + rng() % 4) + ",1," + std::to_string(2015 + rng() % 9) + "," +
                   std::to_string(1 + rng() % 3) + ",0,310101,1," + std::to_string(position) + ",0,0,0,photo,cheer,0,1\n";
        stats += std::to_string(tid) + "," + std::to_string(500 + rng() % 500) + ",10";
        for (int s = 0; s < 10; ++s) stats += "," + std::to_string(30 + rng() % 70);
        stats += "\n";
        balls += std::to_string(tid);
        for (int c = 0; c < 56; ++c) balls += ",0";
        balls += "\n";
    }
    Bench::ProvideTable("Player", players);
    Bench::ProvideTable("PlayerStat", stats);
    Bench::ProvideTable("PlayerBallStat", balls);
    for (const char* file : {"DefaultCommon", "TeamBuff", "TeamUpgrade", "TeamLevel", "UniformList"}) Bench::ProvideTable(file, Bench::SampleTableText(file));
    ITable* tables[] = {&PlayerTBL::Inst(),   &PlayerStatTBL::Inst(),  &PlayerBallStatTBL::Inst(), &DefaultCommonTBL::Inst(),
                        &TeamBuffTBL::Inst(), &TeamUpgradeTBL::Inst(), &TeamLevelTBL::Inst(),      &UniformListTBL::Inst()};
    // Emptied first: another benchmark of the run may have loaded the sample players.
    for (ITable* table : tables) {
        table->Destroy();
        table->Initialize();
    }

    CardManager::Inst().Initialize(CardCount);
    for (int i = 0; i < CardCount; ++i) CardManager::Inst().BuildCard(500001 + i);
    // The top level of every sample chain, so the walks complete the levels below.
    for (const auto& [team, list] : TeamBuffTBL::Inst().dicData())
        for (const TeamBuffData& row : list.lstData) TeamBuffManager::Inst().AddBuff(row.buffTID, TeamBuff::BuffState::Complete, 0);
    TeamUpgradeManager::Inst().Initialize();
    for (const auto& [id, row] : TeamUpgradeTBL::GetDicData()) TeamUpgradeManager::Inst().SetNodeData(id, 1, 0);
    UserInfo::SetExp(5000);
    for (const auto& [id, row] : UniformListTBL::GetDicData()) TeamUniformManager::Inst().AddUniform(id, id % 2 == 0 ? -1 : 3600);
}

void BM_GetRatingByTeamManage(benchmark::State& state) {
    LoadClub();
    const Bench::AllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(Manage::Rating::TeamRating::GetRatingByTeamManage());
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(allocations.Made()) / iterations;
    const auto& cards = CardManager::Inst().cards();
    const double reference = Bench::NanosPerCall(state.iterations(), [&](std::size_t) {
        benchmark::DoNotOptimize(Manage::Rating::Utility::GetRating(cards));
    });
    state.counters["cards_only_ns"] = reference;
    state.counters["ratio"] = spent.count() / iterations / reference;
}
BENCHMARK(BM_GetRatingByTeamManage);

}  // namespace

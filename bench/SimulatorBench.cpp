#include "bench/AllocationCounter.h"
#include "bench/SampleTables.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "core/AssetLoader.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "match/data/GameRecorder.h"
#include "match/data/SetInfo.h"
#include "match/game/GameManager.h"
#include "match/sim/AISimulationDataTBL.h"
#include "match/sim/Simulator.h"
#include "mechanism/hub/Instance.h"
#include "tables/IngameCommonTBL.h"
#include "tables/PlayerTBL.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Nine batters, a starter and six relievers per side from the sample player table.
std::shared_ptr<Match::TeamInfo> Side(Match::FieldType side, int firstCard) {
    auto info = std::make_shared<Match::TeamInfo>();
    info->fieldType = side;
    info->userCode = side == Match::FieldType::Away ? 501 : 9001;
    info->myTeam = side == Match::FieldType::Away;
    info->starter = 14;
    const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                    PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                    PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
    auto card = [&](int offset, int slot, PlayerPosition position) {
        auto c = std::make_shared<PlayerBase>(firstCard + offset);
        c->SetLineupIndex(slot);
        c->SetLineupPosition(position);
        info->players.push_back(c);
    };
    for (int i = 0; i < 9; ++i) card(i, i, order[i]);
    card(13, 14, PlayerPosition::SP);
    for (int slot = 19; slot <= 24; ++slot) card(slot - 5, slot, PlayerPosition::RP);
    return info;
}

// Whole simulated matches from the first pitch to the game end, with the user's side recorded.
void BM_SimulatedGames(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AssetLoader::Destroy();
    Bench::LoadSampleTables({{"Player", &PlayerTBL::Inst()},
                             {"IngameCommon", &IngameCommonTBL::Inst()},
                             {"AutoPlayManager", &Vesk::Zorb3::AISimulationDataTBL::Inst()}});
    Engine::Random::InitState(4242);
    Match::SetInfo set;
    set.Reset();
    std::int64_t games = 0;
    std::int64_t turns = 0;
    const std::uint64_t allocsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        Vesk::Mechanism::Instance::Initialize();
        Match::GameManager mgr;
        if (!mgr.Initialize(set, Side(Match::FieldType::Away, 10001), Side(Match::FieldType::Home, 20001))) {
            state.SkipWithError("the match could not be built");
            break;
        }
        Vesk::Zorb3::Simulator sim(&mgr);
        sim.GameStart();
        for (int turn = 0; turn < 3000; ++turn) {
            ++turns;
            if (sim.GameUpdate() == Vesk::Zorb3::SimulationTurnResult::_GAME_END) break;
        }
        sim.GameFinish();
        if (mgr.gameRecorder()) mgr.gameRecorder()->Destroy();
        mgr.Destroy();
        Vesk::Mechanism::Instance::Destroy();
        ++games;
    }
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["turns_per_game"] = games ? static_cast<double>(turns) / static_cast<double>(games) : 0.0;
    state.counters["allocs_per_game"] =
        games ? static_cast<double>(Bench::AllocationCount() - allocsBefore) / static_cast<double>(games) : 0.0;
    Bench::UnloadSampleTables();
}

}  // namespace

BENCHMARK(BM_SimulatedGames)->Unit(benchmark::kMillisecond);

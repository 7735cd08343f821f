#pragma once

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/math/Random.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameRecorder.h"
#include "match/sim/Simulator.h"
#include "match/state/GameInfo.h"
#include "mechanism/hub/Instance.h"

#include <memory>
#include <string>
#include <vector>

// Simulated matches of two sides of the sample players, as a client builds one: the match
// manager with its own parts, so the scene's player manager reports the runners the mechanism's
// actors stand for. Shared by the simulator's tests and its benchmark; the sample tables must be
// loaded (MatchRunner::PrepareContent).
namespace SimTest {

struct SideLine {
    int runs = 0;
    int hits = 0;
    int leftOnBase = 0;
    int forcedRuns = 0;  // walks and hit batters with the bases loaded
};

struct SimulatedGame {
    bool ended = false;
    int turns = 0;
    int turnsWithRunners = 0;  // plate appearances and steals begun with a runner on base
    // Turns begun with other than the runners the half inning's plays left: batters who reached,
    // less the runs and the runners' outs so far.
    int miscountedBases = 0;
    SideLine away;
    SideLine home;
    std::vector<int> outsPerHalf;  // the outs of every half inning played, in order

    // One line of a per-seed table: score, hits, left on base, then the outs of each half.
    std::string Line() const {
        std::string outs;
        for (int n : outsPerHalf) outs += static_cast<char>('0' + n);
        return Text::Format("{0}-{1} H {2}-{3} LOB {4}-{5} outs {6}", away.runs, home.runs, away.hits, home.hits,
                            away.leftOnBase, home.leftOnBase, outs);
    }
};

// Nine batters, a starter and six relievers from the sample player table, cards firstCard on.
inline std::shared_ptr<Match::TeamInfo> SampleSide(Match::FieldType side, int firstCard) {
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

// The two sample sides, built once and shared by every match of a run.
struct SampleSides {
    std::shared_ptr<const Match::TeamInfo> away = SampleSide(Match::FieldType::Away, 10001);
    std::shared_ptr<const Match::TeamInfo> home = SampleSide(Match::FieldType::Home, 20001);
};

// Plays one whole match with the random state as it stands: GameStart, turns until the game
// ends (at most maxTurns), GameFinish. False in `ended` when the match could not be built or
// did not end.
inline SimulatedGame PlaySimulatedGame(const SampleSides& sides, int maxTurns = 3000) {
    using Vesk::Zorb3::SimulationResult;
    using TR = Vesk::Zorb3::SimulationTurnResult;
    SimulatedGame game;
    game.outsPerHalf.reserve(24);
    Match::SetInfo set;
    set.Reset();
    Match::GameManager mgr;
    if (!mgr.Initialize(set, sides.away, sides.home)) return game;
    const Match::GameInfo& info = *mgr.gameInfo();
    Vesk::Zorb3::Simulator sim(&mgr);
    sim.GameStart();
    int leftByPlays = 0;  // runners the plays of this half inning left on base
    for (int turn = 0; turn < maxTurns; ++turn) {
        const bool bottom = info.inningType() == Match::InningType::Bottom;
        const int outsBefore = info.outCount();
        const int runsBefore = bottom ? info.homeScore() : info.awayScore();
        const TR result = sim.GameUpdate();
        ++game.turns;
        if (result == TR::_GAME_END) {
            game.ended = true;
            game.outsPerHalf.push_back(info.outCount());
            break;
        }
        if (result == TR::_INNING_CHANGE) {
            game.outsPerHalf.push_back(3);
            leftByPlays = 0;
            continue;
        }
        if (result == TR::_CHANGE_PLAYER) continue;
        SideLine& side = bottom ? game.home : game.away;
        const int runners = (sim.runner1B ? 1 : 0) + (sim.runner2B ? 1 : 0) + (sim.runner3B ? 1 : 0);
        if (runners > 0) ++game.turnsWithRunners;
        if (runners != leftByPlays) ++game.miscountedBases;
        const int n = static_cast<int>(sim.simulationResult);
        const bool batterOut = n == 5 || (n >= 17 && n <= 30);
        const bool batterSafe = (n >= 1 && n <= 4) || (n >= 6 && n <= 16) || (n >= 37 && n <= 40);
        const int runs = (bottom ? info.homeScore() : info.awayScore()) - runsBefore;
        const int runnerOuts = info.outCount() - outsBefore - (batterOut ? 1 : 0);
        leftByPlays += (batterSafe ? 1 : 0) - runs - runnerOuts;
        if ((n >= 6 && n <= 16) || (n >= 37 && n <= 40)) ++side.hits;
        if (sim.simulationResult == SimulationResult::_BALLS_1POINT ||
            sim.simulationResult == SimulationResult::_BALLS_HBP_1POINT)
            ++side.forcedRuns;
        // The runners of the turn that made the third out stay on base, less one caught stealing.
        if (outsBefore < 3 && info.outCount() >= 3) {
            const bool caught = n == 32 || n == 34 || n == 36;
            side.leftOnBase += runners - (caught ? 1 : 0);
        }
    }
    game.away.runs = info.awayScore();
    game.home.runs = info.homeScore();
    sim.GameFinish();
    if (mgr.gameRecorder()) mgr.gameRecorder()->Destroy();
    mgr.Destroy();
    Vesk::Mechanism::Instance::Destroy();
    return game;
}

// The table of seeds first..last, one line a seed: the same code must print the same table.
inline std::string SeedTable(const SampleSides& sides, int first, int last) {
    std::string table;
    for (int seed = first; seed <= last; ++seed) {
        Engine::Random::InitState(seed);
        table += std::to_string(seed) + ": " + PlaySimulatedGame(sides).Line() + "\n";
    }
    return table;
}

}  // namespace SimTest

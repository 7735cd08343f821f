#pragma once

#include "match/sim/Simulator.h"

namespace Vesk::Zorb3::GamePlay::BasicMode {

// The simulator of a match with a user team: the match flow keeps the innings and actors, so an
// inning change only resets the inning's pitcher record, and the computer substitutes only for
// the side that is not the user's.
class BasicPlaySimulator : public Simulator {
public:
    using Simulator::Simulator;

    void GameStart() override {}
    SimulationTurnResult GameUpdate() override;
    void GameFinish() override { Simulator::GameFinish(); }
    bool CalcPlayerChange() override;
    bool IsChangePitcher() const { return false; }
};

}  // namespace Vesk::Zorb3::GamePlay::BasicMode

/*
 * Advances the simulation by one turn per GameUpdate: CalcOffence yields the outcome, and the
 * outcome selects the follow-up.
 */
#include "match/sim/BasicPlaySimulator.h"

#include "club/records/PitcherRecord.h"
#include "match/hub/GameManager.h"
#include "match/record/GameRecorder.h"
#include "match/state/Team.h"

namespace Vesk::Zorb3::GamePlay::BasicMode {

SimulationTurnResult BasicPlaySimulator::GameUpdate() {
    const SimulationTurnResult result = CalcOffence();
    // Stored before the follow-up call, so turnResult already holds this turn's outcome while that
    // runs.
    turnResult = result;
    if (result == SimulationTurnResult::_NEXT_BATTER || result == SimulationTurnResult::_SCORE) {
        OnSimulationTurnResult_NextBatter();
    } else if (result == SimulationTurnResult::_INNING_CHANGE) {
        if (auto record = Match::GameRecorder::InningPitcherRecord()) record->Reset();
        isSteal = false;
    }
    // Called after each turn whatever its outcome; skipped without a manager or recorder.
    if (Match::GameRecorder* rec = gameManager() ? gameManager()->gameRecorder() : nullptr) rec->ChangeScore();
    return result;
}

bool BasicPlaySimulator::CalcPlayerChange() {
    const Match::Team* defense = defenseTeam();
    const Match::Team* attack = attackTeam();
    // A missing side passes false, as the user's own side does.
    return ChangePlayers(defense && !defense->isMyTeam(), attack && !attack->isMyTeam());
}

}  // namespace Vesk::Zorb3::GamePlay::BasicMode

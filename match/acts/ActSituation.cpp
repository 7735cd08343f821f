/*
 * Condenses the live match into values the computer's rules can look up: which bases are occupied,
 * the run margin seen from one team, and the class of a margin.
 */
#include "match/acts/ActSituation.h"

#include "match/hub/MatchParts.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"

namespace Match {

using Vesk::Mechanism::E_PLAYER_POSITION;

BaseRunnerState ActSituation::BaseState(const IPlayerManager* players) {
    if (!players) return BaseRunnerState::None;
    const bool first = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B) != nullptr;
    const bool second = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B) != nullptr;
    const bool third = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B) != nullptr;
    return BaseRunnerStateOf(first, second, third);
}

int ActSituation::RunDifference(const GameInfo* info, const Team* team) {
    // A missing argument gives 0, which ScoreClass reads as a tie.
    if (!info || !team) return 0;
    const int home = info->homeScore();
    const int away = info->awayScore();
    // A team that is not Home is taken as the away side: at home 3, away 5 it gets +2 and the home
    // team -2.
    return team->fieldType() == FieldType::Home ? home - away : away - home;
}

ScoreType ActSituation::ScoreClass(int difference) {
    if (difference == 0) return ScoreType::Draw;
    return difference > 0 ? ScoreType::Lead : ScoreType::Chase;
}

}  // namespace Match

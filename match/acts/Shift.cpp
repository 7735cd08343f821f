/*
 * Picks the formation id for the side in the field and publishes it. OnDefenseFormation keeps an
 * id already chosen unless the fielding team is computer-run, and otherwise scans the rule table,
 * where a row must pass both the score and count test and the runner and hitter test. The id goes
 * to the situation board first and the SetFormation event follows, so a listener reading the board
 * finds the new value.
 */
#include "match/acts/Shift.h"

#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ai/AutoDefenseFormationTBL.h"
#include "tables/card/PlayerStat.h"

namespace Match {

namespace Mech = Vesk::Mechanism;
using Mech::E_PLAYER_POSITION;

namespace {

// Both ends count as inside. The bounds are whole numbers, so 70.5 would fit neither 60 to 70 nor
// 71 to 80.
bool Within(float value, int min, int max) { return value >= static_cast<float>(min) && value <= static_cast<float>(max); }

}  // namespace

void GameAct::Shift::OnDefenseFormation() {
    const Team* defense = defenseTeam();
    // An automatic pick stays in shiftFormTID, so a user's team keeps it on later calls until
    // Reset, while a computer team chooses afresh on each call.
    if (shiftFormTID < 1 || (defense && defense->isAI())) shiftFormTID = GetAutoShiftFormationTID();
    if (Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER()) board->SetFormationID(shiftFormTID);
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::SetFormation, -1);
}

int GameAct::Shift::GetAutoShiftFormationTID() {
    shiftFormTID = 0;
    const AutoFormationData* best = nullptr;
    for (const AutoFormationData& row : AutoDefenseFormationTBL::GetDataList()) {
        // Table order does not matter: if rows 7, 3 and 5 all fit, 7 is taken, 3 replaces it and 5
        // is skipped without testing.
        if (best && row.TID >= best->TID) continue;
        if (CheckGameSituatution(row) && CheckRunnerSituation(row)) best = &row;
    }
    if (!best) return static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    return best->formationGroupTID;
}

bool GameAct::Shift::CheckGameSituatution(const AutoFormationData& row) const {
    const GameInfo* info = gameInfo();
    if (!info || !gameMgr) return false;
    const Team* home = gameMgr->homeTeam();
    const int homeView = info->homeScore() - info->awayScore();
    // At home 3, away 5, the difference is -2 when the home team is my team and +2 otherwise.
    const int diff = home && home->isMyTeam() ? homeView : -homeView;
    return Within(static_cast<float>(diff), row.scoreMin, row.scoreMax) &&
           Within(static_cast<float>(info->inning()), row.inningMin, row.inningMax) &&
           Within(static_cast<float>(info->outCount()), row.outCountMin, row.outCountMax) &&
           Within(static_cast<float>(info->strikeCount()), row.strikeCountMin, row.strikeCountMax) &&
           Within(static_cast<float>(info->ballCount()), row.ballCountMin, row.ballCountMax);
}

bool GameAct::Shift::CheckRunnerSituation(const AutoFormationData& row) const {
    const IPlayerManager* players = gameMgr ? gameMgr->playerMgr() : nullptr;
    if (!players) return false;
    const Player* first = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B);
    const Player* second = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B);
    const Player* third = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B);
    const Player* hitter = players->GetPlayer(E_PLAYER_POSITION::ePP_BATTER);

    // The fuller cases must come first, because first && second also holds with the bases full.
    const int flag = first && second && third ? row.runnerFull
                     : first && second        ? row.runner1B2B
                     : first && third         ? row.runner1B3B
                     : second && third        ? row.runner2B3B
                     : first                  ? row.runner1B
                     : second                 ? row.runner2B
                     : third                  ? row.runner3B
                                              : row.runnerEmpty;
    if (flag != 1) return false;
    const auto speed = [](const Player* p) { return p->GetStat(PlayerStat::B_Running); };
    // Speed limits are tested just for occupied bases, so a row's limits for an empty base have no
    // effect.
    if (first && !Within(speed(first), row.runner1BSpeedMin, row.runner1BSpeedMax)) return false;
    if (second && !Within(speed(second), row.runner2BSpeedMin, row.runner2BSpeedMax)) return false;
    if (third && !Within(speed(third), row.runner3BSpeedMin, row.runner3BSpeedMax)) return false;
    if (!hitter) return false;
    if (!Within(speed(hitter), row.hitterSpeedMin, row.hitterSpeedMax)) return false;
    if (!Within(hitter->GetStat(PlayerStat::B_Power), row.hitterPowerMin, row.hitterPowerMax)) return false;
    // 0 accepts either hand, 1 left-handed hitters, 2 right-handed ones; another value rejects the
    // row.
    switch (row.HitType) {
        case 0: return true;
        case 1: return hitter->isLeftHand;
        case 2: return !hitter->isLeftHand;
        default: return false;
    }
}

}  // namespace Match

/*
 * Decides pick-off throws and keeps the over-lead orders. For a pick-off, the computer's choice
 * lands in holdBase, OnHoldBase copies it to the match state, and OnActive reads it from there and
 * raises the mechanism's events, so they have to run in that order. Over-leads are kept both as
 * flags in the act and in the match state, and OnOverLeadRunner writes all three flags out again.
 */
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "tables/card/PlayerStat.h"
#include "tables/rules/GlobalConstTBL.h"

namespace Match {

using Vesk::Mechanism::E_PLAYER_POSITION;
namespace Mech = Vesk::Mechanism;

void GameAct::Hold::CheckHoldBaseByAI() {
    // A missing option object counts as permission.
    if (Mech::Option* option = Mech::Instance::OPTION(); option && option->GetFlag(Mech::Option::Flag::Disable_AI_Hold))
        return;
    Player* runner = nullptr;
    const BaseType target = FindRunnerHoldTarget(runner);
    // The chance is rolled only when there is a target. A failed roll stores Max, which also wipes
    // a base chosen earlier.
    holdBase = target != BaseType::Max && CalcExecuteAIRunnerHold(runner) ? target : BaseType::Max;
}

BaseType GameAct::Hold::FindRunnerHoldTarget(Player*& runner) const {
    runner = nullptr;
    const GameInfo* info = gameInfo();
    const IPlayerManager* players = gameMgr ? gameMgr->playerMgr() : nullptr;
    if (!info || !players) return BaseType::Max;
    // A full count with two out: the runners go with the pitch anyway.
    if (info->outCount() == 2 && info->strikeCount() == 2 && info->ballCount() == 3) return BaseType::Max;
    // Second base goes before first, but with third occupied as well there is no throw at all.
    // With runners on first and third the target is first; a lone runner on third is left alone.
    if (Player* second = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B)) {
        if (players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B)) return BaseType::Max;
        runner = second;
        return BaseType::Base_2;
    }
    if (Player* first = players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B)) {
        runner = first;
        return BaseType::Base_1;
    }
    return BaseType::Max;
}

// Each base has its own pair of bounds in percent; the runner's running statistic sets the point
// between them, and one roll against that chance decides.
bool GameAct::Hold::CalcExecuteAIRunnerHold(const Player* runner) const {
    if (!runner) return false;
    GlobalConstType min;
    GlobalConstType max;
    switch (runner->actorPosition()) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            min = GlobalConstType::AI_1BRunner_Hold_PROTAGE_MIN;
            max = GlobalConstType::AI_1BRunner_Hold_PROTAGE_MAX;
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            min = GlobalConstType::AI_2BRunner_Hold_PROTAGE_MIN;
            max = GlobalConstType::AI_2BRunner_Hold_PROTAGE_MAX;
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            min = GlobalConstType::AI_3BRunner_Hold_PROTAGE_MIN;
            max = GlobalConstType::AI_3BRunner_Hold_PROTAGE_MAX;
            break;
        default: return false;
    }
    const float chance =
        MatchUtility::LerpByStat(GlobalConstTBL::GetValue(min), GlobalConstTBL::GetValue(max), runner->GetStat(PlayerStat::B_Running));
    return MatchUtility::CheckRandomPer100(chance);
}

void GameAct::Hold::OnHoldBase() {
    if (GameInfo* info = gameInfo()) info->SetHoldBase(holdBase);
}

bool GameAct::Hold::OnActive() {
    const GameInfo* info = gameInfo();
    if (!info) return false;
    // Reads the match state, not this act's holdBase, so a base that OnHoldBase hasn't published
    // yet has no effect.
    const int base = static_cast<int>(info->holdBase());
    if (base < static_cast<int>(BaseType::Base_1) || base > static_cast<int>(BaseType::Base_3)) return false;
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
        // The fielders and the judgement both have to hear of the throw; the return value stays
        // true even when there is no event manager to tell.
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::HoldBase, base);
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::HoldBase, static_cast<Mech::MBaseType>(base), false);
    }
    return true;
}

// Writes the flag and the match state together, so the order counts at once; without a match state
// the flag alone remembers it until OnOverLeadRunner. Other positions are ignored.
void GameAct::OverLead::SetOverLeadRunner(E_PLAYER_POSITION position, bool overLead) {
    GameInfo* info = gameInfo();
    switch (position) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            isOverLead1B = overLead;
            if (info) info->SetOverLeadBase(BaseType::Base_1, overLead);
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            isOverLead2B = overLead;
            if (info) info->SetOverLeadBase(BaseType::Base_2, overLead);
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            isOverLead3B = overLead;
            if (info) info->SetOverLeadBase(BaseType::Base_3, overLead);
            break;
        default: break;
    }
}

void GameAct::OverLead::OnLeadRunner() {
    isOverLead1B = isOverLead2B = isOverLead3B = false;
    if (Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER()) board->ResetRunnerOverLead();
}

void GameAct::OverLead::OnOverLeadRunner() {
    GameInfo* info = gameInfo();
    if (!info) return;
    // All three bases are written, the false ones too, so that an over-lead left from before is
    // cleared.
    info->SetOverLeadBase(BaseType::Base_1, isOverLead1B);
    info->SetOverLeadBase(BaseType::Base_2, isOverLead2B);
    info->SetOverLeadBase(BaseType::Base_3, isOverLead3B);
}

}  // namespace Match

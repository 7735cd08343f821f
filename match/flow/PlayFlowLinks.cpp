/*
 * Links the play flow to the match's acts and to the mechanism's runners. Act calls go from the
 * running manager to its GameAct and on to the act concerned, while runner queries read the
 * offense manager's RunnerAI and hand back copies. Both paths are looked up anew on each call, and
 * a missing link ends in no action or an empty result.
 */
#include "match/hub/PlayFlowLinks.h"

#include "engine/log/Debug.h"
#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Shift.h"
#include "match/acts/Steal.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"

namespace Match {

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::MBaseType;

// Null without an offense manager or without a runner in that role, so callers must test it.
Vesk::Mechanism::RunnerAI* RunnerAt(E_PLAYER_POSITION role) {
    const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER();
    return offense ? offense->GetRunnerAI(role) : nullptr;
}

GameAct* Acts() {
    GameManager* mgr = Instance::gameMgr();
    return mgr ? mgr->gameAct() : nullptr;
}

}  // namespace

// Steal and over-lead are checked separately, so either act can be absent without silencing the
// other.
void PlayFlowLinks::OnLeadRunner() {
    GameAct* act = Acts();
    if (!act) return;
    if (act->steal()) act->steal()->OnLeadRunner();
    if (act->overLead()) act->overLead()->OnLeadRunner();
}

void PlayFlowLinks::OnResetRunner() {
    GameAct* act = Acts();
    if (!act) return;
    if (act->steal()) act->steal()->OnResetRunner();
    if (act->overLead()) act->overLead()->OnResetRunner();
}

void PlayFlowLinks::CheckStealBaseByAI() {
    if (GameAct* act = Acts(); act && act->steal()) act->steal()->CheckStealBaseByAI();
}

void PlayFlowLinks::CheckHoldBaseByAI() {
    if (GameAct* act = Acts(); act && act->hold()) act->hold()->CheckHoldBaseByAI();
}

void PlayFlowLinks::ResetShift() {
    GameAct* act = Acts();
    if (!act || !act->shift()) return;
    // The reset comes first so that the formation call works from the cleared shift and not from
    // the previous one.
    act->shift()->Reset();
    act->shift()->OnDefenseFormation();
}

PlayFlowLinks& PlayFlowLinks::Current() {
    // Stands in when no match runs, because the reference returned cannot be null. Calls on it end
    // quietly where they need a manager.
    static PlayFlowLinks plain;
    if (GameManager* mgr = Instance::gameMgr()) return mgr->playLinks();
    Engine::Debug::LogError("PlayFlowLinks : no match runs (Match::Instance has no game manager)");
    return plain;
}

// The result is a snapshot: later moves of the runner do not show in it, and changing it does not
// move him. Use SetCurrentBase for that.
std::optional<FlowRunner> PlayFlowLinks::GetRunner(E_PLAYER_POSITION role) const {
    const Vesk::Mechanism::RunnerAI* runner = RunnerAt(role);
    if (!runner) return std::nullopt;
    FlowRunner out;
    out.playerRole = runner->playerRole();
    out.currentBase = runner->currentBase();
    out.targetBase = runner->targetBase();
    out.isOut = runner->isOut();
    out.isBaseReach = runner->isBaseReach();
    out.isBaseCatchOutState = runner->isBaseCatchOutState();
    out.forceSafeSign = runner->ForceSafeSign();
    return out;
}

// For home the runners are searched here; for first to third the offense manager picks the role.
// Any other base gives no runner, and the unnamed flag has no effect.
std::optional<FlowRunner> PlayFlowLinks::GetBaseAheadRunner(MBaseType targetBase, bool) const {
    if (targetBase == MBaseType::BaseH) {
        // Searched from the runner nearest home backwards, so with the runners from third and
        // second both heading home, the one from third is returned. Outs are not filtered; the
        // result's isOut tells.
        for (E_PLAYER_POSITION role : {E_PLAYER_POSITION::ePP_RUNNER_3B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                                       E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_BATTER}) {
            std::optional<FlowRunner> runner = GetRunner(role);
            if (runner && runner->targetBase == MBaseType::BaseH) return runner;
        }
        return std::nullopt;
    }
    if (targetBase != MBaseType::Base1 && targetBase != MBaseType::Base2 && targetBase != MBaseType::Base3)
        return std::nullopt;
    const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER();
    if (!offense) return std::nullopt;
    const E_PLAYER_POSITION role = offense->GetRunnerAheadToBase(targetBase);
    if (role == E_PLAYER_POSITION::ePP_NONE) return std::nullopt;
    return GetRunner(role);
}

void PlayFlowLinks::SetCurrentBase(E_PLAYER_POSITION role, MBaseType base) {
    if (Vesk::Mechanism::RunnerAI* runner = RunnerAt(role)) runner->SetCurrentBase(base);
}

// Goes by the runner's role, not his currentBase: the role of first counts for first even while he
// is moving. Runners who are out or have scored count as absent, and the batter is not considered.
BaseRunnerState PlayFlowLinks::GetBaseRunnerState() const {
    auto on = [](E_PLAYER_POSITION role) {
        const Vesk::Mechanism::RunnerAI* runner = RunnerAt(role);
        return runner && !runner->isOut() && !runner->isScore();
    };
    return BaseRunnerStateOf(on(E_PLAYER_POSITION::ePP_RUNNER_1B), on(E_PLAYER_POSITION::ePP_RUNNER_2B),
                             on(E_PLAYER_POSITION::ePP_RUNNER_3B));
}

bool PlayFlowLinks::IsHoldCatchMiss() const { return Vesk::Mechanism::AIFunc::IsHoldCatchMiss(); }

}  // namespace Match

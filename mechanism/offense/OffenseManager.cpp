/*
 * Keeps the batter and base runners in role-indexed slots, advances the offence clock, and turns
 * play events into state, target and motion orders for them. A step flows from OUpdate, which
 * first settles a due decision through the hub's runner functions and then updates the runners
 * with the new time. Orders that start or turn a run go through SetBaseRun, which acts only on the
 * client that controls the offence; the _Network methods take the opposite side and apply records
 * received from that client. RunnerRecord has to run at the hit before OnRewind, because the
 * rewind returns the clock to the time stored there. The out count saved when a play starts is
 * compared with the live count in OnOut to decide what happens to waiting runs.
 */
#include "mechanism/offense/OffenseManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/batter/BatterMotion.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/IRunnerMotion.h"
#include "mechanism/offense/IRunnerMove.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerUtiliy.h"
#include "tables/rules/OffenseConstTBL.h"

#include <cmath>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;
using S = RunnerState;

Role RoleOf(int n) { return static_cast<Role>(n); }

// Rejects infinities as well as NaN. NaN makes every ordered comparison false, so a received time
// holding it could not be compared with the clock in any useful way.
bool Finite(float v) { return std::isfinite(v); }
bool Finite(Engine::Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

}  // namespace

// The AsRunnerAI conversion is done once here, so later reads need only the expiry check. An empty
// pointer clears the handle and both plain pointers together.
void RunnerSlot::Set(const std::shared_ptr<IRunnerAI>& runner) {
    owner_ = runner;
    runner_ = runner.get();
    ai_ = runner ? runner->AsRunnerAI() : nullptr;
}

OffenseManager* OffenseManager::Current() {
    IOffenseManager* m = Instance::OFFENSE_MANAGER();
    return m ? m->AsOffenseManager() : nullptr;
}

// Roles 10 to 13 map to slots 0 to 3, so role 12 gives slot 2. Role 0 gives -2 and any other role
// -1; callers test for a negative value before they index.
int OffenseManager::SlotOf(E_PLAYER_POSITION role) {
    const int n = static_cast<int>(role);
    if (n == 0) return -2;
    return n >= 10 && n <= 13 ? n - 10 : -1;
}

// ---- life cycle and clock ----------------------------------------------------------------------

OffenseManager::~OffenseManager() = default;

// The slots are emptied on the first call only. A later call goes straight to Reset(true), which
// restarts the runners but leaves them in their slots.
void OffenseManager::Initialize() {
    if (!initialized_) {
        runnerAI_ = {};
        JudgewaitScoreRunner_.fill(Role::ePP_NONE);
        initialized_ = true;
    }
    Reset(true);
}

// With bTurnEnd true the runners stay registered; with false each slot is also emptied after its
// runner has been reset. The clock returns to zero and a pending decision is dropped, so a
// decision armed before a reset does not fire after it.
void OffenseManager::Reset(bool bTurnEnd) {
    isTagupScene_ = false;
    decisionSetup_ = false;
    curTime_ = 0.0f;
    rewindTime_ = -1.0f;
    decisionTime_ = -1.0f;
    decisionType_ = RunnerDecisionType::none;
    if (InfoContainer* info = Instance::INFO_CONTAINER()) {
        info->ResetRunnerOverLead();
        info->SetMissSwing(false);
    }
    for (std::size_t i = 0; i < runnerAI_.size(); ++i) {
        // The lock holds a share of the runner through this pass, so he stays alive while his
        // actor and his own state are being reset.
        if (const auto runner = runnerAI_[i].lock()) {
            if (Actor* actor = runner->GetActor()) {
                actor->Reset();
                Utility::ResetPosition(actor);
                AniParamFunc::SetBool(actor, "bLeft", actor->isLeftHand);
            }
            if (RunnerAI* ai = runner->AsRunnerAI()) ai->Reset();
        }
        JudgewaitScoreRunner_[i] = Role::ePP_NONE;
        if (!bTurnEnd) runnerAI_[i].Reset();
    }
}

void OffenseManager::OUpdate(bool bFixed) {
    // The clock moves before the decision check and the runner updates, so both work with the time
    // at the end of this step.
    curTime_ += bFixed ? Engine::Time::fixedDeltaTime() : Engine::Time::deltaTime();
    // The comparison is strict: a decision set for 2.5 waits at exactly 2.5 and fires on the first
    // step beyond it. Deciding before the runner loop lets the runners act on the outcome in the
    // same step.
    if (decisionSetup_ && curTime_ > decisionTime_) {
        switch (decisionType_) {
            case RunnerDecisionType::none:
            case RunnerDecisionType::HitTime: decisionSetup_ = false; break;
            case RunnerDecisionType::BallDistTime:
                // The flag is cleared before the handler is called, so a new decision armed from
                // inside the handler is not wiped out on return.
                decisionSetup_ = false;
                OnExpectRunnerState();
                break;
            case RunnerDecisionType::CatchTime:
                decisionSetup_ = false;
                // Whether the ball was caught is asked now, when the decision falls due, not when
                // it was scheduled.
                OnCatchRunnerState(isCatch());
                break;
            default: break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (RunnerAI* runner = GetRunner(i)) runner->Update(curTime_);
    }
}

// fTime is a delay from the current clock, not a clock time: at 2.0 with a delay of 0.5 the
// decision is set for 2.5. There is one pending decision, so a second call replaces the first.
void OffenseManager::SetHitRunningDecisionType(RunnerDecisionType type, float fTime) {
    decisionType_ = type;
    decisionSetup_ = true;
    decisionTime_ = curTime_ + fTime;
}

void OffenseManager::OnExpectRunnerState() {
    if (IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS()) funcs->OnExpectRunnerState();
}

void OffenseManager::OnCatchRunnerState(bool bSuccessCatch) {
    if (IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS()) funcs->OnCatchRunnerState(bSuccessCatch);
}

// ---- slots -------------------------------------------------------------------------------------

void OffenseManager::SetRunner(IRunnerAI& runner) {
    // The slot comes from the role the actor holds now, so that role has to be set before the
    // runner is registered. Whoever held the slot before is replaced.
    Actor* actor = runner.GetActor();
    if (!actor) return;
    const int slot = SlotOf(actor->playerRole);
    // Only a runner his actor owns: the slot must not outlive him.
    if (slot < 0 || actor->aiRunner.get() != &runner) return;
    runnerAI_[static_cast<std::size_t>(slot)].Set(actor->aiRunner);
}

IRunnerAI* OffenseManager::GetRunner(E_PLAYER_POSITION role) const {
    const int slot = SlotOf(role);
    return slot < 0 ? nullptr : runnerAI_[static_cast<std::size_t>(slot)].get();
}

RunnerAI* OffenseManager::GetRunner(int index) const {
    if (index < 0 || index > 3) return nullptr;
    return runnerAI_[static_cast<std::size_t>(index)].ai();
}

// SlotOf may return -1 or -2 here; the index overload turns both into null, so no check is needed
// before the call.
RunnerAI* OffenseManager::GetRunnerAI(E_PLAYER_POSITION role) const { return GetRunner(SlotOf(role)); }

// The runner object is not deleted, since his actor owns it. The actor loses his role and is
// deactivated, and the slot is emptied; the local share keeps the runner alive until that is done.
void OffenseManager::DestroyRunner(E_PLAYER_POSITION role) {
    const int slot = SlotOf(role);
    if (slot < 0) return;
    auto& entry = runnerAI_[static_cast<std::size_t>(slot)];
    const auto runner = entry.lock();
    if (!runner) return;
    if (Actor* actor = runner->GetActor()) {
        actor->SetPlayerPosition(Role::ePP_NONE);
        actor->SetActive(false);
    }
    entry.Reset();
}

void OffenseManager::ClearRunner(bool includeBatter) {
    if (includeBatter) DestroyRunner(Role::ePP_BATTER);
    for (int r = 11; r <= 13; ++r) DestroyRunner(RoleOf(r));
}

void OffenseManager::RefreshRunnerRole(E_PLAYER_POSITION src, E_PLAYER_POSITION dst, bool /*isOut*/) {
    // Without this return, a move onto the same slot would store the runner and then clear him
    // again below.
    if (src == dst) return;
    const int from = SlotOf(src);
    if (dst == Role::ePP_NONE) {
        // Leaving play empties the slot only; the actor keeps his role and name on this path.
        if (from >= 0) runnerAI_[static_cast<std::size_t>(from)].Reset();
        return;
    }
    const int to = SlotOf(dst);
    if (to < 0 || from < 0) return;
    // The destination is overwritten whether or not it is occupied, and an empty source empties
    // it. When several runners advance, the one in front has to move first: 12 to 13, then 11 to
    // 12, keeps both.
    const auto runner = runnerAI_[static_cast<std::size_t>(from)].lock();
    runnerAI_[static_cast<std::size_t>(to)].Set(runner);
    runnerAI_[static_cast<std::size_t>(from)].Reset();
    Actor* actor = runner ? runner->GetActor() : nullptr;
    if (!actor) return;
    actor->SetPlayerPosition(dst);
    if (actor->model && actor->model->gameObject()) actor->model->gameObject()->SetName(EnumName(dst));
}

// ---- queries -----------------------------------------------------------------------------------

E_PLAYER_POSITION OffenseManager::GetRunnerAheadToBase(MBaseType targetBase) const {
    if (BaseNumber(targetBase) > 4) return Role::ePP_NONE;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // After a hit the batter counts for first base while he is still in the box and not out, or
    // already running there, without a look at his target base.
    if (targetBase == MBaseType::Base1 && info && info->isHit) {
        if (const RunnerAI* batter = GetRunner(0)) {
            const RunDirection dir = batter->runState();
            if ((!batter->isOut() && dir == RunDirection::OnBatterBox) || dir == RunDirection::RunTo1B) {
                return Role::ePP_BATTER;
            }
        }
    }
    // The search runs from slot 3 down to the batter, so when two runners share a target base the
    // one further ahead is returned.
    for (int slot = 3; slot >= 0; --slot) {
        const RunnerAI* r = GetRunner(slot);
        if (!r) continue;
        // A runner already home ends the search: nobody behind him is ahead of him.
        if (targetBase == MBaseType::BaseH && r->runState() == RunDirection::OnBaseH) return Role::ePP_NONE;
        if (!r->isOut() && r->targetBase() == targetBase) return RoleOf(slot + 10);
    }
    return Role::ePP_NONE;
}

E_PLAYER_POSITION OffenseManager::GetOnBaseRunner(MBaseType targetBase, bool isReach) const {
    for (int slot = 0; slot < 4; ++slot) {
        const RunnerAI* r = GetRunner(slot);
        if (!r || r->isOut() || r->currentBase() != targetBase) continue;
        // The first live runner found at the base settles the answer. If he has not reached it and
        // isReach is asked for, the result is none, without trying the runners in higher slots.
        if (isReach && !r->isBaseReach()) return Role::ePP_NONE;
        return RoleOf(slot + 10);
    }
    return Role::ePP_NONE;
}

RunnerAI* OffenseManager::GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const {
    const int b = BaseNumber(currBase);
    if (currBase != MBaseType::BaseH) {
        for (int slot = 0; slot < 4; ++slot) {
            RunnerAI* r = GetRunner(slot);
            const int dir = r ? static_cast<int>(r->runState()) : -1;
            // Three direction values belong to each base: for base 2 they are 2, 6 and 10. Runners
            // who are out are not filtered here, unlike in the search for home below.
            if (r && (dir == b || dir == b + 4 || dir == b + 8)) return r;
        }
        return nullptr;
    }
    RunnerAI* found = nullptr;
    RunnerAI* lastMet = nullptr;
    // The lead runner is tried first, and the loop stops at the first one who has not scored.
    // lastMet ends up as the rearmost candidate: if slots 3 and 2 have both scored, it is slot 2,
    // and it is returned only when isJudge is set.
    for (int slot = 3; slot >= 0 && !found; --slot) {
        RunnerAI* r = GetRunner(slot);
        if (!r || r->isOut()) continue;
        const RunDirection dir = r->runState();
        if (dir != RunDirection::OnBaseH && dir != RunDirection::RunToH) continue;
        lastMet = r;
        if (!r->isScore()) found = r;
    }
    if (!found && isJudge) found = lastMet;
    if (found) return found;
    // With nobody at or running to home who fits, a runner in slot 3 who is stealing still counts
    // as the one for that base.
    RunnerAI* third = GetRunner(3);
    return third && third->isSteal() ? third : nullptr;
}

RunnerAI* OffenseManager::GetNextBasePlayer(MBaseType nextBase) const {
    for (int slot = 0; slot < 4; ++slot) {
        RunnerAI* r = GetRunner(slot);
        if (r && r->reserveBase() == nextBase) return r;
    }
    return nullptr;
}

bool OffenseManager::isCatch() const { return !Utility::HitballCatchFail(); }

bool OffenseManager::isStealScene() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && !info->isHit && info->IsStealState();
}

E_PLAYER_POSITION OffenseManager::GetJudgewaitScoreRunner(int index) const {
    return index >= 0 && index < 4 ? JudgewaitScoreRunner_[static_cast<std::size_t>(index)] : Role::ePP_NONE;
}

// Three control types count as local control. Without match info the answer is false, so run
// orders are ignored and AcceptsRecord does not refuse a record on this ground.
bool OffenseManager::IsMyClientControl() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return false;
    const MControlType t = info->OffenseControlType;
    return t == MControlType::AI || t == MControlType::Player || t == MControlType::Replay_Recording;
}

bool OffenseManager::IsAIControl() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->OffenseControlType == MControlType::AI;
}

bool OffenseManager::IsPlayerControl() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->OffenseControlType == MControlType::Player;
}

bool OffenseManager::IsReplayRecording() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->OffenseControlType == MControlType::Replay_Recording;
}

// ---- orders to runners -------------------------------------------------------------------------

void OffenseManager::SetBaseRun(RunnerAI* runner, MBaseType targetBase, bool forceRun, bool forceAdvance) {
    if (!IsMyClientControl() || !runner) return;
    // An unforced order to the target he already has is ignored, except from HalfWay, where it has
    // to set him moving again. An unforced order to a base below his start base is ignored too.
    if (!forceRun) {
        if (targetBase == runner->targetBase() && runner->currState() != S::HalfWay) return;
        if (BaseNumber(targetBase) < runner->startBase()) return;
    }
    runner->SetTargetBase(targetBase, forceRun);
    // The target is read back after it is set. A runner whose current base is 2 gets Turn for
    // target 2 and Run for target 3; forceAdvance skips this choice and always gives Run.
    if (runner->currentBase() >= runner->targetBase() && !forceAdvance) {
        runner->SetRunnerState(S::Turn, 0.0f, false);
        return;
    }
    // A running man whose new target lies before his reserved base, such as target 2 with base 3
    // reserved, has his reserved motions cleared before Run is entered again.
    if (runner->currState() == S::Run && runner->targetBase() < runner->reserveBase() && runner->runnerMotion()) {
        runner->runnerMotion()->ClearReserveMotion(false);
    }
    runner->SetRunnerState(S::Run, 0.0f, forceRun);
}

void OffenseManager::SetRunnerState(RunnerAI* runner, RunnerState state, float remainTime, bool isForce) {
    if (runner) runner->SetRunnerState(state, remainTime, isForce);
}

void OffenseManager::SetBaseReturnRun_OnLead(RunnerAI* runner) {
    if (!runner) return;
    const RunnerState s = runner->currState();
    if (s != S::Lead && s != S::OverLead && s != S::Returnbase) return;
    // The order is given directly instead of through SetBaseRun, whose comparison of current base
    // and target would choose Turn for a runner whose current base is also his start base.
    runner->SetTargetBase(BaseAt(runner->startBase()), true);
    runner->SetRunnerState(S::Run, 0.0f, false);
}

void OffenseManager::SetReturnRunner(RunnerAI* runner, bool /*isTagup*/) {
    if (!runner || !IsMyClientControl()) return;
    // The must-return mark is set before the check below, so it stays on the runner even when
    // IsStealStopState refuses the change of state.
    runner->SetMustReturn(true);
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    if (!funcs || !funcs->IsStealStopState(*runner, true)) return;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool overLead = info && info->GetIsOverLead(runner->playerRole());
    runner->SetRunnerState(overLead ? S::OverLeadReturn : S::Returnbase, 0.0f, false);
}

void OffenseManager::SetReturnRunner(bool /*isTagup*/) {
    // Slot 0 is left out because the batter has no base to go back to.
    for (int slot = 1; slot <= 3; ++slot) SetReturnRunner(GetRunner(slot), false);
}

void OffenseManager::SetupRunnerMustReturn() {
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* r = GetRunner(slot);
        if (!r) continue;
        const RunnerState s = r->currState();
        // The flag is written both ways: runners in TagUp or Reach have an earlier mark removed,
        // and all other base runners receive one.
        r->SetMustReturn(s != S::TagUp && s != S::Reach);
    }
}

bool OffenseManager::ForceBackRun_PrevRunner(E_PLAYER_POSITION position, MBaseType targetBase) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!IsMyClientControl() || !info || info->outCount > 2) return false;
    RunnerAI* runner = GetRunnerAI(position);
    // The runner behind holds the role one lower. For the batter that is role 9, which has no
    // slot, so the lookup gives null and the recursion ends there.
    RunnerAI* behind = GetRunnerAI(RoleOf(static_cast<int>(position) - 1));
    if (!runner || !behind) return false;
    if (behind->targetBase() != targetBase || behind->runState() == RunDirection::RunTo1B ||
        behind->targetBase() == MBaseType::Base1 || behind->isForce()) {
        return false;
    }
    // The chain is cleared from the back. With role 13 and base 3, role 12 heading for base 3 must
    // go back, so role 11 is checked first against base 2; only then is role 12 sent to his
    // current base. The inner result is ignored, since nobody further back may need to move.
    ForceBackRun_PrevRunner(RoleOf(static_cast<int>(position) - 1), BaseAt(BaseNumber(targetBase) - 1));
    SetBaseRun(behind, behind->currentBase(), false, false);
    return true;
}

void OffenseManager::SetEnableRun(bool isEnable, E_PLAYER_POSITION position) {
    for (int slot = 0; slot < 4; ++slot) {
        RunnerAI* r = GetRunner(slot);
        // ePP_NONE stands for all runners here; any other role changes just the runner who holds
        // it.
        if (r && (position == Role::ePP_NONE || r->playerRole() == position)) r->SetEnableRun(isEnable);
    }
}

void OffenseManager::SetEnableRun_Throw(E_PLAYER_POSITION playerRole) {
    for (int slot = 0; slot < 4; ++slot) {
        // Each occupied slot is written, so the named runner is disabled and the others are
        // enabled, even those that were disabled earlier.
        if (RunnerAI* r = GetRunner(slot)) r->SetEnableRun(r->playerRole() != playerRole);
    }
}

void OffenseManager::SetOverrunCheckHurry(MBaseType targetBase) {
    if (RunnerAI* r = GetRunnerAI(GetRunnerAheadToBase(targetBase))) r->SetOverrunCheckForce(true);
}

void OffenseManager::SetRunnerStateAtPitcherThrow(RunnerAI& runner, bool isForce) {
    runner.SetRunnerOnLeadPos();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool overLead = info && info->GetIsOverLead(runner.playerRole());
    runner.SetRunnerState(overLead ? S::OverLead : S::Lead, 0.0f, isForce);
}

void OffenseManager::SetReserveNextBaseRun(RunnerAI* runner, MBaseType targetBase) {
    if (runner && BaseNumber(targetBase) <= 4) runner->SetNextBase(targetBase);
}

void OffenseManager::SetJudgewaitScoreRunner(E_PLAYER_POSITION addPosition) {
    const int slot = SlotOf(addPosition);
    if (slot < 0) return;
    for (Role r : JudgewaitScoreRunner_) {
        if (r == addPosition) return;
    }
    // The entry index equals the slot, so the list is ordered by role and not by the time of
    // entry: role 13 is found at index 3 even if it is the only one waiting.
    JudgewaitScoreRunner_[static_cast<std::size_t>(slot)] = addPosition;
}

void OffenseManager::ResetJudgewaitScoreRunner(int index) {
    if (index == -1) {
        JudgewaitScoreRunner_.fill(Role::ePP_NONE);
    } else if (index >= 0 && index < 4) {
        JudgewaitScoreRunner_[static_cast<std::size_t>(index)] = Role::ePP_NONE;
    }
}

// ---- event handlers ----------------------------------------------------------------------------

void OffenseManager::OnBunt(bool bBunt) {
    if (RunnerAI* batter = GetRunner(0)) AniParamFunc::SetBool(batter->GetActor(), "bBunt", bBunt);
}

void OffenseManager::OnHit() {
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::Hit);
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->isBuntReady) {
        if (IPlayFunctions* f = Instance::PLAY_FUNCTIONS()) f->SetBatterHitStep(batter_hitstep::swing, false);
    }
}

void OffenseManager::OnRun() {
    RunnerAI* batter = GetRunner(0);
    if (!batter) return;
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::RunToFirstBase);
    // A live batter is ordered to first base. One who is already out is stopped and given his out
    // motion instead, though the animator has had the run event in both cases.
    if (!batter->isOut()) {
        SetBaseRun(batter, MBaseType::Base1, false, false);
        return;
    }
    batter->SetStopMove(MBaseType::None);
    if (batter->runnerMotion()) batter->runnerMotion()->SetBatterRunnerOut();
}

void OffenseManager::OnHitRunnerState(bool bFoul) {
    // This keeps the number of outs from before the play. OnOut compares it with the live count,
    // which may have grown by then. Without match info the earlier value stays.
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) currOutCount_ = info->outCount;
    if (IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS()) funcs->OnHitRunnerState(bFoul);
}

void OffenseManager::OnWildPitchRunnerState() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) currOutCount_ = info->outCount;
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    if (funcs && IsMyClientControl()) funcs->OnLoseBallRunnerState();
}

void OffenseManager::OnNotOutRunnerState() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) currOutCount_ = info->outCount;
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    if (funcs && IsMyClientControl()) funcs->OnNotOutRunnerState();
}

void OffenseManager::OnOut(IRunnerAI& iRunner, bool isFlyOut) {
    RunnerAI* runner = iRunner.AsRunnerAI();
    if (!runner) return;
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const int outs = info ? info->outCount : 0;
    // The double play question is asked before this runner is marked out, so the answer is based
    // on the state before his out is entered.
    const bool doublePlay = funcs && funcs->IsDoublePlay();
    runner->SetOut(true);
    const Role role = runner->playerRole();
    const bool forcedOrFly = runner->isForce() || isFlyOut;
    // No run counts on such a third out.
    if (outs == 2 && forcedOrFly && funcs) funcs->Verify_NotScore_OnRunnerOut(role, true);

    const auto completeRunners = [&] {
        if (funcs) funcs->Verify_CompleteRunner();
    };
    // An out that is neither forced nor a fly leaves the waiting runs to Verify_CompleteRunner. A
    // forced or fly out in a play that began with two outs clears them all.
    if (!forcedOrFly || currOutCount_ > 2) {
        completeRunners();
    } else if (currOutCount_ == 2) {
        // Index -1 clears the whole list, so no run is left waiting for judgement.
        ResetJudgewaitScoreRunner(-1);
    } else if (!GetRunnerAI(RoleOf(static_cast<int>(role) - 1))) {
        // Reached only when nobody holds the role directly behind; otherwise the list is left
        // alone for now. Example: a play starts with one out, a second is made, and the batter is
        // then forced out. If IsDoublePlay holds, the live count of 2 makes this the third out and
        // the waiting runs are cleared.
        if (outs == 2 && doublePlay) {
            ResetJudgewaitScoreRunner(-1);
        } else {
            completeRunners();
        }
    }

    // What follows places a batter who was put out before he had any base; for all other runners
    // the work ends here.
    if (role != Role::ePP_BATTER || runner->currentBase() != MBaseType::None) return;
    const HitResult hr = info ? info->hitResult : HitResult::None;
    // After a strikeout, a bunt out or a caught foul fly he is neither turned toward first base
    // nor given the out motion below.
    if (hr == HitResult::StrikeOut || hr == HitResult::BuntOut || (hr == HitResult::FlyOut && info && info->isFoul)) return;
    const float toFirst = CalculateUtility::CalcDistance_Runner2Base(Role::ePP_BATTER, MBaseType::Base1);
    // Closer to first base than the table's distance and not yet there, he is not stopped, so the
    // run under way goes on to the base.
    if (toFirst < OffenseConstTBL::GetData(OffenseConst::Base1OutForceMotionDist) && !runner->isBaseReach()) return;
    if (runner->currState() != S::Run) Utility::SetLookAt(runner->GetModel(), Utility::GetBasePos(MBaseType::Base1));
    // Turning the model is done on each client, but the stop and the out motion are started only
    // where the offence is controlled.
    if (!IsMyClientControl()) return;
    runner->SetStopMove(MBaseType::Base1);
    if (runner->runnerMotion()) runner->runnerMotion()->SetBatterRunnerOut();
}

void OffenseManager::OnSafe(IRunnerAI& runner) {
    if (RunnerAI* r = runner.AsRunnerAI()) r->SetOut(false);
}

void OffenseManager::RunnerRecord() {
    // The time stored here is the point OnRewind goes back to, and the base runners record their
    // motions at the same moment. The batter is not recorded, since the rewind places him afresh.
    hitTime_ = curTime_;
    for (int slot = 1; slot <= 3; ++slot) {
        if (RunnerAI* r = GetRunner(slot)) r->RecordMotion();
    }
}

void OffenseManager::OnRewind() {
    // The time of the rewind is saved before the clock is overwritten. With the hit at 1.2 and a
    // rewind at 4.0, rewindTime_ becomes 4.0 and curTime_ 1.2, and the runners are then rewound to
    // 1.2.
    rewindTime_ = curTime_;
    curTime_ = hitTime_;
    if (RunnerAI* batter = GetRunner(0)) {
        if (ActorObject* model = batter->GetModel()) {
            model->SetPosition(Utility::GetDefaultPosition(Role::ePP_BATTER, batter->isLeftHand()));
        }
        if (IPlayFunctions* f = Instance::PLAY_FUNCTIONS()) f->SetBatterHitStep(batter_hitstep::swing, true);
    }
    for (int slot = 1; slot <= 3; ++slot) {
        if (RunnerAI* r = GetRunner(slot)) r->RewindRunner(curTime_);
    }
}

// ---- received records --------------------------------------------------------------------------

bool OffenseManager::AcceptsRecord(const char* kind, E_PLAYER_POSITION role, bool valid) const {
    // A client that runs the offence makes these states itself, so a received record would compete
    // with its own decisions. This is tested before the values, so the log names that reason
    // first.
    if (IsMyClientControl()) {
        Engine::Debug::LogError(Text::Format("[OFFENSE] {0} record for {1} dropped: this client runs the offense", kind, role));
        return false;
    }
    if (!valid) {
        Engine::Debug::LogError(Text::Format("[OFFENSE] {0} record for {1} dropped: malformed values", kind, role));
        return false;
    }
    return true;
}

void OffenseManager::SetRunnerState_Network(RunnerAI* runner, const RunnerStateEvent& record, int checkCurrBase) {
    if (!runner) return;
    // A Hold sent as 17 comes from an over-lead.
    const bool overLeadHold = record.state == 17;
    // The special value is turned into Hold before the range check, so the check and the state
    // entry below see an ordinary state number.
    const int state = overLeadHold ? static_cast<int>(S::Hold) : record.state;
    const bool valid = state >= 0 && state <= static_cast<int>(S::MoveDugOut) && Finite(record.enterTime) &&
                       Finite(record.exitTime) && checkCurrBase >= 0 && checkCurrBase < static_cast<int>(RunDirection::TOTAL);
    if (!AcceptsRecord("state", runner->playerRole(), valid)) return;

    const auto direction = static_cast<RunDirection>(checkCurrBase);
    // A direction that yields no current base or no target base leaves the runner's present value
    // unchanged instead of overwriting it with None.
    if (const MBaseType current = RunnerUtiliy::GetCurrentBaseByDirection(direction); current != MBaseType::None) {
        runner->SetCurrentBase(current);
    }
    if (const MBaseType target = RunnerUtiliy::GetTargetBaseByDirection(direction); target != MBaseType::None) {
        runner->SetTargetBase(target, false);
    }
    if (overLeadHold) {
        // The over-lead mark is set before the state is handed over, so it is already in place
        // when the runner takes up the Hold.
        if (InfoContainer* info = Instance::INFO_CONTAINER()) info->SetRunnerOverLead(runner->playerRole(), true);
    }
    runner->SetStateByNetwork(std::make_shared<RStateInfo>(static_cast<RunnerState>(state), record.enterTime, record.exitTime));
}

void OffenseManager::SetRunnerMove_Network(RunnerAI* runner, const RunnerMoveEvent& record) {
    if (!runner || !runner->move()) return;
    const bool valid = record.moveType >= 0 && record.moveType <= static_cast<int>(RMoveType::RemoveMotionMove) &&
                       Finite(record.startTime) && Finite(record.endTime) && Finite(record.endPos) &&
                       BaseNumber(record.targetBase) >= 0 && BaseNumber(record.targetBase) <= 4;
    if (!AcceptsRecord("move", runner->playerRole(), valid)) return;
    IRunnerMove& move = *runner->move();
    // The start point is worked out here and passed beside the record. During an Accel move it is
    // that move's end, so the new leg joins on without a jump; otherwise it is where his feet are
    // now.
    Engine::Vector3 start = move.GetCurrentMoveType() == RMoveType::Accel ? move.CurrentEndPos() : runner->GetFootStepPos();
    // A base runner still in Wait starts from his lead path instead, which replaces the point
    // chosen above.
    if (runner->currState() == S::Wait && runner->playerRole() != Role::ePP_BATTER) {
        start = Utility::GetLeadPathPos(runner->currentBase(), runner->leadEndPosition());
    }
    move.SetMoveByNetwork(std::make_shared<RMoveInfo>(record, static_cast<RMoveType>(record.moveType), start));
}

void OffenseManager::SetRunnerMotion_Network(RunnerAI* runner, const RunnerMotionEvent& record) {
    if (!runner || !runner->runnerMotion()) return;
    const bool valid = record.motionType >= 0 && record.motionType < static_cast<int>(RMotionType::total) &&
                       Finite(record.playTime);
    if (!AcceptsRecord("motion", runner->playerRole(), valid)) return;
    // A batter event goes to the batter's own motion player and never reaches the runner timeline;
    // without such a player it is ignored. The same type for another role falls through to the
    // runner's motion.
    if (record.motionType == static_cast<int>(RMotionType::BatterEvent) && runner->playerRole() == Role::ePP_BATTER) {
        if (runner->batterMotion()) runner->batterMotion()->PlayBatterEventMotion(record.param, record.detail);
        return;
    }
    runner->runnerMotion()->SetMotionByNetwork(record);
}

}  // namespace Vesk::Mechanism

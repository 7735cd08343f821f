// The runner's status rules, base bookkeeping, lead placement and reach condition.
#include "mechanism/offense/RunnerAI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/IRunnerMotion.h"
#include "mechanism/offense/IRunnerMove.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/Runner_Ref.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <algorithm>

namespace Vesk::Mechanism {

namespace {

using S = RunnerState;

}  // namespace

// These free functions accept a null runner and a runner without a model: the getter then gives
// null, the foot position falls back to zero for a null runner, and placing does nothing.
ActorObject* RunnerModelOf(const RunnerAI* runner) { return runner ? runner->GetModel() : nullptr; }
Engine::Vector3 RunnerFootStepOf(const RunnerAI* runner) { return runner ? runner->GetFootStepPos() : Engine::Vector3::zero; }
void PlaceRunnerModel(const RunnerAI* runner, Engine::Vector3 pos) {
    if (ActorObject* m = RunnerModelOf(runner)) m->SetPosition(pos);
}

bool RunnerAI::IsBaseRole() const { return actor_ && (actor_->isBatter() || actor_->isRunner()); }

// Role 10 gives 0, and roles 11 to 13 give 1 to 3. Without an actor the result is -10, so a test
// such as "target is startBase() + 1" compares with -9.
int RunnerAI::startBase() const { return actor_ ? static_cast<int>(actor_->playerRole) - 10 : -10; }

MBaseType RunnerAI::StartBase() const { return BaseAt(startBase()); }

bool RunnerAI::OverLeading() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->GetIsOverLead(playerRole());
}

// The distance runs from currentBase_, not from the base he started on.
Engine::Vector3 RunnerAI::LeadPos(float dist) const { return Utility::GetLeadPathPos(currentBase_, dist); }

// A positive distance counts as already set and is kept. Callers read leadEndPosition_ right after
// this, so it has to come first; without play functions the value stays as it was.
void RunnerAI::EnsureLead() {
    if (leadEndPosition_ > 0.0f) return;
    if (IPlayFunctions* f = Instance::PLAY_FUNCTIONS()) f->SetAILeadPosition(startBase());
}

void RunnerAI::Place(Engine::Vector3 pos) const {
    if (ActorObject* m = GetModel()) m->SetPosition(pos);
}

void RunnerAI::LookAt(Engine::Vector3 pos) const { Utility::SetLookAt(GetModel(), pos); }

// The order of the tests matters: past third base wins over the state, and standing wins over the
// target. Standing with currentBase_ numbered 2 gives the value two after OnBatterBox, while
// running toward base 3 gives the direction whose value is 3. The switch is reached only when he
// is off his base with current and target equal, which means he is going back.
RunDirection RunnerAI::runState() const {
    if (currentBase_ > MBaseType::Base3) return RunDirection::OnBaseH;
    if (isBaseReach()) return static_cast<RunDirection>(static_cast<int>(RunDirection::OnBatterBox) + BaseNumber(currentBase_));
    if (currentBase_ != targetBase_) return static_cast<RunDirection>(std::clamp(BaseNumber(targetBase_), 0, 4));
    switch (currentBase_) {
        case MBaseType::Base1: return RunDirection::Return1B;
        case MBaseType::Base2: return RunDirection::Return2B;
        default: return RunDirection::Return3B;
    }
}

// Judged by the state alone, not by where the model is. Hold counts as standing on the base unless
// he is over-leading, since that flag means he is away from it.
bool RunnerAI::isBaseReach() const {
    switch (currState()) {
        case S::Wait:
        case S::Lead:
        case S::OverLead:
        case S::Returnbase:
        case S::OverLeadReturn:
        case S::Reach:
        case S::MoveStop:
        case S::TagUp:
        case S::MoveDugOut: return true;
        case S::Hold: return !OverLeading();
        default: return false;
    }
}

// Tells whether he has to run. On a steal, hold or wild pitch there is no force unless
// NotOutSituation is set, and this is settled before the actor is looked at.
bool RunnerAI::isForce() const {
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) {
        const bool looseBall = info->StealOrHoldOrWildPitch || info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch;
        if (looseBall && !info->NotOutSituation) return false;
    }
    if (!actor_) return true;
    const int role = static_cast<int>(actor_->playerRole);
    // The batter is forced while he is still in the box or on his way to first.
    if (role == 10) {
        return (targetBase_ == MBaseType::Base1 && currentBase_ < MBaseType::Base1) ||
               runState() == RunDirection::OnBatterBox;
    }
    if (role < 11 || role > 13) return true;
    // Every slot behind him, down to the batter, holds a live runner.
    bool chain = true;
    // Role 12 needs live runners in roles 11 and 10; one empty or out slot breaks the chain.
    // Without an offense manager no slot can be filled, so the chain is broken too.
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    for (int r = role - 1; r >= 10 && chain; --r) {
        const RunnerAI* behind = offense ? offense->GetRunnerAI(static_cast<E_PLAYER_POSITION>(r)) : nullptr;
        chain = behind && !behind->isOut();
    }
    // On a base the chain alone decides. Once moving, he must also be heading forward to the base
    // right after his start: one who started on 1 is forced to 2 but no longer when his target is
    // 3.
    if (isBaseReach()) return chain;
    if (currentBase_ >= targetBase_) return false;
    return chain && BaseNumber(targetBase_) == startBase() + 1;
}

// A fair hit turns the run into ordinary base running, while a foul leaves the steal standing. The
// steal flag counts only for the base next to his start, and without an info container the answer
// is false.
bool RunnerAI::isSteal() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->isHit && !info->isFoul) return false;
    if (!(isAdvance() && BaseNumber(targetBase_) == startBase() + 1)) return false;
    return info && info->GetIsSteal(playerRole());
}

// True for less than one second after entering Reach, and not when he came there from Hold.
bool RunnerAI::ForceSafeSign() const {
    const RStateInfo* cur = curStateEntry();
    return cur && cur->state == S::Reach && prevState() != S::Hold && curTime() - cur->enterTime < 1.0f;
}

E_PLAYER_POSITION RunnerAI::playerRole() const { return actor_ ? actor_->playerRole : E_PLAYER_POSITION::ePP_NONE; }

void RunnerAI::SetPlayerRole(E_PLAYER_POSITION role) {
    if (actor_) actor_->SetPlayerPosition(role);
}

bool RunnerAI::isLeftHand() const { return actor_ && actor_->isLeftHand; }

ActorObject* RunnerAI::GetModel() const { return actor_ ? actor_->model.get() : nullptr; }

float RunnerAI::GetAttrib(ActorAttributeType type) const { return actor_ ? actor_->actorAttrib.GetAttrib(type) : 0.0f; }

// Without a model he is taken to be on his current base, so distance and time estimates still have
// a position to work from.
Engine::Vector3 RunnerAI::GetPosition() const {
    const ActorObject* m = GetModel();
    return m ? m->GetPosition() : Utility::GetBasePos(currentBase_);
}

Engine::Vector3 RunnerAI::GetFootStepPos() const {
    const ActorObject* m = GetModel();
    return m ? m->GetFootStepPos_YZero() : Utility::GetBasePos(currentBase_);
}

Engine::Vector3 RunnerAI::GetForwardVector() const {
    const ActorObject* m = GetModel();
    if (!m || !m->gameObject()) return {1.0f, 1.0f, 1.0f};
    return m->gameObject()->transform()->forward();
}

int RunnerAI::GetMoveType() const { return move_ ? static_cast<int>(move_->GetCurrentMoveType()) : 0; }

bool RunnerAI::curvedMove() const { return move_ && move_->GetCurrentMoveType() == RMoveType::Curve; }

// Without a move object the end time is now, whereas moveRemainTime() gives -1 in that case;
// callers can tell "no move" apart only through the latter.
float RunnerAI::MoveEndTime() const { return move_ ? move_->GetEndTime() : curTime(); }

float RunnerAI::moveRemainTime() const { return move_ ? move_->GetRemainTime(curTime()) : -1.0f; }

float RunnerAI::motionRemainTime() const { return motion_ ? motion_->GetRemainTime(curTime()) : -1.0f; }

float RunnerAI::GetRunSpeed() const { return move_ ? move_->GetRunnerSpeed() : -1.0f; }

// True for the runner from third, for a steal, and for a runner who is not heading to a farther
// base.
bool RunnerAI::LinearMoveCheck() const {
    return playerRole() == E_PLAYER_POSITION::ePP_RUNNER_3B || isSteal() || currentBase_ >= targetBase_;
}

// Gives the kind of second lead, 1 to 3, where 1 is no extra lead. The option for AI offense is
// tested first and so overrides over-leading, outs and speed. With thresholds of, say, 6 and 7, a
// speed of 6.5 gives 2 and 7.5 gives 3.
int RunnerAI::CheckSecondLead() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->OffenseControlType == MControlType::AI && Utility::OptionFlag(Option::Flag::Disable_AI_Additional_Lead)) {
        return 1;
    }
    if (OverLeading()) return 2;
    if ((info && info->outCount > 1) || currentBase_ == MBaseType::Base3) return 2;
    const float speed = GetRunSpeed();
    const float second = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::SecondLeadRunnerSpeed);
    const float fake = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::StealFakeLeadSpeed);
    if (speed > second && speed > fake) return 3;
    if (speed > second) return 2;
    return 1;
}

// Unlike the other overload, this one looks at neither the AI option nor over-leading, so callers
// must handle those themselves. kind is written before any test and is therefore valid, as 1, when
// the result is false.
bool RunnerAI::CheckSecondLead(int& kind) const {
    kind = 1;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if ((info && info->outCount > 1) || currentBase_ == MBaseType::Base3) {
        kind = 2;
        return true;
    }
    const float speed = GetRunSpeed();
    if (speed > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::SecondLeadRunnerSpeed)) {
        kind = speed > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::StealFakeLeadSpeed) ? 3 : 2;
        return true;
    }
    return false;
}

// Sets where he runs now (targetBase_) and which base is remembered for later (reserveBase_). A
// value beyond BaseH can become the target but is never reserved, so the earlier reservation
// survives it.
void RunnerAI::SetTargetBase(MBaseType eBase, bool bForce) {
    const bool reservable = eBase <= MBaseType::BaseH;
    if (bForce) {
        targetBase_ = eBase;
        if (reservable) reserveBase_ = eBase;
        return;
    }
    if (isAdvance()) {
        // A trip is never extended here: a farther base is only reserved.
        if (eBase <= targetBase_) targetBase_ = eBase;
        if (reservable) reserveBase_ = eBase;
        return;
    }
    // A runner who is not advancing cannot be sent back past his start. Started on 2 and standing
    // there, a request for Base1 makes Base2 the target, yet Base1 is what gets reserved.
    MBaseType target = eBase;
    if (eBase <= currentBase_ && BaseNumber(eBase) < startBase()) target = StartBase();
    targetBase_ = target;
    if (reservable) reserveBase_ = eBase;
}

void RunnerAI::SetNextBase(MBaseType eBase) {
    if (eBase <= MBaseType::BaseH) reserveBase_ = eBase;
}

// Makes current, target and reserved base agree, which leaves no trip pending; a value beyond
// BaseH leaves the reservation alone.
void RunnerAI::ClearBaseInfo(MBaseType base) {
    currentBase_ = targetBase_ = base;
    if (base <= MBaseType::BaseH) reserveBase_ = base;
}

// Going out ends the reservation at the base he is running to, so no farther base stays pending.
// Clearing the flag does not bring the earlier reservation back.
void RunnerAI::SetOut(bool out) {
    isOut_ = out;
    AniParamFunc::SetBool(actor_, "bOut", out);
    if (out && targetBase_ <= MBaseType::BaseH) reserveBase_ = targetBase_;
}

void RunnerAI::SetActive(bool active) {
    if (actor_) actor_->SetActive(active);
}

void RunnerAI::RecordMotion() {
    if (motion_) motion_->RecordMotion();
}

// position is a distance along the lead path. The run path must start from the new lead point, or
// his next run would begin elsewhere. Only a tool call also moves the model and enters Lead.
void RunnerAI::SetLeadPosition(float position, bool isTool) {
    leadEndPosition_ = position;
    const Engine::Vector3 leadPos = LeadPos(position);
    if (move_) move_->SetRunPathStartPos(leadPos, currentBase_, StartBase());
    if (!isTool) return;
    Place(leadPos);
    SetRunnerState(S::Lead, 0.0f, true);
}

// Puts him at the end of the lead including its second part. The extra goes into a local distance,
// so leadEndPosition_ keeps the first lead and repeated calls do not add up.
void RunnerAI::SetRunnerOnLeadPos() {
    EnsureLead();
    float d = leadEndPosition_;
    if (OverLeading()) {
        d += RunnerMotionConstTBL::GetData(RunnerMotionConstType::SecondLeadSlowDist);
    } else {
        int kind = 1;
        CheckSecondLead(kind);
        if (kind == 2) d += RunnerMotionConstTBL::GetData(RunnerMotionConstType::SecondLeadNormalDist);
        if (kind == 3) d += RunnerMotionConstTBL::GetData(RunnerMotionConstType::SecondLeadFakeDist);
    }
    // PlayerRunnerStateLeadMove stops moving the model while this flag is set, so its animation
    // does not carry him away from the spot given here.
    AniParamFunc::SetBool(actor_, "LeadEnd", true);
    Place(LeadPos(d));
}

// Places him at the first lead alone, without the second-lead extra of SetRunnerOnLeadPos().
void RunnerAI::SetRunnerOnLeadPosition() {
    SetStopMove(MBaseType::None);
    EnsureLead();
    Place(LeadPos(leadEndPosition_));
}

// Raises the steal flag for a runner already on his way to the next base in a steal scene.
// isSteal() reads the same flag, so it changes its answer from here on.
void RunnerAI::CheckDelayedSteal() {
    const OffenseManager* offense = OffenseManager::Current();
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info || !offense || !isAdvance() || !offense->isStealScene()) return;
    if (BaseNumber(targetBase_) == startBase() + 1) info->SetIsSteal(playerRole(), true);
}

// Collects what the choice of a reach motion depends on, all taken at the same moment. defTime and
// runTime both refer to the target base, so they can be compared; runTime is -1 when there are no
// runner functions to estimate it.
RReachMotionCondition RunnerAI::GetMotionCondition(int param) const {
    RReachMotionCondition c;
    c.role = playerRole();
    c.state = currState();
    c.runnerSpeed = GetRunSpeed();
    c.currentBase = currentBase_;
    c.targetBase = targetBase_;
    c.advance = isAdvance();
    c.steal = isSteal();
    c.curve = curvedMove();
    c.defTime = Utility::GetDefenseExpectTimeFromNow(BaseNumber(targetBase_), false);
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    c.runTime = funcs ? funcs->CalcExpectedRunTime(*this, GetPosition(),
                                                   Utility::GetBasePos(targetBase_), false, false)
                      : -1.0f;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    c.LRValue = info ? info->LRValue : 0.0f;
    c.forceMotion = param;
    return c;
}

}  // namespace Vesk::Mechanism

/*
 * Runs the defence's step and answers questions about the state of the current play. DUpdate
 * advances one clock and then drives timers, fielders, the idle and tag checks and the formation
 * from it, so their times are comparable only on that clock. The status queries combine the
 * sub-managers' pending and done flags, and the event handlers at the end pass straight to the
 * installed plays. Sub-managers may be absent, so null checks run throughout and a missing one
 * reads as idle.
 */
#include "mechanism/defense/DefenseManager.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DCatchIdleManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DUserControllManager.h"
#include "mechanism/defense/IDefensePlayer.h"
#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/motion/DefenseFormationTBL.h"

#include <initializer_list>
#include <limits>
#include <utility>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;

bool Pending(const DManagerBase* m) { return m && m->IsPending(); }

// Without an info container the type is None, so every control query below answers false,
// IsMyClientControl included.
MControlType ControlType() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->DefenseControlType : MControlType::None;
}

}  // namespace

DefenseManager* DefenseManager::Current() {
    IDefenseManager* m = Instance::DEFENSE_MANAGER();
    return m ? m->AsDefenseManager() : nullptr;
}

void DefenseManager::SetupDefensePlayer() {
    for (int i = 0; i < 9; ++i) SetPlayer(i, dynamic_cast<IDefensePlayer*>(Instance::GetDPlayer(i)));
}

void DefenseManager::SetPlayer(int idx, IDefensePlayer* player) {
    if (idx < 0 || idx > 8) return;
    DefensePlayer[static_cast<size_t>(idx)] = player;
    if (!player) return;
    // A fielder can keep this callback longer than the manager lives. The weak flag is tested
    // before BallPos touches this, and an expired one yields the zero vector.
    player->SetBallOrBallCatcherPosDelegate([this, alive = std::weak_ptr<bool>(alive_)] {
        return alive.expired() ? Vector3::zero : BallPos();
    });
}

template <class F>
void DefenseManager::ForEachFielder(F&& f) const {
    for (IDefensePlayer* p : DefensePlayer) {
        if (p) f(*p);
    }
}

// Roles count from 1 and slots from 0, so role 1 is slot 0 and role 9 is slot 8. The int overload
// takes the slot itself: the same number passed to each names different fielders.
IDefensePlayer* DefenseManager::GetDPlayer(Role role) const {
    const int r = static_cast<int>(role);
    return r >= 1 && r <= 9 ? DefensePlayer[static_cast<size_t>(r - 1)] : nullptr;
}

IDefensePlayer* DefenseManager::GetDPlayer(int idx) const {
    return idx >= 0 && idx <= 8 ? DefensePlayer[static_cast<size_t>(idx)] : nullptr;
}

// While play is off nothing here moves: no clock, timers, fielders or tag. The clock advances
// first so that everything after it in the step sees the same new time.
void DefenseManager::DUpdate(bool bFixed) {
    if (!play_) return;
    curTime_ += bFixed ? Engine::Time::fixedDeltaTime() : Engine::Time::deltaTime();
    invokes_.Fire();
    // A late release still runs once: the pending timer goes first.
    if (invokes_.Pending("OnThrowBallStart") && InvokedThrowStartTIme < curTime_) {
        invokes_.Cancel("OnThrowBallStart");
        OnThrowBallStart();
    }
    BallPhysics* ball = Ball();
    ForEachFielder([&](IDefensePlayer& p) { p.Update(curTime_, ball); });
    RunCatchIdleCheck();
    RunTagCheck();
    if (fieldFormation_) fieldFormation_->Update(curTime_);
}

void DefenseManager::RunCatchIdleCheck() {
    // Update is asked only once the check is set up, and a true answer requests the next play with
    // no base pressed, reached or tagged.
    if (!catchIdle_ || !catchIdle_->SetupDone || !catchIdle_->Update()) return;
    BaseDefense(MBaseType::None, MBaseType::None, false, MBaseType::None, false);
    // Only a play that started ends the re-check; otherwise it keeps waiting.
    if (!IsPlayDone(false, false, MBaseType::None)) catchIdle_->Reset();
}

void DefenseManager::RunTagCheck() {
    // Update returning true means the tag goes on. On false the tag is cancelled without a
    // next-play check, and the idle check is armed on the ball holder instead, so the follow-up
    // comes from RunCatchIdleCheck after the wait.
    if (!Pending(tag_.get()) || tag_->Update(curTime_)) return;
    CancelTag(false);
    if (catchIdle_) catchIdle_->Setup(GetDPlayer(ballHavePlayer_), DDefine::Idle_Check_Time_After_Tag);
}

void DefenseManager::RestartClock(bool rebaseScheduled) {
    // The elapsed time has to be handed out before the clock is zeroed, or the shift would be
    // lost. Only the fielders and the formation receive it; the keyed timers and
    // InvokedThrowStartTIme are not changed here.
    if (rebaseScheduled) {
        const float elapsed = curTime_;
        ForEachFielder([&](IDefensePlayer& p) { p.ReCalcCurTime(elapsed); });
        if (fieldFormation_) fieldFormation_->ReCalcCurTime(elapsed);
    }
    curTime_ = 0.0f;
}

void DefenseManager::SetPlay(bool bPlay) {
    play_ = bPlay;
    // A negative clock is lifted to 0 when play starts, while a positive one carries on, so
    // stopping and resuming does not lose time.
    if (play_ && curTime_ < 0.0f) curTime_ = 0.0f;
}

void DefenseManager::SetBallHavePlayer(Role role) {
    ballHavePlayer_ = role;
    // Clearing the holder also clears the attach role, so a later AttachBall with ePP_NONE finds
    // nobody. Setting a real holder leaves the attach role alone.
    if (role == Role::ePP_NONE) CurrentBallAttachPlayer = Role::ePP_NONE;
}

bool DefenseManager::IsAIControl() const { return ControlType() == MControlType::AI; }
bool DefenseManager::IsPlayerControl() const { return ControlType() == MControlType::Player; }
bool DefenseManager::IsReplayRecording() const { return ControlType() == MControlType::Replay_Recording; }
bool DefenseManager::IsReplayPlaying() const { return ControlType() == MControlType::Replay_Playing; }
bool DefenseManager::IsMyClientControl() const { return IsAIControl() || IsPlayerControl() || IsReplayRecording(); }
bool DefenseManager::IsFormationHost() const { return IsMyClientControl() || IsReplayPlaying(); }

// The play is done when no catch, throw, run or tag is pending. Juggling is asked separately
// because it keeps the play open even when the loose-ball catch is not pending. With tagException
// set and a tag pending at Base2, a user request for Base2 gets true and one for Base3 gets false.
bool DefenseManager::IsPlayDone(bool tagException, bool /*fromThrowCatch*/, MBaseType UserControl) const {
    if (Pending(hitCatch_.get()) || Pending(throw_.get()) || Pending(throwCatch_.get()) ||
        Pending(runToBase_.get()) || Pending(loseBallCatch_.get())) {
        return false;
    }
    if (loseBallCatch_ && loseBallCatch_->OnJuggle()) return false;
    if (!Pending(tag_.get())) return true;
    // A tag at the base the user asked for does not hold the play open.
    return tagException && UserControl != MBaseType::None && UserControl == tag_->TagBase();
}

// Catches, tags and juggling block the end of the turn in every case. Throws and runs block it
// only until FirstDefenseAfterCatchDone is set.
bool DefenseManager::IsEnableTurnEnd() const {
    if (Pending(hitCatch_.get()) || Pending(tag_.get()) || Pending(loseBallCatch_.get())) return false;
    if (loseBallCatch_ && loseBallCatch_->OnJuggle()) return false;
    return FirstDefenseAfterCatchDone ||
           (!Pending(throw_.get()) && !Pending(throwCatch_.get()) && !Pending(runToBase_.get()));
}

// Returns -1 when no hit catch is recorded, the time left while a catch is pending, and 0 once
// none is. A catch due at 4.2 s gives 1.2 at clock 3.0. The hit catch is asked before the loose
// ball, so it wins if both are pending.
float DefenseManager::GetCatchRemainTime() const {
    if (!hitCatch_ || !hitCatch_->HasRecord()) return -1.0f;
    if (hitCatch_->IsPending()) return hitCatch_->CatchTime() - curTime_;
    if (Pending(loseBallCatch_.get())) return loseBallCatch_->CatchTime() - curTime_;
    return 0.0f;
}

IDefenseManager::TagAttempt DefenseManager::GetTagAttempt() const {
    if (!tag_) return {};
    return TagAttempt{tag_->TagBase(), tag_->SetupDone, tag_->PlayDone};
}

float DefenseManager::GetTagWaitTime() const { return tag_ ? curTime_ - tag_->StartTime() : -1.0f; }

HIT_CATCH_SPEED_TYPE DefenseManager::GetHitCatchSpeedType() const {
    return hitCatch_ && hitCatch_->HasRecord() ? hitCatch_->SpeedType() : HIT_CATCH_SPEED_TYPE::SafeSpeed;
}

BallManager* DefenseManager::BALL_MANAGER() const { return BallManager::Current(); }

BallPhysics* DefenseManager::Ball() const {
    const BallManager* balls = BALL_MANAGER();
    return balls ? balls->ballPhysics() : nullptr;
}

// Brings the fielders, sub-managers and hub flags back to the start of a play. The clock, the play
// flag, the ball holder and the attach role are not assigned here, so a caller that needs those
// changed uses their own setters.
void DefenseManager::Reset() {
    isAfterRewind_ = false;
    ForEachFielder([](IDefensePlayer& p) {
        p.Reset(true);
        p.RenewPlayKey();
        p.SetErrorCount(0);
    });
    for (DManagerBase* m : std::initializer_list<DManagerBase*>{hitCatch_.get(), throw_.get(), throwCatch_.get(),
                                                                tag_.get(), runToBase_.get(), timeExpect_.get()}) {
        if (m) m->Reset();
    }
    if (userControl_) userControl_->SetReserveBase(MBaseType::None);
    if (catchIdle_) catchIdle_->Reset();
    if (fieldFormation_) fieldFormation_->Reset(true, true);
    if (loseBallCatch_) loseBallCatch_->Reset();
    // Timers left from the previous play would otherwise fire from DUpdate into the new one, such
    // as a pending throw start.
    invokes_.Clear();
    if (errorJudge_) errorJudge_->Reset();
    InvokedThrowStartTIme = 0.0f;
    if (InfoContainer* info = Instance::INFO_CONTAINER()) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::None, HITBALL_CATCH_TYPE::None);
        info->SetStealOrHoldOrWildPitch(false);
        info->SetNotOut(false);
        info->RunnerHoldDelay = 0.0f;
        info->HoldBase = MBaseType::None;
    }
    FirstDefenseAfterCatchDone = false;
    EndSituationOneMoreThrow = false;
    ClearReserve();
}

// An unknown group leaves both the current formation and its ID as they were. The ID is stored
// before the formation manager is checked, so it changes even when there is no manager to move
// anyone.
void DefenseManager::SetFormationShift(int formationGroupTID, bool bHomerunFormation) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    const FormationData* row = DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, formationGroupTID);
    if (!row) return;
    CurrentFormationID = formationGroupTID;
    if (!fieldFormation_) return;
    IRunnerAI* runner1B = Instance::GetRunner(Role::ePP_RUNNER_1B);
    IRunnerAI* runner3B = Instance::GetRunner(Role::ePP_RUNNER_3B);
    fieldFormation_->Reset(false, false);
    fieldFormation_->OnFormationShift(*row, bHomerunFormation, runner1B, runner3B);
}

void DefenseManager::AttachBall(Role playerPosition, BallAttachType type) {
    // ePP_NONE stands for whoever had the ball attached last, which lets a caller move it between
    // glove and hand without knowing the role.
    if (playerPosition == Role::ePP_NONE) playerPosition = CurrentBallAttachPlayer;
    IDefensePlayer* fielder = GetDPlayer(playerPosition);
    if (!fielder) return;
    CurrentBallAttachPlayer = playerPosition;
    // The role is already recorded by this point, so any other attach type changes who counts as
    // the carrier without moving the ball object.
    if (type != BallAttachType::Hand && type != BallAttachType::Glove) return;
    BallManager* balls = BALL_MANAGER();
    Actor* actor = fielder->GetActor();
    if (!balls || !actor || !actor->model || !actor->model->gameObject()) return;
    Engine::Transform* holder = type == BallAttachType::Hand ? actor->model->throwHand() : actor->model->glove();
    if (!holder) return;
    balls->CatchTheBall(holder->gameObject(), actor->model->gameObject()->transform());
}

Vector3 DefenseManager::FootOf(Role role, Vector3 otherwise) const {
    const IDefensePlayer* p = GetDPlayer(role);
    return p ? Ground(p->GetFootStepPos()) : otherwise;
}

// Gives the point fielders treat as the ball, which is often a fielder's feet and not the ball
// itself. During a steal or hold event it is fixed: the mound if the pitcher has the ball,
// otherwise the origin. Without a ball it is the zero vector.
Vector3 DefenseManager::BallPos() const {
    const BallPhysics* ball = Ball();
    if (!ball) return Vector3::zero;
    if (fieldFormation_) {
        const int e = fieldFormation_->GetCurEvent();
        if (e == IDFieldFormationManager::Runner_Steal || e == IDFieldFormationManager::Pitcher_Hold) {
            return ballHavePlayer_ == Role::ePP_P ? Vector3{0.0f, 0.0f, DDefine::Mound_Dist} : Vector3::zero;
        }
    }
    Vector3 pos = Ground(ball->transform()->position());
    // In this order; the last rule that applies wins.
    if (ballHavePlayer_ != Role::ePP_NONE) pos = FootOf(ballHavePlayer_, pos);
    if (Pending(hitCatch_.get())) pos = FootOf(hitCatch_->CatchPlayer(), pos);
    // Once the throw is released and its catch is still pending, the receiver's feet win over the
    // thrower's, even if the thrower is still recorded as holder.
    if (throw_ && throw_->SetupDone && throw_->PlayDone && Pending(throwCatch_.get())) {
        pos = FootOf(throwCatch_->Receiver(), pos);
    }
    return pos;
}

// Unlike BallPos, this looks at planned catch points and not at fielders' feet. A loose-ball catch
// that is set up overrides the hit catch, since it is tested later.
Vector3 DefenseManager::GetBallPos_For_Camera() const {
    const BallManager* balls = BALL_MANAGER();
    Engine::GameObject* ballObject = balls ? balls->ballObject() : nullptr;
    Vector3 pos = ballObject ? ballObject->transform()->position() : Vector3::zero;
    if (hitCatch_ && hitCatch_->HasMotionData() && hitCatch_->SetupDone) pos = Ground(hitCatch_->CatchPosition());
    if (loseBallCatch_ && loseBallCatch_->SetupDone && loseBallCatch_->CatchPlayer() != Role::ePP_NONE) {
        // Until the pick-up is done the camera point waits at the planned catch position. After
        // it, while the ball is still of the loose type, it follows the real ball object.
        const bool ballLooseAndPickedUp =
            balls && balls->GetBallType() == BallType::LoseBall && loseBallCatch_->PlayDone;
        pos = ballLooseAndPickedUp && ballObject ? Ground(ballObject->transform()->position())
                                                 : Ground(loseBallCatch_->CatchPosition());
    }
    return pos;
}

bool DefenseManager::IsHitCatchFail() const { return hitCatch_ && hitCatch_->IsCatchFail(); }

// The plan stays available after the catch is done, because only SetupDone is tested. Callers that
// need a catch still to come must check the time as well.
std::optional<IDefenseManager::CatchPlan> DefenseManager::HitCatchPlan() const {
    if (!hitCatch_ || !hitCatch_->SetupDone) return std::nullopt;
    return CatchPlan{hitCatch_->CatchPosition(), hitCatch_->CatchTime(), hitCatch_->MoveEndTime(), hitCatch_->IsFly()};
}

std::optional<IDefenseManager::CatchPlan> DefenseManager::LoseBallCatchPlan() const {
    if (!loseBallCatch_ || !loseBallCatch_->SetupDone) return std::nullopt;
    return CatchPlan{loseBallCatch_->CatchPosition(), loseBallCatch_->CatchTime(), loseBallCatch_->MoveEndTime(),
                     false};
}

std::optional<IDefenseManager::Impact> DefenseManager::FirstBallImpact() const {
    const BallPhysics* ball = Ball();
    if (!ball) return std::nullopt;
    return Impact{ball->GetImpactPosition(0), ball->GetImpactTime(0)};
}

// Without an estimator the answer is the largest float, so a comparison of times reads it as a
// play that comes too late, not as an immediate one.
float DefenseManager::GetExpectTimeFromNow(int base, bool bRunnerForce) const {
    return timeExpect_ ? timeExpect_->GetExpectTimeFromNow(base, bRunnerForce) : std::numeric_limits<float>::max();
}

// Formation events go directly to the formation manager, so they work even when no plays are
// installed.
void DefenseManager::OnFieldFormationEvent(int formationEvent) {
    if (fieldFormation_) fieldFormation_->OnEvent(formationEvent);
}

void DefenseManager::OnEnterThrowWait(bool setSign) {
    if (plays_) plays_->OnEnterThrowWait(setSign);
}
void DefenseManager::OnHold_Event() {
    if (plays_) plays_->OnHold_Event();
}
void DefenseManager::OnHold_Throw(MBaseType base) {
    if (plays_) plays_->OnHold_Throw(base);
}
void DefenseManager::OnEnterThrowStart(Vector3 pitchIndicatorPos) {
    if (plays_) plays_->OnEnterThrowStart(pitchIndicatorPos);
}
void DefenseManager::OnSteal() {
    if (plays_) plays_->OnSteal();
}
void DefenseManager::OnCatcherCatchSetup() {
    if (plays_) plays_->OnCatcherCatchSetup();
}
void DefenseManager::OnCatcherReturnBall(int returnBase) {
    if (plays_) plays_->OnCatcherReturnBall(returnBase);
}
void DefenseManager::OnStrikeOut() {
    if (plays_) plays_->OnStrikeOut();
}
void DefenseManager::OnWildPitch() {
    if (plays_) plays_->OnWildPitch();
}
void DefenseManager::OnHit() {
    if (plays_) plays_->OnHit();
}
void DefenseManager::OnHitDefenseSetup() {
    if (plays_) plays_->OnHitDefenseSetup();
}
void DefenseManager::OnRewind(DEFENSE_REWIND_TIMING timing) {
    if (plays_) plays_->OnRewind(timing);
}
void DefenseManager::OnRunnerRun(int targetBase) {
    if (plays_) plays_->OnRunnerRun(targetBase);
}
void DefenseManager::OnRunnerArrive(int reachedBase) {
    if (plays_) plays_->OnRunnerArrive(reachedBase);
}
void DefenseManager::OnHomeRun() {
    if (plays_) plays_->OnHomeRun();
}
void DefenseManager::OnBaseButton(MBaseType base) {
    if (plays_) plays_->OnBaseButton(base);
}
void DefenseManager::OnNotOut_Blocked() {
    if (plays_) plays_->OnNotOut_Blocked();
}
void DefenseManager::OnNotOut_WildPitch() {
    if (plays_) plays_->OnNotOut_WildPitch();
}
// Besides outside callers, RunCatchIdleCheck enters here. With no plays installed nothing starts,
// IsPlayDone stays true and the idle check keeps being asked.
void DefenseManager::BaseDefense(MBaseType userBase, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                                 bool connectedTag) {
    if (plays_) plays_->BaseDefense(userBase, arriveBase, fromThrowCatch, tagBase, connectedTag);
}
void DefenseManager::CancelTag(bool nextPlayCheck) {
    if (plays_) plays_->CancelTag(nextPlayCheck);
}
// DUpdate calls this itself when the scheduled start time has passed and the timer is still
// pending; it cancels the timer beforehand so that one throw does not start twice.
void DefenseManager::OnThrowBallStart() {
    if (plays_) plays_->OnThrowBallStart();
}

}  // namespace Vesk::Mechanism

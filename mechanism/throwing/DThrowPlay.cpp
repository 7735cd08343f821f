/*
 * Plays a prepared throw as a chain of named timers. Throw_Action schedules the motion start and
 * the release; the release launches the ball and schedules either OnThrowCatch or OnThrowCatchMiss
 * for the end of the flight. The steps share the throw manager's Info with its SetupDone and
 * PlayDone state, and the catch manager's Info, so the throw has to be set up before Throw_Action
 * does anything. Possession is cleared at the release and goes to the receiver at the catch, while
 * a miss leaves the ball loose and picks a chaser.
 */
#include "mechanism/throwing/DThrowPlay.h"

#include "engine/loop/Time.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DLoseBallCatchFunc.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/throwing/DThrowActs.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DThrowManager.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"

#include <cmath>
#include <optional>

namespace Vesk::Mechanism {

namespace {

using BoardReads::Outs;
using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Event = FIELD_FORMATION_EVENT;
using Behav = FIELD_FORMATION_BEHAVIOUR;
using Commentary = CallBackManager::Mechanism_Commentary;
using Sound = CallBackManager::Mechanism_Effect_Sound;

// Throw speeds are multiplied by this before they go to MakeThrowBall, so a speed of 40 is passed
// as 5.8.
constexpr float BallMass = 0.145f;
// Written to the receiver's CatchEndType parameter when an end act follows the catch; 0 is the
// reset value.
constexpr int EndActCatchType = 201;

}  // namespace

// The cast gives null when the manager is absent or of another type, so callers have to test the
// result.
DThrowCatchManager* DThrowPlay::Catch() const {
    return dynamic_cast<DThrowCatchManager*>(dManager.THROW_CATCH_MANAGER());
}

DPlayer* DThrowPlay::Fielder(Role role) const { return dynamic_cast<DPlayer*>(dManager.GetDPlayer(role)); }

void DThrowPlay::FormationEvent(int e) const { dManager.OnFieldFormationEvent(e); }

void DThrowPlay::FormationPlayerEvent(int e, DPlayer* p, MBaseType base, float delay) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        f->OnEventPlayer(static_cast<FIELD_FORMATION_EVENT>(e), p, base, delay);
    }
}

void DThrowPlay::RemoveReserved(DPlayer* p, bool noUpdate) const {
    IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER();
    if (f && p) f->RemoveReserveFormationBehaviour(p, dManager.CurTime(), noUpdate);
}

bool DThrowPlay::IsFormationHost() const { return dManager.IsFormationHost(); }

std::optional<FormationStep> DThrowPlay::CurrentBehaviourOf(const DPlayer* p) const {
    const IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER();
    return f && p ? f->CurrentBehaviourOf(p) : std::nullopt;
}

// Returns 0 when the player is null or has no current step. ChooseMissChaser relies on this, since
// it asks for the behaviour before it tests the pointer.
int DThrowPlay::FormationBehaviourOf(const DPlayer* p) const {
    const std::optional<FormationStep> step = CurrentBehaviourOf(p);
    return step ? static_cast<int>(step->kind) : 0;
}

void DThrowPlay::AddJudgeRotate() {
    if (IJudgeManager* judges = Instance::JUDGE_MANAGER()) judges->Set_Addtional_Rotate_Behav(true);
}

void DThrowPlay::Throw_Action() {
    // Both timers are dropped before the SetupDone test, so calling this again replaces an earlier
    // schedule, and calling it without a set-up throw simply cancels that schedule.
    DInvokeManager::RemoveInvoke("OnThrowMotionStart");
    DInvokeManager::RemoveInvoke("OnThrowBallStart");
    if (!throw_.SetupDone) return;
    const DThrowInfo& info = throw_.Info;
    const float now = dManager.CurTime();
    RemoveReserved(info.Player, false);
    DThrowActs(dManager).ThrowAct(&info);
    // Info.Time is a point on the defence clock. With Time 12.5 and now 12.1 the motion starts
    // after 0.4 s; with Time 12.0 it is already due and starts at once.
    if (info.Time < now) {
        OnThrowMotionStart();
    } else {
        DInvokeManager::Invoke("OnThrowMotionStart", [this] { OnThrowMotionStart(); }, info.Time - now);
    }
    DInvokeManager::Invoke("OnThrowBallStart", [this] { OnThrowBallStart(); }, info.BallStartTime - now);
    dManager.InvokedThrowStartTIme = info.BallStartTime;
}

void DThrowPlay::OnThrowMotionStart() {
    const DThrowInfo& info = throw_.Info;
    // The state is tested again because this usually runs from a timer: the setup may have been
    // cleared since, or the ball may already have left the hand.
    if (!throw_.SetupDone || throw_.PlayDone || !info.Player) return;
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        if (info.IsHold) {
            cb->PlayCommentary(Commentary::Hold);
        } else if (!info.IsRounding) {
            cb->PlayCommentary(Commentary::Throw);
        }
    }
    if (throw_.IsAttachBall()) {
        dManager.AttachBall(info.Player->DefenseRole(),
                            throw_.IsGloveThrow() ? BallAttachType::Glove : BallAttachType::Hand);
    }
    if (!info.IsToss) {
        // The sound leads the release by 0.25 s: with the release 0.6 s away it plays after 0.35
        // s. A toss schedules no sound.
        DInvokeManager::Invoke("ThrowSound", [this] { ThrowSound(); },
                               info.BallStartTime - dManager.CurTime() - 0.25f);
    }
}

void DThrowPlay::ThrowSound() {
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->PlayEffectSound(Sound::DefenseThrow);
}

float DThrowPlay::TimeScaledFlight(float flight) const {
    // At high game speed the fixed steps are too coarse for the ball's own timing.
    const DThrowCatchManager* tc = Catch();
    if (Engine::Time::timeScale() > DDefine::Too_Fast_Timescale_Standard && tc) {
        // ReachTime is a point in time, so the current time is taken off to get a delay. Without a
        // catch manager the measured flight is kept.
        return tc->Info.ReachTime - dManager.CurTime();
    }
    return flight;
}

// Moves the target of an on-base throw to where the receiver's current formation step ends, so the
// ball meets him there. Other behaviours than the four listed leave the planned target alone. It
// has to run before the trajectory and the throw direction are computed from TargetPos.
void DThrowPlay::RetargetToBaseBehaviour() {
    const DThrowCatchManager* tc = Catch();
    DThrowInfo& info = throw_.Info;
    if (!info.IsOnBaseCatch || !tc || !tc->Info.Player) return;
    const std::optional<FormationStep> b = CurrentBehaviourOf(tc->Info.Player);
    if (!b) return;
    const Behav kind = b->kind;
    if (kind == Behav::Approching_Base || kind == Behav::Base_Ready_Throw || kind == Behav::Base_Hold_Ready ||
        kind == Behav::Relay_Ready) {
        info.SetTargetPos(b->endPos);
    }
}

void DThrowPlay::OnThrowBallStart() {
    BallManager* balls = dManager.BALL_MANAGER();
    if (!balls || !throw_.SetupDone) return;
    DThrowInfo& info = throw_.Info;
    DThrowCatchManager* tc = Catch();
    const float now = dManager.CurTime();
    // For a hold throw the offence learns of it at the release: the runners' hold delay is
    // cleared, the event is sent, and only then do the runners react.
    if (info.IsHold) {
        if (InfoContainer* board = Instance::INFO_CONTAINER()) board->RunnerHoldDelay = 0.0f;
        if (EventManager* events = Instance::EVENT_MANAGER()) {
            events->OnEvent_Offense(OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, 1);
        }
        RunnerAIFunc::OnHold_RunnerRun();
    }
    // An infielder's wide throw short-hops the base man, who cannot hold it.
    if (info.IsThrowWide && info.Player && info.Player->isInfielder()) {
        // The wide flag is exchanged for the bound flag before the trajectory is computed, and the
        // catch is marked as missed so that the miss timer is chosen below. An outfielder's wide
        // flag stays set.
        info.IsThrowWide = false;
        info.IsThrowBound = true;
        if (tc) tc->Info.IsCatchMiss = true;
    }
    Vector3 start = Vector3::zero;
    if (info.Player) start = throw_.IsGloveThrow() ? info.Player->GlovePos() : info.Player->ThrowHandPos();

    const float flightTime = DThrowFunc::Adjust_RealReachTime(info, now);
    const bool runCatch = tc && tc->Info.IsRunCatch;
    // Roundings, tosses and throws to a running receiver take the even-speed path; the same flag,
    // negated, is the last argument of MakeThrowBall.
    const bool even = info.IsRounding || info.IsToss || runCatch;
    if (even) {
        // The catch height constant is divided by 100 to match world units, so a value of 150
        // would become 1.5. A bouncing throw ends at ground height instead.
        const float endHeight = info.IsThrowBound ? 0.0f : DDefine::Head_Hight_Catch_Height / 100.0f;
        throw_.CalcDetailEvenSpeed(flightTime, start, info.TargetPos, endHeight);
    } else {
        RetargetToBaseBehaviour();
        throw_.CalcDetail(flightTime, start, -1.0f, -1.0f);
    }
    // Measured only now because RetargetToBaseBehaviour may have moved TargetPos; an earlier value
    // could point at the old target.
    Vector3 d = Ground(info.TargetPos - start);
    balls->MakeThrowBall(start, d.normalized(), throw_.LH(), throw_.SPEED() * BallMass, !even);
    BallPhysics* ball = balls->ballPhysics();
    // The flight is timed to the point where the receiver's stretched arm meets the ball: for a
    // target 20 away and an arm length of 1, the time at distance 19.
    float flight = ball ? ball->Calc_Distance_Time(d.magnitude() - DDefine::ArmStretchLength) : 0.0f;
    // A ball that found no flight (nothing to land on) would be caught as it leaves the hand; the
    // planned arrival stands then.
    if (!(flight > 0.0f)) flight = flightTime;
    flight = TimeScaledFlight(flight);
    // The catch is scheduled first as the normal outcome. A miss removes this timer below, and
    // AdjustAim tells the two cases apart by whether it is still pending.
    DInvokeManager::Invoke("OnThrowCatch", [this] { OnThrowCatch(); }, flight);
    const Vector3 catchPoint = ball ? ball->GetPosition(flight) : info.TargetPos;

    if (tc) {
        DThrowCatchInfo& c = tc->Info;
        c.IsThrowWide = throw_.IsThrowWide();
        // A wide throw cannot count as a catch on the base, so OnThrowCatch will send no
        // base-catch report for it.
        if (c.IsThrowWide) c.IsOnBaseCatch = false;
        // A miss overrides the wide flag as well, and its timer takes the place of the catch timer
        // with the same flight time.
        if (c.IsCatchMiss) {
            c.IsThrowWide = false;
            c.IsOnBaseCatch = false;
            DInvokeManager::RemoveInvoke("OnThrowCatch");
            DInvokeManager::Invoke("OnThrowCatchMiss", [this] { OnThrowCatchMiss(); }, flight);
        }
        // A receiver running onto the base keeps his motion, unless he takes a pick-off.
        if (!c.IsRunCatch || c.IsHold) {
            // Height is held in hundredths of a world unit: a catch point at 1.2 gives 120. It is
            // renewed before the motion is selected and set up again.
            c.Height = catchPoint.y * 100.0f;
            tc->SelectMotion();
            tc->SetupMotion();
        }
        tc->SetActionTime(flight + now);
        if (tc->SetupDone) {
            if (c.IsThrowWide) RemoveReserved(c.Player, true);
            DThrowActs(dManager).ThrowCatchAct(&c, catchPoint);
            // flight and d go in by reference, so the ball direction stored below and the infield
            // camera use the corrected values.
            AdjustAim(start, flight, d);
        }
        tc->SetBallDir(Vector3{d.x, 0.0f, d.z});
    }
    // From here OnThrowMotionStart does nothing for this throw, and nobody owns the ball until
    // OnThrowCatch names the receiver.
    throw_.SetPlayDone(true);
    dManager.SetBallHavePlayer(Role::ePP_NONE);
    dManager.CurrentBallAttachPlayer = Role::ePP_NONE;
    RunnerAIFunc::SetRunnerMotionOnThrow(tc ? tc->Info.TargetBase : info.TargetBase);
    FormationEvent(static_cast<int>(Event::Throw_Ball_Start));
    DInvokeManager::Invoke("OnAfterThrow", [this] { OnAfterThrow(); }, 1.0f);
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        if (info.Player && !info.Player->isInfielder()) cb->SetupThrowToInfieldCam(flight);
        cb->OnSetCamTarget(balls->ballObject());
    }
    AddJudgeRotate();
}

// Recomputes the launch so that the ball arrives where the chosen catch motion expects it. The
// motion's table row selects the method; without a row, or with CatchPosAdjust off, the launch
// from OnThrowBallStart stands.
void DThrowPlay::AdjustAim(Vector3 start, float& flight, Vector3& ballDir) {
    DThrowCatchManager* tc = Catch();
    BallManager* balls = dManager.BALL_MANAGER();
    const DThrowCatchMotionInfo* row = tc ? tc->Info.MotionInfo : nullptr;
    if (!row || !row->CatchPosAdjust || !balls) return;
    DThrowInfo& info = throw_.Info;
    const DThrowCatchInfo& c = tc->Info;
    // The sideways offset is mirrored for a left-hander: 0.3 becomes -0.3.
    const float xAdjust = c.Player && c.Player->isLeftHand() ? -row->XAdjust : row->XAdjust;
    const Vector3 throwDir = Ground(info.TargetPos - start);
    const float remaining = c.ReachTime - dManager.CurTime();
    BallPhysics* ball = balls->ballPhysics();
    switch (row->AdjustCalcType) {
        // Full recomputation: sideways offset, height and depth all come from the row. The flight
        // is measured again, short of the aim point by ZAdjust, so an aim 18 away with ZAdjust 0.5
        // is timed at 17.5.
        case 1: {
            const Vector3 forward{0.0f, 0.0f, 1.0f};
            const Vector3 aim =
                CalculateUtility::CalcAdjustXZPosition(throwDir, forward, info.TargetPos, xAdjust, 0.0f);
            const Vector3 d = Ground(aim - start);
            ballDir = d;
            throw_.CalcDetail(remaining, start, row->YAdjust, row->ZAdjust);
            balls->MakeThrowBall(start, d.normalized(), throw_.LH(), throw_.SPEED() * BallMass, true);
            flight = ball ? ball->Calc_Distance_Time(d.magnitude() - row->ZAdjust) : 0.0f;
            if (!(flight > 0.0f)) flight = remaining;
            flight = TimeScaledFlight(flight);
            // A missed throw keeps its miss timer.
            if (DInvokeManager::IsInvoking("OnThrowCatch")) {
                // The pending catch was timed for the uncorrected path, so it is replaced with one
                // for the new flight.
                DInvokeManager::RemoveInvoke("OnThrowCatch");
                DInvokeManager::Invoke("OnThrowCatch", [this] { OnThrowCatch(); }, flight);
            }
            break;
        }
        // Only the end height changes here; direction, catch timer and ballDir stay as they were.
        case 2:
            throw_.CalcDetailEvenSpeed(remaining, start, info.TargetPos, row->YAdjust);
            balls->MakeThrowBall(start, throwDir.normalized(), throw_.LH(), throw_.SPEED() * BallMass, false);
            break;
        // The aim is offset from the receiver's foot position, or from the planned target when
        // there is no receiver. The direction changes but the catch timer does not.
        case 3: {
            const Vector3 foot = c.Player ? c.Player->GetFootStepPos() : info.TargetPos;
            const Vector3 aim = CalculateUtility::CalcAdjustXZPosition(throwDir, foot, foot, xAdjust, 0.0f);
            ballDir = Ground(aim - start);
            throw_.CalcDetailEvenSpeed(remaining, start, aim, row->YAdjust);
            balls->MakeThrowBall(start, ballDir.normalized(), throw_.LH(), throw_.SPEED() * BallMass, false);
            break;
        }
        default: break;
    }
}

void DThrowPlay::OnAfterThrow() { FormationEvent(static_cast<int>(Event::Throw_Ball_After)); }

// Tells whether the catch at this base leaves nothing else to play for. No living runner gives
// true and two or more give false; a single one gives true only if he is the runner
// BaseAheadRunner finds for this base and is neither out nor home.
bool DThrowPlay::NoFurtherPlay(MBaseType base) const {
    const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
    const int alive = play ? play->GetRunnerCount(RunnerCountType::alive_include_batter) : 0;
    if (alive == 0) return true;
    if (alive != 1) return false;
    const auto runner = Instance::RUNNER_FACTS().BaseAheadRunner(base);
    return runner && !runner->isOut && !runner->isScore;
}

// Gives the ball to the receiver, then decides how his catch motion ends and whether the defence
// plays on or starts a rounding. Possession is set before the reserved play runs and before the
// ball is attached.
void DThrowPlay::OnThrowCatch() {
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->PlayEffectSound(Sound::DefenseCatch);
    dManager.FirstDefenseAfterCatchDone = true;
    DThrowCatchManager* tc = Catch();
    if (!tc) return;
    DThrowCatchInfo& c = tc->Info;
    DPlayer* receiver = c.Player;
    tc->PlayDone = true;
    if (!receiver) return;
    const Role role = receiver->DefenseRole();
    const MBaseType base = c.TargetBase;
    dManager.SetBallHavePlayer(role);
    IDefensePlays* plays = dManager.PLAYS();
    if (plays) plays->PlayReserve();
    dManager.AttachBall(role, c.AttachType);
    const CallBackManager* cb = Instance::CALLBACK_MANAGER();
    if (c.IsOnBaseCatch && IsRealBase(base) && cb) cb->OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_CATCH, role, base);

    const bool noFurtherPlay = NoFurtherPlay(base);
    // Reset on each catch so that the end type of an earlier one does not carry over; only the
    // last branch below sets it again.
    receiver->SetParameter("CatchEndType", 0);
    bool toEndMotion = false;
    bool inningEnd = false;
    const bool bangBang = c.BangBangPlayAtHomeType != HOME_BASE_TAG_TYPE::None;
    // The order of the branches matters: a third out ends the play whatever tag or bang-bang play
    // was planned, and the end act is considered only when the receiver may still have something
    // to do.
    if (Outs() > 2) {
        FormationEvent(static_cast<int>(Event::Inning_End));
        toEndMotion = true;
        inningEnd = true;
    } else if (!c.IsTagNeed && !bangBang && noFurtherPlay) {
        toEndMotion = true;
    } else if (c.MotionInfo && !c.IsRounding && !bangBang) {
        receiver->SetParameter("CatchEndType", EndActCatchType);
        FormationPlayerEvent(static_cast<int>(Event::Throw_Catch_End_Act), receiver, base, 0.0f);
    }
    receiver->SetParameterBool("ThrowCatchToEndMotion", toEndMotion);

    const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
    const auto batter = Instance::RUNNER_FACTS().Batter();
    const bool batterOut = !batter || batter->isOut;
    // A rounding starts only when the receiver is in his end motion, the inning goes on, the
    // batter is out or absent, and the runners have finished.
    if (receiver->GetParameterBool("ThrowCatchToEndMotion") && !inningEnd && batterOut && play &&
        play->IsRunnerTurnEnd()) {
        const IDUserControllManager* user = dManager.USER_CONTROL_MANAGER();
        const bool userReserved = user && user->GetReservedBase() != MBaseType::None;
        // A base reserved by the user earns one more throw. The first time the flag is set and
        // BaseDefense carries on; at a later catch with the flag still set, the rounding starts
        // despite the reservation.
        if (dManager.EndSituationOneMoreThrow || !userReserved) {
            const float start = dManager.CurTime() + DDefine::Default_Rounding_Start_Delay;
            if (plays) plays->Play_Rounding(receiver, start);
            return;
        }
        dManager.EndSituationOneMoreThrow = true;
    }
    dManager.BaseDefense(MBaseType::None, base, true, MBaseType::None, false);
    AddJudgeRotate();
}

DThrowPlay::Chaser DThrowPlay::ChooseMissChaser(DPlayer* receiver, MBaseType base, const BallPhysics& ball) const {
    // The receiver is the default and keeps his start delay, while a backup who takes over starts
    // with delay 0. If the receiver needs 1.8 s and the backup 1.5 s, the backup goes; a tie stays
    // with the receiver.
    Chaser chosen{receiver, DDefine::ThrowLoseBallDelay};
    if (!receiver) return chosen;
    const float receiverTime = DLoseBallCatchFunc::CalcLoseBallCatchTime(*receiver, ball, DDefine::ThrowLoseBallDelay);
    auto sooner = [&](DPlayer* backup) {
        return backup && receiverTime > DLoseBallCatchFunc::CalcLoseBallCatchTime(*backup, ball, 0.0f);
    };
    auto takeOver = [&](DPlayer* backup) {
        chosen = {backup, 0.0f};
        RemoveReserved(backup, true);
    };
    Role first = Role::ePP_NONE;
    Role second = Role::ePP_NONE;
    if (base == MBaseType::BaseH) {
        first = Role::ePP_P;
        second = Role::ePP_C;
    } else if (base == MBaseType::Base2) {
        first = Role::ePP_2B;
        second = Role::ePP_SS;
    } else if (base == MBaseType::Base1) {
        // At first base a backup counts only while his formation step is the first-base backup, so
        // a fielder busy elsewhere is not pulled away. The catcher is asked first, then the right
        // fielder.
        auto backingUp = [&](DPlayer* p) {
            const int b = FormationBehaviourOf(p);
            return p && p != receiver &&
                   (b == static_cast<int>(Behav::Base_BackUp_1B) || b == static_cast<int>(Behav::Base_BackUp_1B_Ready));
        };
        DPlayer* backup = Fielder(Role::ePP_C);
        if (!backingUp(backup)) backup = Fielder(Role::ePP_RF);
        if (!backingUp(backup)) return chosen;
        if (sooner(backup)) {
            takeOver(backup);
        } else {
            // A backup who would be later is told to stop, as the receiver chases the ball
            // himself.
            FormationPlayerEvent(static_cast<int>(Event::BackupStop), backup, MBaseType::None, 0.0f);
        }
        return chosen;
    } else {
        return chosen;
    }
    // Picks the one of the pair who did not receive the throw: at home a receiving pitcher is
    // backed by the catcher, and any other receiver by the pitcher.
    DPlayer* backup = Fielder(receiver->DefenseRole() == first ? second : first);
    if (backup && backup != receiver && sooner(backup)) takeOver(backup);
    return chosen;
}

// Turns the missed throw into a loose ball and sends a fielder after it. The error is judged
// against the thrower and the planned target base.
void DThrowPlay::OnThrowCatchMiss() {
    const DThrowInfo& info = throw_.Info;
    DThrowCatchManager* tc = Catch();
    if (info.IsHold) RunnerAIFunc::OnHold_Error();
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->PlayCommentary(Commentary::Error);
    if (IDErrorJudgeManager* judge = dManager.ERROR_JUDGE_MANAGER()) {
        judge->ThrowErrorJudge(info.Player, info.TargetBase);
    }
    BallManager* balls = dManager.BALL_MANAGER();
    // The catch manager's direction includes the correction from AdjustAim; the planned direction
    // serves only when there is no catch manager.
    const Vector3 ballDir = tc ? tc->BallDir : info.vDir;
    if (balls) {
        balls->OnLoseBall(info.TargetPos);
        // The heading is measured from the z axis towards x: (0, 1) in x and z gives 0 degrees and
        // (1, 0) gives 90, so the ball runs on the way it was thrown.
        const float direction = std::atan2(ballDir.x, ballDir.z) * RadToDeg;
        balls->MakeHitBall(info.TargetPos, 20.0f, direction, 60.0f, false, 0.0f, 0.0f);
    }
    dManager.SetBallHavePlayer(Role::ePP_NONE);
    if (tc) tc->PlayDone = true;
    const BallPhysics* ball = balls ? balls->ballPhysics() : nullptr;
    // The ball is loose by now in any case; only the formation host goes on to choose and send a
    // chaser.
    if (!IsFormationHost() || !tc || !ball) return;
    const Chaser chaser = ChooseMissChaser(tc->Info.Player, tc->Info.TargetBase, *ball);
    if (!chaser.player) return;
    if (auto* loose = dynamic_cast<DLoseBallCatchManager*>(dManager.LOSE_BALL_CATCH_MANAGER())) {
        // The loose-ball catch is set up before the formation events go out, and the chaser's
        // event carries the same delay.
        loose->Setup_CatchMiss(chaser.player, *ball, chaser.delay);
    }
    FormationPlayerEvent(static_cast<int>(Event::Catch_Miss_CatchPlayer), chaser.player, MBaseType::None,
                         chaser.delay);
    FormationEvent(static_cast<int>(Event::Throw_Ball_Catch_Miss));
}

}  // namespace Vesk::Mechanism

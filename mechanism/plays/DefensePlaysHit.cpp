// The batted-ball handlers of DefensePlays: set-up, rewind, catch timers, errors and loose balls.
#include "mechanism/plays/DefensePlays.h"

#include "engine/object/Transform.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DActManager.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/catching/DLoseBallCatchFunc.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/ai/AIDefenseConstTBL.h"

#include <array>
#include <cmath>

namespace Vesk::Mechanism {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using State = DEFENSE_STATE_TYPE;
using FE = FIELD_FORMATION_EVENT;
using Commentary = CallBackManager::Mechanism_Commentary;
using Sound = CallBackManager::Mechanism_Effect_Sound;

namespace {
using BoardReads::Board;
// With no callback manager the cue is dropped, so the handlers can call this and Sfx without a
// check of their own.
void Say(Commentary c) {
    if (CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->PlayCommentary(c);
}
void Sfx(Sound s) {
    if (CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->PlayEffectSound(s);
}
// A range test on the enum order with both ends included, so the pitcher counts as an infielder.
// It holds only while no outfield role sits between ePP_P and ePP_SS.
bool IsInfielder(Role r) { return r >= Role::ePP_P && r <= Role::ePP_SS; }
constexpr const char* kWaitState = "DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1";
}  // namespace

// The result is added to the angle from the origin to the catch point: 180 sends the ball back
// towards the origin, 90 either way sends it sideways, and 0 lets it run on in the same line.
float DefensePlays::FumbleDirectionOffset(Role role) {
    switch (role) {
        case Role::ePP_P: return 180.0f;
        case Role::ePP_2B: return -90.0f;
        case Role::ePP_SS: return 90.0f;
        default: return 0.0f;
    }
}

// Closes the pitch phase and starts the batted ball's clock. The old clock value goes to the
// formation manager and to each fielder before the clock is set to zero, so they can rebase times
// that were counted from the pitch.
void DefensePlays::OnHit() {
    SetByHost(false);
    dManager.FirstDefenseAfterCatchDone = false;
    Board().StealOrHoldOrWildPitch = false;
    Board().NotOutSituation = false;
    dManager.SetBallHavePlayer(Role::ePP_NONE);
    dManager.CurrentBallAttachPlayer = Role::ePP_NONE;
    const float elapsed = dManager.CurTime();
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) f->ReCalcCurTime(elapsed);
    if (DPlayer* p = Fielder(Role::ePP_P)) p->RecordThrowNormalizedTime();
    if (DPlayer* c = Fielder(Role::ePP_C)) c->SetReady(Board().LRValue, Board().LHValue, -1, false);
    for (int i = 0; i < 9; ++i) {
        if (DPlayer* p = Fielder(i)) {
            p->ReCalcCurTime(elapsed);
            // This is the snapshot OnRewind reads back to put the fielders where they stood at
            // contact. Without it there would be no recorded place or rotation for this timing to
            // return to.
            p->RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        }
    }
    dManager.SetCurTime(0.0f);
}

// Decides who fields the ball and starts the pass before the rewind. Each path past the replay
// check raises Batter_Hit exactly once, even when nobody can make a catch, so the formation still
// reacts to the hit.
void DefensePlays::OnHitDefenseSetup() {
    InfoContainer& board = Board();
    if (board.DefenseControlType == MControlType::Replay_Playing && board.OffenseControlType == MControlType::Replay_Playing) {
        return;
    }
    const int batterHit = static_cast<int>(FE::Batter_Hit);
    // These two results need no fielder to be chosen. Both the current type and the first decision
    // are written, so no value from an earlier hit stays behind.
    if (board.hitResult == HitResult::BuntOut || board.hitResult == HitResult::Homerun) {
        const auto type = board.hitResult == HitResult::Homerun ? HITBALL_CATCH_TYPE::HomeRun : HITBALL_CATCH_TYPE::None;
        board.hitBallCatchType = board.hitBallCatchType_FirstDecision = type;
        FormationEvent(batterHit);
        return;
    }
    DHitCatchManager* hc = HitCatch();
    BallPhysics* ball = dManager.Ball();
    if (!hc || !ball) {
        FormationEvent(batterHit);
        return;
    }
    if (board.hitResult == HitResult::Foul) {
        hc->OnHit_Foul(*ball);
        // A foul may leave no catch record. The formation is then told of the hit and the result
        // stays Foul.
        if (!hc->HasRecord()) {
            FormationEvent(batterHit);
            return;
        }
    } else {
        hc->OnHit(*ball);
    }
    const HITBALL_CATCH_TYPE decided = AIFunc::Decide_Hit_Catch_Type();
    board.SetHitBallCatchType(decided, AIFunc::Hit_Catch_Type_First_Decision(decided));
    DPlayer* catcher = hc->CatchDPlayer();
    if (!catcher) {
        FormationEvent(batterHit);
        return;
    }
    // A double stands only if the chosen catch point is off the floor. The catch is then dropped
    // and the result stays GroundDouble, for which OnRewind starts no catch. With the point on the
    // floor the ball is playable, so the result becomes GroundBall and the rewind does play it.
    if (board.hitResult == HitResult::GroundDouble) {
        if (!Utility::IsFloor(hc->CatchPos())) {
            hc->Reset();
            FormationEvent(batterHit);
            return;
        }
        board.hitResult = HitResult::GroundBall;
    }
    catcher->SetBallHaveTime(hc->Time());
    OnHitActionStart(false);
    FormationEvent(batterHit);
    ExpectSimple(catcher);
    // A foul fly that is held also becomes FlyOut here. One that will be missed stays Foul, but
    // OnRewind still plays it out because IsFly holds.
    if (hc->IsFly() && !hc->IsCatchFail()) board.hitResult = HitResult::FlyOut;
    board.hitCatchPlayer = catcher->DefenseRole();
    if (board.hitCatchPlayer == Role::ePP_C) {
        if (EventManager* events = Instance::EVENT_MANAGER()) {
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set, 1);
        }
    }
}

// Runs in two passes over the same catch. With false, from OnHitDefenseSetup, only the temporary
// catch is queued; with true, from OnRewind, the real outcome and its follow-ups are queued. The
// clock is zeroed first, so times counted from the start of the action can serve directly as timer
// delays.
void DefensePlays::OnHitActionStart(bool InvokeCatchFunction) {
    dManager.SetCurTime(0.0f);
    DHitCatchManager* hc = HitCatch();
    DPlayer* p = hc ? hc->CatchDPlayer() : nullptr;
    if (!p) return;
    const float T = hc->Time();
    if (DActManager* acts = Acts()) {
        // The end time returned by the catch act is stored here and becomes the delay of
        // OnCatchMoveDone in the second pass.
        hc->SetMoveEndTime(acts->CatchAct(p, dManager.CurTime(), dManager.Ball(), hc->GetCatchInfo()));
    }
    p->State = State::HitCatch;
    if (!InvokeCatchFunction) {
        DInvokeManager::Invoke("OnTempCatch", [this] { OnBeforeRewindCatch(); }, T);
        return;
    }
    // Just one outcome is queued. With a catch time of 2.0, a fumble fires the error at 2.0 and
    // the chase at 2.0 plus LoseBallDelay. OnHitCatchEnd is queued only for a held ball, so the
    // two failure handlers mark the play done themselves.
    if (hc->IsFumble()) {
        DInvokeManager::Invoke("OnHitCatchError", [this] { OnHitCatchError(); }, T);
        DInvokeManager::Invoke("OnHitCatchError_Action", [this] { OnHitCatchError_Action(); }, T + DDefine::LoseBallDelay);
    } else if (hc->IsOutFielderDivingFail()) {
        DInvokeManager::Invoke("OnHitCatchDivingFail", [this] { OnHitCatchDivingFail(); }, T);
    } else {
        DInvokeManager::Invoke("OnHitCatch", [this] { OnHitCatch(); }, T);
        DInvokeManager::Invoke("OnHitCatchEnd", [this] { OnHitCatchEnd(); }, p->CatchDelayEndTime - dManager.CurTime());
    }
    DInvokeManager::Invoke("OnCatchMoveDone", [this] { OnCatchMoveDone(); }, hc->MoveEndTime());
}

// Returns the defence to the moment of contact and plays the decided catch for real. The throw,
// base, timing and loose-ball managers are reset, but the hit catch manager only has its done flag
// cleared, because its chosen fielder and catch time are used again below.
void DefensePlays::OnRewind(DEFENSE_REWIND_TIMING timing) {
    if (timing != DEFENSE_REWIND_TIMING::Timing_Ball_Hit) return;
    dManager.SetAfterRewind(true);
    dManager.SetCurTime(0.0f);
    if (auto* m = dManager.THROW_MANAGER()) m->Reset();
    if (auto* m = dManager.THROW_CATCH_MANAGER()) m->Reset();
    if (auto* m = dManager.RUN_TO_BASE_MANAGER()) m->Reset();
    if (auto* m = dManager.TIME_EXPECT_MANAGER()) m->Reset();
    if (auto* m = dManager.USER_CONTROL_MANAGER()) m->SetReserveBase(MBaseType::None);
    if (auto* m = dManager.FIELD_FORMATION_MANAGER()) m->Reset(false, false);
    if (auto* m = dManager.LOSE_BALL_CATCH_MANAGER()) m->Reset();
    SetByHost(true);
    DHitCatchManager* hc = HitCatch();
    if (hc) hc->SetPlayDone(false);
    // Must come before the Invoke calls further down, or it would wipe the timers just queued for
    // the second pass.
    DInvokeManager::Reset();
    const bool noRewind = Utility::IsNoRewind();
    const InfoContainer& board = Board();
    for (int i = 0; i < 9; ++i) {
        if (DPlayer* p = Fielder(i)) p->ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
    }
    // Index 0 is left out, and the pitcher gets his own treatment after the loop.
    for (int i = 1; i < 9; ++i) {
        DPlayer* p = Fielder(i);
        if (!p) continue;
        AniParamFunc::ClearTriggers(p->GetActor());
        p->SetParameterBool("ShouldRotate_OnExit", false);
        p->SetReady(board.LRValue, board.LHValue, -1, true);
        // The recorded place and rotation are applied after SetReady, so they win over whatever it
        // sets.
        p->SetPosition_Force(p->GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit));
        p->SetRotation(p->GetRecordRotation(DEFENSE_REWIND_TIMING::Timing_Ball_Hit));
        p->SetParameterBool("PRewind", !noRewind);
    }
    // The pitcher is put back in a waiting pose only when there is a real rewind. Without one,
    // this block leaves his animation and position alone.
    if (DPlayer* pitcher = Fielder(Role::ePP_P); pitcher && !noRewind) {
        pitcher->PlayAnimation(kWaitState, 0, 0.0f);
        pitcher->SetPosition_Force(pitcher->GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit));
        pitcher->SetRotation(pitcher->GetRecordRotation(DEFENSE_REWIND_TIMING::Timing_Ball_Hit));
        pitcher->SetParameterBool("PRewind", true);
    }
    FormationEvent(static_cast<int>(FE::Batter_Hit_Rewind));
    // Updates at once with the clock at zero, so the formation handles the rewind event now and
    // not at its next regular update.
    if (auto* f = dManager.FIELD_FORMATION_MANAGER()) f->Update(dManager.CurTime());
    // Queued ahead of the early returns, so the formation gets this event half a second later for
    // home runs and uncaught fouls too.
    DInvokeManager::Invoke("OnHitExpectDone", [this] { OnHitExpectDone(); }, 0.5f);
    const HitResult r = board.hitResult;
    // The returns skip results with no catch to play. A foul goes on only if the ball is a fly; a
    // held foul fly no longer reads as Foul here, since the set-up turned it into FlyOut.
    if (r == HitResult::BuntOut || r == HitResult::Homerun || r == HitResult::GroundDouble) return;
    if (r == HitResult::Foul && !(hc && hc->IsFly())) return;
    OnHitActionStart(true);
    ExpectSimple(hc ? hc->CatchDPlayer() : nullptr);
    SetupHitCommentary();
}

// The catch as shown before the rewind: the ball goes to the glove and the end motion is chosen,
// but no ball holder is set, no out is reported and no next play is started. Those belong to
// OnHitCatch in the second pass.
void DefensePlays::OnBeforeRewindCatch() {
    DHitCatchManager* hc = HitCatch();
    DPlayer* p = hc ? hc->CatchDPlayer() : nullptr;
    if (!p) return;
    dManager.AttachBall(p->DefenseRole(), BallAttachType::Glove);
    if (const DHitCatchMotionInfo* row = hc->MotionData()) p->SetParameter("CatchEndType", row->CatchEndType);
    if (!hc->IsToEndMotion()) FormationPlayerEvent(static_cast<int>(FE::Hit_Catch_End_Act), p);
}

// The real catch. The fielder is set as ball holder before the reserved plays and the next-play
// step run, so both find the ball in his hands.
void DefensePlays::OnHitCatch() {
    DHitCatchManager* hc = HitCatch();
    DPlayer* p = hc ? hc->CatchDPlayer() : nullptr;
    if (!p || !p->model()) return;
    p->StopHeadLookAt();
    dManager.SetBallHavePlayer(p->DefenseRole());
    PlayReserve();
    dManager.AttachBall(p->DefenseRole(), BallAttachType::Glove);
    const DEFENSE_HIT_CATCH_TYPE type = hc->CatchType();
    const bool fly = type == DEFENSE_HIT_CATCH_TYPE::Fly_Easy || type == DEFENSE_HIT_CATCH_TYPE::Fly_Tough ||
                     type == DEFENSE_HIT_CATCH_TYPE::Fly_Dynamic || type == DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive;
    if (fly) {
        if (CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
            cb->OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, p->DefenseRole(), MBaseType::None);
        }
    }
    if (const DHitCatchMotionInfo* row = hc->MotionData()) p->SetParameter("CatchEndType", row->CatchEndType);
    // Read after the fly report, so any change the report makes to the count is seen. A count of 2
    // still leads to Hit_Ball_Catch; 3 leads to Inning_End and skips the catch-end act.
    const int outs = Board().outCount;
    if (!hc->IsToEndMotion() && outs <= 2) FormationPlayerEvent(static_cast<int>(FE::Hit_Catch_End_Act), p);
    // A motion that already runs to its end gets no separate catch-end act. The fielder is marked
    // as done and goes straight into rounding after the default delay.
    if (hc->IsToEndMotion()) {
        dManager.FirstDefenseAfterCatchDone = true;
        next_.Play_Rounding(p, dManager.CurTime() + DDefine::Default_Rounding_Start_Delay);
    }
    FormationEvent(static_cast<int>(outs > 2 ? FE::Inning_End : FE::Hit_Ball_Catch));
    next_.BaseDefenseBeforeCatchDelay();
    // A dive earns the special call on its own, while a line drive earns it only if IsFly also
    // holds.
    const bool nice = hc->IsDivingCatchMotion() || (hc->IsLinedrive() && hc->IsFly());
    Say(nice ? Commentary::NiceCatch : Commentary::HitCatch);
    if (fly) Sfx(Sound::DefenseCatch);
}

// Runs when the catch delay is over. The play is marked done in each case, but if a throw is
// already set up the next play is not chosen again, which would compete with that throw.
void DefensePlays::OnHitCatchEnd() {
    if (DHitCatchManager* hc = HitCatch()) hc->SetPlayDone(true);
    if (IDThrowManager* t = dManager.THROW_MANAGER(); t && t->SetupDone) return;
    PlayReserve();
    next_.BaseDefense(MBaseType::None, MBaseType::None, false, MBaseType::None, false);
}

void DefensePlays::OnCatchMoveDone() { FormationEvent(static_cast<int>(FE::Hit_Ball_Catcher_Arrive_Position)); }
void DefensePlays::OnHitExpectDone() { FormationEvent(static_cast<int>(FE::Hit_Ball_Expect_Done)); }

// The ball is first released as loose and then launched from the same point. The direction is in
// degrees, as both callers pass it.
void DefensePlays::LaunchLooseBall(Vector3 from, float lh, float direction, float force) const {
    if (BallManager* balls = dManager.BALL_MANAGER()) {
        balls->OnLoseBall(from);
        balls->MakeHitBall(from, lh, direction, force, false, 0.0f, 0.0f);
    }
}

// The ball is launched before Setup_Fumble, which is given the ball and so works from its new
// path. The chase itself starts later, when the OnHitCatchError_Action timer fires.
void DefensePlays::OnHitCatchError() {
    DHitCatchManager* hc = HitCatch();
    DPlayer* p = hc ? hc->CatchDPlayer() : nullptr;
    if (!p || !p->model()) return;
    if (later_) later_->RecordBeforeError(*p);
    p->SetFumbled(true);
    hc->SetPlayDone(true);
    const Vector3 at = hc->CatchPos();
    // Angle from the origin to the catch point, turned from radians to degrees, plus the role's
    // offset. For a catch at x 30, z 30 the angle is 45: a second baseman's fumble goes to -45, a
    // shortstop's to 135, a pitcher's to 225 and a first baseman's stays at 45.
    const float direction = std::atan2(at.x, at.z) * 57.2957763671875f + FumbleDirectionOffset(p->DefenseRole());
    BallPhysics* ball = dManager.Ball();
    // The ball pops out from where it is now, or from the catch point if it has no transform. The
    // height is then fixed at 0.5 either way.
    const Vector3 ballPos = ball && ball->transform() ? ball->transform()->position() : at;
    LaunchLooseBall(Vector3(ballPos.x, 0.5f, ballPos.z), 10.0f, direction, 40.0f);
    if (DLoseBallCatchManager* lb = LoseBall(); lb && ball) lb->Setup_Fumble(p, *ball);
    Say(Commentary::Error);
    Sfx(Sound::CatchMiss);
}

// Sends the chosen fielder after a loose ball and queues his pick-up. Only a fumble sets the catch
// type and asks for the error judgement here; otherwise the reserved base is cleared, even when
// there is no chaser.
void DefensePlays::LoseBallChaseActs(bool fromFumble) {
    DLoseBallCatchManager* lb = LoseBall();
    DPlayer* chaser = lb ? lb->CatchDPlayer() : nullptr;
    if (!fromFumble) {
        if (auto* u = dManager.USER_CONTROL_MANAGER()) u->SetReserveBase(MBaseType::None);
    }
    if (!chaser) return;
    if (DActManager* acts = Acts()) acts->CatchAct(chaser, dManager.CurTime(), dManager.Ball(), &lb->Info());
    chaser->State = State::LoseBallCatch;
    if (fromFumble) {
        const auto type = IsInfielder(chaser->DefenseRole()) ? HITBALL_CATCH_TYPE::HardInfieldGround
                                                             : HITBALL_CATCH_TYPE::OutfieldHit_Long;
        Board().hitBallCatchType = Board().hitBallCatchType_FirstDecision = type;
    }
    ExpectSimple(chaser);
    if (fromFumble && later_) later_->JudgeError(*chaser);
    // The manager's time is on the defence clock, while the timer wants what is left. With a time
    // of 3.2 at clock 2.5 the delay is 0.7. Outside a fumble, a time already past gives zero, so
    // the pick-up fires at once.
    float delay = lb->Time() - dManager.CurTime();
    if (!fromFumble && delay < 0.0f) delay = 0.0f;
    DInvokeManager::Invoke("OnLoseBallCatch", [this] { OnLoseBallCatch(); }, delay);
}

void DefensePlays::OnHitCatchError_Action() { LoseBallChaseActs(true); }
void DefensePlays::OnLoseBallCatch_Action() { LoseBallChaseActs(false); }

// After a failed dive the ball runs on in its hit direction with a force of 100, against 40 for a
// fumble. It is launched before the chaser is chosen, because the choice compares times on the new
// path. If no outfielder is found, the ball still rolls but no chase is set up.
void DefensePlays::OnHitCatchDivingFail() {
    DHitCatchManager* hc = HitCatch();
    DPlayer* diver = hc ? hc->CatchDPlayer() : nullptr;
    if (!diver || !diver->model()) return;
    diver->AddErrorCount();
    diver->SetFumbled(true);
    hc->SetPlayDone(true);
    const Vector3 at = hc->CatchPos();
    const Vector3 drop(at.x, 0.5f, at.z);
    LaunchLooseBall(drop, 10.0f, Board().LRValue, 100.0f);
    BallPhysics* ball = dManager.Ball();
    if (!ball) return;
    std::array<DPlayer*, 3> outfielders{Fielder(Role::ePP_LF), Fielder(Role::ePP_CF), Fielder(Role::ePP_RF)};
    float bestDelay = 0.0f;
    DPlayer* best = ChooseDivingMissChaser(diver, outfielders, *ball, drop, bestDelay);
    if (!best) return;
    if (DLoseBallCatchManager* lb = LoseBall()) lb->Setup_CatchMiss(best, *ball, bestDelay);
    FormationPlayerEvent(static_cast<int>(FE::Catch_Miss_CatchPlayer), best, bestDelay);
    FormationEvent(static_cast<int>(FE::Outfielder_DivingMiss));
    Board().hitBallCatchType = Board().hitBallCatchType_FirstDecision = HITBALL_CATCH_TYPE::OutfieldHit_Long;
}

DPlayer* DefensePlays::ChooseDivingMissChaser(const DPlayer* diver, const std::array<DPlayer*, 3>& outfielders,
                                              const BallPhysics& ball, Vector3 drop, float& delay) {
    DPlayer* best = nullptr;
    float bestTime = 0.0f;
    delay = 0.0f;
    for (DPlayer* p : outfielders) {
        if (!p) continue;
        // The diver's delay is part of his time, so he is chosen only if he is still first despite
        // the late start. With times of 3.1, 2.8 and 2.8 the second fielder beats the first, and
        // the third replaces him only if he is nearer to the drop point. A full tie keeps the
        // earlier entry.
        const float d = p == diver ? DDefine::DivingMissDelay : 0.0f;
        const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(*p, ball, d);
        // On a tie only a strictly nearer fielder takes over.
        const bool nearer = best && t == bestTime &&
                            Vector3::Distance(p->FootStepPos(), drop) < Vector3::Distance(best->FootStepPos(), drop);
        if (!best || t < bestTime || nearer) {
            best = p;
            bestTime = t;
            delay = d;
        }
    }
    return best;
}

// Does the work of OnHitCatch and OnHitCatchEnd in one step: the fielder takes the ball and the
// next play is chosen at once, with no wait for a catch delay. The holder is set first, since the
// reserved plays and BaseDefense follow from it.
void DefensePlays::OnLoseBallCatch() {
    dManager.FirstDefenseAfterCatchDone = false;
    DLoseBallCatchManager* lb = LoseBall();
    DPlayer* p = lb ? lb->CatchDPlayer() : nullptr;
    if (!p || !p->model()) return;
    p->StopHeadLookAt();
    dManager.SetBallHavePlayer(p->DefenseRole());
    dManager.AttachBall(p->DefenseRole(), BallAttachType::Glove);
    if (const DHitCatchMotionInfo* row = lb->MotionData()) p->SetParameter("CatchEndType", row->CatchEndType);
    lb->SetPlayDone(true);
    FormationPlayerEvent(static_cast<int>(FE::LoseBall_Catch_End_Act), p);
    PlayReserve();
    next_.BaseDefense(MBaseType::None, MBaseType::None, false, MBaseType::None, false);
}

void DefensePlays::SetupHitCommentary() {
    DHitCatchManager* hc = HitCatch();
    DPlayer* p = hc ? hc->CatchDPlayer() : nullptr;
    BallPhysics* ball = dManager.Ball();
    // Only ground balls fielded by an outfielder get this call; the other catches are announced in
    // OnHitCatch.
    if (!p || IsInfielder(p->DefenseRole()) || hc->IsFly() || !ball) return;
    const float time = HitCommentaryTime(hc->Time(), *ball);
    DInvokeManager::Invoke("HitCommentary", [this] { HitCommentary(); }, time);
}

// With a catch at 4.0, the distance passed at 2.5 and a first bounce at 1.2, the call comes at
// 2.5; a first bounce at 3.0 moves it to 3.0. A distance time of zero or less is ignored and the
// catch time stands.
float DefensePlays::HitCommentaryTime(float catchTime, const BallPhysics& ball) {
    float time = catchTime;
    const float d = ball.Calc_Distance_Time(DDefine::Infielder_Catch_Max_Dist);
    if (d < catchTime && d > 0.0f) time = d;
    // Never before the ball first touches the ground.
    if (const BallBounceItem* first = ball.GetBallBounceItem(0); first && first->EndTime > time) time = first->EndTime;
    return time;
}

void DefensePlays::HitCommentary() { Say(Commentary::Hit); }

void DefensePlays::OnHomeRun() {
    dManager.SetFormationShift(static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID)),
                               true);
    for (int i = 0; i < 9; ++i) {
        if (DPlayer* p = Fielder(i)) {
            p->Reset(true);
            // Triggered after the reset, so the reset cannot clear it.
            p->SetTrigger("Idle");
        }
    }
}

}  // namespace Vesk::Mechanism

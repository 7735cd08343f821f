/*
 * Drives the defence from the wait before a pitch through the pitch itself, holds, steals, wild
 * pitches and not-out situations. The handlers bring shared state up to date, above all the ball
 * holder, the clock, the field formation and the flags on the board, and then start what follows:
 * the next play in next_, a loose-ball chase or a callback scheduled through DInvokeManager. For a
 * caught pitch, OnEnterThrowStart writes the catcher's parameters, OnCatcherCatchSetup reads one
 * back to time OnCatcherCatch, and that schedules the framing. Runs, arrivals and tag cancels go
 * to later_ and do nothing when it is null.
 */
#include "mechanism/plays/DefensePlays.h"

#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/catching/DActManager.h"
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"

#include <string>

namespace Vesk::Mechanism {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using State = DEFENSE_STATE_TYPE;
using FE = FIELD_FORMATION_EVENT;

namespace {
using BoardReads::Board;
// The catcher's parameters named after their E_PARAMETER_DEFENDER members.
constexpr const char* kPitcherThrow = "bPitcherThrow";
constexpr const char* kCatchType = "CatcherCatchType";
constexpr const char* kCatchDetailType = "CatcherCatchDetailType";
}  // namespace

DefensePlays::DefensePlays(DefenseManager& dm, IDNextPlayActions* actions, IDefenseLaterPlays* later)
    : dManager(dm), next_(dm, actions), later_(later) {}

// Null when the manager has no such fielder or he is not a DPlayer, which is why the handlers test
// the result before using it.
DPlayer* DefensePlays::Fielder(Role role) const { return dynamic_cast<DPlayer*>(dManager.GetDPlayer(role)); }
DPlayer* DefensePlays::Fielder(int idx) const { return dynamic_cast<DPlayer*>(dManager.GetDPlayer(idx)); }
DHitCatchManager* DefensePlays::HitCatch() const { return dynamic_cast<DHitCatchManager*>(dManager.HIT_CATCH_MANAGER()); }
DLoseBallCatchManager* DefensePlays::LoseBall() const {
    return dynamic_cast<DLoseBallCatchManager*>(dManager.LOSE_BALL_CATCH_MANAGER());
}
DActManager* DefensePlays::Acts() const { return dynamic_cast<DActManager*>(dManager.ACT_MANAGER()); }

void DefensePlays::FormationEvent(int e) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) f->OnEvent(e);
}
void DefensePlays::FormationPlayerEvent(int e, DPlayer* p, float delay) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER(); f && p) {
        f->OnEventPlayer(static_cast<FE>(e), p, MBaseType::None, delay);
    }
}
void DefensePlays::SetByHost(bool b) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) f->SetFieldFormation_ByHost(b);
}
void DefensePlays::ExpectSimple(DPlayer* p) const {
    if (IDTimeExpectManager* t = dManager.TIME_EXPECT_MANAGER()) t->ExpectTime_Simple(p, MBaseType::None);
}
void DefensePlays::PlayReserve() const {
    if (later_) later_->PlayReserve();
}
int DefensePlays::RunnersOnBase() { return DHitCatchFunc::RunnerCount(RunnerCountType::normal); }

// ---- before the ball is in play ----

void DefensePlays::OnEnterThrowWait(bool setSign) {
    // Play stays off during the wait; OnHold_Event and OnEnterThrowStart turn it on again.
    dManager.SetPlay(false);
    FormationEvent(static_cast<int>(FE::PitcherThrow_Ready));
    dManager.AttachBall(Role::ePP_P, BallAttachType::Hand);
    dManager.SetBallHavePlayer(Role::ePP_P);
    if (DPlayer* p = Fielder(Role::ePP_P)) {
        p->SetParameterFloat("PitchMotionSpeed", 1.0f);
        p->SetParameterBool("PRewind", false);
        if (p->GetActor()) {
            // Empty bases choose P_wait_2, one or more runners P_wait_1. OnEnterThrowStart picks
            // its digit by the same test, so the throwing motion matches the wait it follows.
            p->PlayAnimation(std::string("DEFENDER.PITCHER.P_WAIT.P_wait_") + (RunnersOnBase() < 1 ? "2" : "1"), 0, 0.0f);
        }
    }
    for (int i = 1; i < 9; ++i) {
        if (DPlayer* p = Fielder(i)) p->SetParameterBool("PRewind", false);
    }
    if (DPlayer* c = Fielder(Role::ePP_C); setSign && c) {
        c->SetParameter("CatcherSignType", static_cast<int>(AIFunc::GetCatcherSignType()));
        c->SetTrigger("CatcherSign");
    }
}

void DefensePlays::OnHold_Event() {
    DPlayer* pitcher = Fielder(Role::ePP_P);
    if (pitcher) pitcher->SetMoundCheckException(false);
    Board().StealOrHoldOrWildPitch = true;
    dManager.SetCurTime(0.0f);
    dManager.SetBallHavePlayer(Role::ePP_P);
    if (pitcher) pitcher->State = State::PitcherHold;
    FormationEvent(static_cast<int>(FE::Pitcher_Hold));
    // Switched on last, when the clock, the holder, the pitcher's state and the formation already
    // describe the hold.
    dManager.SetPlay(true);
}

void DefensePlays::OnHold_Throw(MBaseType base) {
    SetByHost(true);
    // Works out the holder's expected times first, because the entry for the base is looked up
    // among them below.
    ExpectSimple(Fielder(dManager.BallHavePlayer()));
    Board().HoldBase = base;
    RunnerAIFunc::OnHold_RunnerSet();
    // The formation, the expected times and the runners are set on each client, but only the
    // controlling one goes on to start the throw.
    if (!dManager.IsMyClientControl()) return;
    if (IDTimeExpectManager* t = dManager.TIME_EXPECT_MANAGER()) {
        if (DBaseDefenseTimeInfo* entry = t->GetExpectDefense(base)) next_.Play_Throw(*entry);
    }
}

void DefensePlays::OnEnterThrowStart(Vector3 pitchIndicatorPos) {
    const char* digit = RunnersOnBase() < 1 ? "2" : "1";
    for (int i = 0; i < 9; ++i) {
        DPlayer* p = Fielder(i);
        if (!p) continue;
        // Acts not yet started and leftover triggers go before the role's own set-up. Clearing
        // them later would wipe the CatcherCatchReadyTrigger set below.
        p->ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
        AniParamFunc::ClearTriggers(p->GetActor());
        switch (p->DefenseRole()) {
            case Role::ePP_P: p->PlayAnimation(std::string("DEFENDER.PITCHER.P_THROW.P_throw_") + digit, 0, 0.0f); break;
            case Role::ePP_C: {
                int motion = 0, detail = 0;
                float x = 0.0f, y = 0.0f;
                // This first call works from the indicated spot and gives the ready pose and the
                // catch type. They are written to the catcher at once, because the second call
                // reuses the same four variables.
                AIFunc::GetCatcherCatchMotion(pitchIndicatorPos, motion, detail, x, y);
                p->SetParameterFloat("CatcherCatchReadyX", x);
                p->SetParameterFloat("CatcherCatchReadyY", y);
                p->SetParameter(kCatchType, motion);
                // Where the pitch really arrives decides the detailed catch and the framing.
                Vector3 arrival = pitchIndicatorPos;
                // Without a ball manager the arrival stays the indicated spot, so both calls get
                // the same position.
                if (BallManager* balls = dManager.BALL_MANAGER()) {
                    const Engine::Vector2 end = balls->splineZeroPos();
                    arrival = Vector3(end.x, end.y, 0.0f);
                }
                // Only detail, x and y are used from this call; the catch type stays the one
                // chosen from the indicated spot.
                AIFunc::GetCatcherCatchMotion(arrival, motion, detail, x, y);
                p->SetParameter(kCatchDetailType, detail);
                p->SetParameterFloat("CatcherCatchX", x);
                p->SetParameterFloat("CatcherCatchY", y);
                float fx = 0.0f, fy = 0.0f;
                // Takes the x and y of the real arrival, so it has to follow the second call.
                AIFunc::GetFramingRate(x, y, fx, fy);
                p->SetParameterFloat("CatcherFramingX", fx);
                p->SetParameterFloat("CatcherFramingY", fy);
                p->SetParameterFloat("CatcherCatchEndMotionSpeed", 1.0f);
                p->SetParameterBool(kPitcherThrow, true);
                p->SetTrigger("CatcherCatchReadyTrigger");
                break;
            }
            default: p->SetReady(0.0f, 0.0f, -1, true); break;
        }
    }
    // From here nobody holds the ball, until a handler such as OnSteal or OnNotOut_Blocked gives
    // it to the catcher.
    dManager.SetBallHavePlayer(Role::ePP_NONE);
    dManager.SetCurTime(0.0f);
    dManager.SetPlay(true);
    FormationEvent(static_cast<int>(FE::Pitcher_ThrowMotion_Start));
    // Sent after the throwing motion's event, so the formation handles the steal on top of the
    // pitch.
    if (IOffenseManager* offense = Instance::OFFENSE_MANAGER(); offense && offense->isStealScene()) {
        FormationEvent(static_cast<int>(FE::Runner_Steal));
    }
}

// Must run after OnEnterThrowStart, which writes the detailed catch type read here.
void DefensePlays::OnCatcherCatchSetup() {
    DPlayer* c = Fielder(Role::ePP_C);
    if (!c) return;
    const float motion =
        AIFunc::GetCatcherCatchMotionTime(c->GetParameter(kCatchDetailType));
    // Starts the catch early by the length of its motion, so that the two end together: a pitch
    // arriving at 0.5 with a motion of 0.2 triggers 0.3 s after this call. The callback holds this
    // object, which must still exist when it fires.
    DInvokeManager::Invoke("OnCatcherCatch", [this] { OnCatcherCatch(); }, Board().pitchBallReachTime - motion);
}

void DefensePlays::OnCatcherCatch() {
    DPlayer* c = Fielder(Role::ePP_C);
    if (!c) return;
    c->SetTrigger("CatcherCatchTrigger");
    // Both delays count from the catch trigger, not from each other: the end motion is set to
    // speed 1 at 0.2 s and to speed 10 at 1.25 s, leaving about 1.05 s at normal speed.
    DInvokeManager::Invoke("CatcherCatchFramingStart", [this] { CatcherCatchFramingStart(); }, 0.2f);
    DInvokeManager::Invoke("CatcherCatchFramingEnd", [this] { CatcherCatchFramingEnd(); }, 1.25f);
}

void DefensePlays::CatcherCatchFramingStart() {
    if (DPlayer* c = Fielder(Role::ePP_C)) c->SetParameterFloat("CatcherCatchEndMotionSpeed", 1.0f);
}

void DefensePlays::CatcherCatchFramingEnd() {
    // The fast speed stays on the catcher until the next OnEnterThrowStart or framing start puts
    // it back to 1.
    if (DPlayer* c = Fielder(Role::ePP_C)) c->SetParameterFloat("CatcherCatchEndMotionSpeed", 10.0f);
}

void DefensePlays::OnCatcherReturnBall(int returnBase) {
    DPlayer* c = Fielder(Role::ePP_C);
    BallManager* balls = dManager.BALL_MANAGER();
    if (!c || !c->model() || !balls) return;
    // 3 sends the ball to the third baseman and 1 to the first baseman; any other value, such as 0
    // or 2, goes to the pitcher.
    const Role to = returnBase == 3 ? Role::ePP_3B : returnBase == 1 ? Role::ePP_1B : Role::ePP_P;
    DPlayer* receiver = Fielder(to);
    if (!receiver) return;
    // The direction is taken between the two players' feet, so the height of the throwing hand
    // does not tilt it. Being normalized it carries no distance, and the two numbers after it are
    // the same for a near and a far receiver.
    balls->MakeDirectionalThrowBall(c->ThrowHandPos(), (receiver->FootStepPos() - c->FootStepPos()).normalized(),
                                    20.0f, 1.74f);
}

void DefensePlays::OnSteal() {
    DPlayer* pitcher = Fielder(Role::ePP_P);
    if (pitcher) pitcher->SetMoundCheckException(false);
    Board().StealOrHoldOrWildPitch = true;
    // The clock restarts before CatchDelayEndTime and EndMotionTime are computed from it below.
    dManager.RestartClock(true);
    SetByHost(true);
    FormationEvent(static_cast<int>(FE::Steal_Defense));
    dManager.SetBallHavePlayer(Role::ePP_C);
    dManager.AttachBall(Role::ePP_C, BallAttachType::Glove);
    if (DPlayer* c = Fielder(Role::ePP_C); c && c->GetActor()) {
        c->State = State::CatcherCatch;
        const float delay = c->Catcher_Steal_Throw_Delay();
        c->CatchDelayEndTime = dManager.CurTime() + delay;
        // With a delay of 0.3 the catcher becomes HaveBall and his catch delay ends 0.3 s from
        // now; with 0 he stays in CatcherCatch and it ends at once.
        if (delay > 0.0f) c->State = State::HaveBall;
        c->EndMotionTime = dManager.CurTime() + 0.15f;
        c->SetParameter("CatchEndType", 102);
        FormationPlayerEvent(static_cast<int>(FE::Throw_Catch_End_Act), c);
        // None is passed for each base, so no user choice, arrival or tag is given to the next
        // play.
        next_.BaseDefense(MBaseType::None, MBaseType::None, false, MBaseType::None, false);
    }
    dManager.SetPlay(true);
    // Reserved plays are run at the end, when the catcher holds the ball and play is on.
    PlayReserve();
}

void DefensePlays::OnStrikeOut() {
    // The formation changes only when the count has reached three outs.
    if (Board().outCount > 2) FormationEvent(static_cast<int>(FE::Inning_End));
}

// Marks the board, launches the loose ball from the wild pitch values stored there and, if a
// chaser is named, sends him after it. notOut only ever sets NotOutSituation; passing false leaves
// an earlier true in place.
void DefensePlays::LooseBallChase(Role chaserRole, int formationEvent, bool notOut) {
    InfoContainer& board = Board();
    board.SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch, HITBALL_CATCH_TYPE::WildPitch);
    board.StealOrHoldOrWildPitch = true;
    if (notOut) board.NotOutSituation = true;
    dManager.SetBallHavePlayer(Role::ePP_NONE);
    if (BallManager* balls = dManager.BALL_MANAGER()) {
        balls->OnLoseBall(board.wildPitchStartPos);
        balls->MakeHitBall(board.wildPitchStartPos, board.wildPitchLHDegeree, board.wildPitchLRDegeree,
                           board.wildPitchPower, false, 0.0f, 0.0f);
    }
    // With no chaser the ball still flies and the board is marked, but the formation stays as it
    // is and formationEvent goes unused.
    if (chaserRole == Role::ePP_NONE) return;
    DPlayer* chaser = Fielder(chaserRole);
    DLoseBallCatchManager* lb = LoseBall();
    BallPhysics* ball = dManager.Ball();
    // Set up after the launch, because the chase is worked out from the ball's physics.
    if (lb && chaser && ball) lb->Setup_CatchMiss(chaser, *ball, 0.0f);
    SetByHost(true);
    FormationEvent(formationEvent);
    FormationPlayerEvent(static_cast<int>(FE::Catch_Miss_CatchPlayer), chaser);
    // Asks the loose-ball manager who is chasing instead of assuming chaserRole, so the state and
    // the expected times go to the player it really set up.
    if (DPlayer* p = lb ? lb->CatchDPlayer() : nullptr) {
        p->State = State::LoseBallCatch;
        ExpectSimple(p);
    }
}

void DefensePlays::OnWildPitch() {
    if (RunnersOnBase() >= 1) {
        LooseBallChase(Role::ePP_C, static_cast<int>(FE::Wild_Pitch), false);
        return;
    }
    LooseBallChase(Role::ePP_NONE, 0, false);
    // Nobody can advance: the catcher only blocks, unless the rules say he lets it go.
    if (!RunnerAIFunc::IsNoRunner_NoBlock()) {
        if (DPlayer* c = Fielder(Role::ePP_C)) c->SetParameterBool("bHit", true);
    }
}

// Chased even with the bases empty, unlike a plain wild pitch, since the batter himself may run to
// first.
void DefensePlays::OnNotOut_WildPitch() { LooseBallChase(Role::ePP_C, static_cast<int>(FE::NotOut), true); }

// The ball stays with the catcher, so no loose ball is launched and no chase is set up. What he
// does next depends on the runners.
void DefensePlays::OnNotOut_Blocked() {
    InfoContainer& board = Board();
    board.SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch, HITBALL_CATCH_TYPE::WildPitch);
    board.StealOrHoldOrWildPitch = true;
    board.NotOutSituation = true;
    dManager.SetBallHavePlayer(Role::ePP_C);
    SetByHost(true);
    FormationEvent(static_cast<int>(FE::NotOut));
    DPlayer* c = Fielder(Role::ePP_C);
    ExpectSimple(c);
    // With a runner on base no throw is started here: the catcher is put in HaveBall and the idle
    // check takes over. With the bases empty the batter is the only one to put out, so the play to
    // first starts at once.
    if (RunnersOnBase() >= 1) {
        if (c) {
            c->State = State::HaveBall;
            c->SetParameter("CatchEndType", 102);
            FormationPlayerEvent(static_cast<int>(FE::Throw_Catch_End_Act), c);
        }
        if (IDCatchIdleManager* idle = dManager.CATCH_IDLE_MANAGER()) {
            idle->Setup(dManager.GetDPlayer(dManager.BallHavePlayer()), DDefine::Idle_Check_Time_NotOut);
        }
        return;
    }
    // Set before the next play starts, so that the play finds him in this state.
    if (c) c->State = State::NotOutBlock;
    next_.BaseDefense(MBaseType::Base1, MBaseType::None, false, MBaseType::None, false);
}

// ---- the next play and the plays built elsewhere ----

void DefensePlays::BaseDefense(MBaseType userBase, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                               bool connectedTag) {
    // next_ is a member and is there from construction on, so it needs no null test, unlike later_
    // in the forwards below.
    next_.BaseDefense(userBase, arriveBase, fromThrowCatch, tagBase, connectedTag);
}
void DefensePlays::OnBaseButton(MBaseType base) { next_.OnBaseButton(base); }
void DefensePlays::OnRunnerRun(int targetBase) {
    if (later_) later_->OnRunnerRun(targetBase);
}
void DefensePlays::OnRunnerArrive(int reachedBase) {
    if (later_) later_->OnRunnerArrive(reachedBase);
}
void DefensePlays::CancelTag(bool nextPlayCheck) {
    if (later_) later_->CancelTag(nextPlayCheck);
}
void DefensePlays::OnThrowBallStart() {
    if (later_) later_->OnThrowBallStart();
}

}  // namespace Vesk::Mechanism

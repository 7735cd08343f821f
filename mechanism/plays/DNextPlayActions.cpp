/*
 * Carries out the actions of the ball holder's next play by passing each one to the manager that
 * does the work, looked up again through the defence manager on every call. A throw set-up leaves
 * its result in the throw manager's Info, which CurrentThrow and SendThrow read afterwards, so the
 * set-up has to come first. The juggle is spread over the act, ball and loose-ball managers and
 * ends in a scheduled catch. Throws that arrive as packets enter through OnDefenderThrow, which
 * checks the record and the ball holder, sets up the throw with its reception and only then starts
 * the motion.
 */
#include "mechanism/plays/DNextPlayActions.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/catching/DActManager.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/plays/DefensePlays.h"
#include "mechanism/plays/DefenseRunTagPlays.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DThrowActs.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "mechanism/throwing/DThrowManager.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

#include <cmath>

namespace Vesk::Mechanism {

// Null both when the defence manager has no throw manager and when the one it has is of another
// type, so callers need one test for the two cases.
DThrowManager* DNextPlayActions::Throw() const { return dynamic_cast<DThrowManager*>(dManager.THROW_MANAGER()); }

DThrowCatchManager* DNextPlayActions::Catch() const {
    return dynamic_cast<DThrowCatchManager*>(dManager.THROW_CATCH_MANAGER());
}

bool DNextPlayActions::BaseTagDefense(DBaseDefenseTimeInfo& entry) {
    DefenseRunTagPlays* later = dManager.LATER_PLAYS();
    return later && later->BaseTagDefense(entry);
}

bool DNextPlayActions::SetupRunToBase(const DBaseDefenseTimeInfo& entry, float curTime) {
    DefenseRunTagPlays* later = dManager.LATER_PLAYS();
    return later && later->SetupRunToBase(entry, curTime);
}

void DNextPlayActions::RunToBase_Action() {
    if (DefenseRunTagPlays* later = dManager.LATER_PLAYS()) later->RunToBase_Action();
}

void DNextPlayActions::SendRunToBase() {
    if (DefenseRunTagPlays* later = dManager.LATER_PLAYS()) later->SendRunToBase();
}

// The interface lets a set-up put another entry in the caller's pointer; this one leaves the
// pointer as it was. A null entry answers false before anything is touched.
bool DNextPlayActions::SetupThrow(DBaseDefenseTimeInfo*& entry, bool onBaseCatch) {
    DThrowManager* t = Throw();
    if (!t || !entry) return false;
    t->Setup(*entry, onBaseCatch);
    return t->SetupDone;
}

bool DNextPlayActions::SetupThrow_Juggle(DPlayer& from, DPlayer& to, float startTime) {
    DThrowManager* t = Throw();
    if (!t) return false;
    t->Setup_Juggle(&from, &to, startTime);
    return t->SetupDone;
}

bool DNextPlayActions::SetupThrow_Rounding(DPlayer& from, DPlayer& to, float startTime, bool alreadyRounding) {
    DThrowManager* t = Throw();
    if (!t) return false;
    t->Setup_Rounding(&from, &to, startTime, alreadyRounding);
    return t->SetupDone;
}

IDNextPlayActions::ThrowView DNextPlayActions::CurrentThrow() const {
    ThrowView v;
    const DThrowManager* t = Throw();
    // Without a throw manager the caller gets the defaults of ThrowView: zero times, base None,
    // neither wide nor a toss.
    if (!t) return v;
    const DThrowInfo& i = t->Info;
    v.Time = i.Time;
    v.BallStartTime = i.BallStartTime;
    v.DelayEndTime = i.DelayEndTime;
    v.RealReachTime = i.RealReachTime;
    v.TargetBase = i.TargetBase;
    v.IsThrowWide = i.IsThrowWide;
    v.IsToss = i.IsToss;
    v.TargetPos = i.TargetPos;
    // MotionInfo can be null, and the parameter is then 0.
    v.MotionParameter = i.MotionInfo ? i.MotionInfo->ParameterValue : 0;
    return v;
}

void DNextPlayActions::Throw_Action() {
    if (DThrowManager* t = Throw()) t->Throw_Action();
}

void DNextPlayActions::SetupThrowCatch(const DBaseDefenseTimeInfo& entry, float curTime, bool onBaseCatch,
                                       bool throwWide, bool toEndMotion, bool tossCatch, int bangBang,
                                       E_PLAYER_POSITION bangBangRunner) {
    DThrowCatchManager* c = Catch();
    if (!c) return;
    // Only 1 to 6 is cast to the enum: 3 goes on as the type with value 3, while 0, -1 or 7
    // becomes None.
    const HOME_BASE_TAG_TYPE type =
        bangBang >= 1 && bangBang <= 6 ? static_cast<HOME_BASE_TAG_TYPE>(bangBang) : HOME_BASE_TAG_TYPE::None;
    c->Setup(entry, curTime, onBaseCatch, throwWide, toEndMotion, tossCatch, type, bangBangRunner);
}

void DNextPlayActions::SetupThrowCatch_Rounding(DPlayer& receiver, DPlayer& thrower, float time) {
    if (DThrowCatchManager* c = Catch()) c->Setup_Rounding(&receiver, &thrower, time);
}

void DNextPlayActions::RoundingReadyAct(DPlayer& receiver, DPlayer& thrower, float time) {
    DThrowActs(dManager).RoundingReadyAct(time, &receiver, &thrower);
}

void DNextPlayActions::SendThrow() {
    const DThrowManager* t = Throw();
    const DThrowCatchManager* c = Catch();
    const CallBackManager* cb = Instance::CALLBACK_MANAGER();
    // Both records are read at this moment, so the throw and its reception must be set up before
    // the send. With one of the three managers missing nothing is sent.
    if (t && c && cb) cb->OnSend_N_MATCH_DEFENDER_THROW(t->Info, c->Info);
}

int DNextPlayActions::IsBangBangPlayAtHomeTag(MBaseType base, bool throwWide, float remaining,
                                              E_PLAYER_POSITION& runner) const {
    // Starts null so that, when no runner is handed back, the caller's runner is overwritten with
    // ePP_NONE instead of keeping an earlier value.
    RunnerAI* toHome = nullptr;
    const HOME_BASE_TAG_TYPE type = RunnerAIFunc::IsBangBangPlayAtHomeTag(base, throwWide, remaining, toHome);
    runner = toHome ? toHome->playerRole() : E_PLAYER_POSITION::ePP_NONE;
    return static_cast<int>(type);
}

void DNextPlayActions::RemoveReserveFormationBehaviour(DPlayer& player, float fromTime) {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        f->RemoveReserveFormationBehaviour(&player, fromTime, false);
    }
}

void DNextPlayActions::MarkJuggled() {
    if (auto* loose = dynamic_cast<DLoseBallCatchManager*>(dManager.LOSE_BALL_CATCH_MANAGER())) loose->SetJuggled(true);
}

void DNextPlayActions::JuggleAct(DPlayer& juggler, Engine::Vector3 target, float time) {
    // Recorded first, so that the record shows the juggler as he was before his juggle acts are
    // built.
    if (DefenseRunTagPlays* later = dManager.LATER_PLAYS()) later->RecordBeforeError(juggler);
    if (auto* acts = dynamic_cast<DActManager*>(dManager.ACT_MANAGER())) acts->JuggleAct(&juggler, time, target);
}

void DNextPlayActions::LaunchLooseBall(DPlayer& juggler, float verticalAngle, float force, float directionAngle) {
    BallManager* balls = dManager.BALL_MANAGER();
    if (!balls) return;
    // Read once, so the ball is let go and launched from the same point.
    const Engine::Vector3 from = juggler.ThrowHandPos();
    balls->OnLoseBall(from);
    // The argument order changes here: this method receives force before direction, MakeHitBall
    // takes direction before force. All are floats, so a mix-up would compile.
    balls->MakeHitBall(from, verticalAngle, directionAngle, force, false, 0.0f, 0.0f);
    auto* loose = dynamic_cast<DLoseBallCatchManager*>(dManager.LOSE_BALL_CATCH_MANAGER());
    // The chase is worked out from the ball's physics, so it is set up after the launch.
    if (loose && balls->ballPhysics()) loose->Setup_Fumble(&juggler, *balls->ballPhysics());
}

void DNextPlayActions::JuggleChaseCatch(DPlayer& chaser) {
    auto* loose = dynamic_cast<DLoseBallCatchManager*>(dManager.LOSE_BALL_CATCH_MANAGER());
    if (!loose) return;
    if (auto* acts = dynamic_cast<DActManager*>(dManager.ACT_MANAGER())) {
        acts->CatchAct(&chaser, dManager.CurTime(), dManager.Ball(), &loose->Info());
    }
    if (DefenseRunTagPlays* later = dManager.LATER_PLAYS()) later->JudgeError(chaser);
    auto* plays = dynamic_cast<DefensePlays*>(dManager.PLAYS());
    if (!plays) return;
    // Time() is a moment on the defence clock, while Invoke takes seconds from now. A catch at 4.2
    // with the clock at 3.5 runs in 0.7 s; a catch at 3.4 would give -0.1 and runs with delay 0.
    const float delay = loose->Time() - dManager.CurTime();
    // The callback keeps a plain pointer, so the plays must still exist when it runs.
    DInvokeManager::Invoke("OnLoseBallCatch", [plays] { plays->OnLoseBallCatch(); }, delay > 0.0f ? delay : 0.0f);
}

namespace {

// Compares plain integers, because an enum filled from a packet can hold a number that has no
// name. Role 9 and base 8 pass; role 0, role 10 and base 9 fail.
bool Playable(const EventDefenderThrow& e) {
    const int from = static_cast<int>(e.throwPlayerRole);
    const int to = static_cast<int>(e.throwTargetRole);
    const int base = static_cast<int>(e.targetBase);
    const Engine::Vector3 p = e.targetPosition;
    for (float v : {p.x, p.y, p.z, e.fThrowStartTime, e.fBallStartTime, e.fBallReachTime, e.WaitTime, e.fThrowAngle,
                    e.fThrowSpeed}) {
        // A single NaN would carry over into each position or time computed from it.
        if (!std::isfinite(v)) return false;
    }
    return from >= 1 && from <= 9 && to >= 1 && to <= 9 && base >= 0 && base <= 8;
}

}  // namespace

void DNextPlayActions::OnDefenderThrow(const EventDefenderThrow& packet) {
    if (!Playable(packet)) {
        Engine::Debug::LogError(Text::Format("[DEFENSE] received throw dropped: roles {0}->{1}, base {2}",
                                             static_cast<int>(packet.throwPlayerRole),
                                             static_cast<int>(packet.throwTargetRole),
                                             static_cast<int>(packet.targetBase)));
        return;
    }
    DefenseRunTagPlays* later = dManager.LATER_PLAYS();
    // Checked before any manager is changed, so a reserved packet leaves no half-made throw
    // behind. With no later plays it is logged and goes no further.
    if (dManager.BallHavePlayer() != packet.throwPlayerRole) {
        Engine::Debug::LogError(Text::Format("송구 공 소유 선수가 패킷과 달라서 대기함 패킷 : {0}, 로컬 : {1}",
                                             EnumName(packet.throwPlayerRole), EnumName(dManager.BallHavePlayer())));
        if (later) later->ReserveDefensePacket(packet);
        return;
    }
    DThrowManager* t = Throw();
    DThrowCatchManager* c = Catch();
    // A rounding throw waiting for its catch: its receiver stops getting ready for it.
    if (c && c->SetupDone && c->IsRoundingCatch()) {
        if (auto* receiver = dynamic_cast<DPlayer*>(dManager.GetDPlayer(c->Receiver()))) {
            receiver->RemoveActAnimation("RoundingReady");
        }
    }
    auto* from = dynamic_cast<DPlayer*>(dManager.GetDPlayer(packet.throwPlayerRole));
    auto* to = dynamic_cast<DPlayer*>(dManager.GetDPlayer(packet.throwTargetRole));
    if (!from || !to || !from->GetActor()) {
        Engine::Debug::LogError(Text::Format("[DEFENSE] received throw dropped: no fielder {0} or {1}",
                                             EnumName(packet.throwPlayerRole), EnumName(packet.throwTargetRole)));
        return;
    }
    if (!t || !c) return;
    dManager.SetBallHavePlayer(packet.throwPlayerRole);
    // Juggle is a marker in the base field and names no base. This branch starts its own action
    // and returns, so the Throw_Action at the end is not reached.
    if (packet.targetBase == MBaseType::Juggle) {
        auto* plays = dynamic_cast<DefensePlays*>(dManager.PLAYS());
        if (!plays) {
            Engine::Debug::LogError("[DEFENSE] received juggle dropped: the defense has no plays");
            return;
        }
        t->Setup_Juggle(from, to, packet.fThrowStartTime);
        plays->NextPlay().Juggle_Action(*from);
        return;
    }
    if (packet.isRounding) {
        t->Setup_Rounding_Network(from, to, packet.motionParameter, packet.fThrowStartTime);
        // Needs the rounding set-up above, since the reception is timed from the release it leaves
        // in Info. The getting-ready act below is timed from the earlier start of the throwing
        // motion instead.
        c->Setup_Rounding(to, from, t->Info.BallStartTime);
        DThrowActs(dManager).RoundingReadyAct(packet.fThrowStartTime, to, from);
    } else {
        // The thrower's expected times are worked out before the throw and its reception are set
        // up from the packet.
        if (IDTimeExpectManager* expect = dManager.TIME_EXPECT_MANAGER()) {
            expect->ExpectTime_Simple(from, MBaseType::None);
        }
        t->Setup_By_Network(packet);
        c->Setup_By_Network(packet);
    }
    // Comes last for rounding and ordinary throws alike, when both the throw and its reception are
    // in place.
    t->Throw_Action();
}

}  // namespace Vesk::Mechanism

/*
 * Decides what the fielder with the ball does next and starts it: a throw, a run to a base, a tag,
 * a relay throw or simply holding the ball. BaseDefense refreshes the time expectation, filters
 * out situations in which nothing may start, picks an entry by computer or by the user's base, and
 * passes it to Dispatch. Play_Throw and Play_Rounding each set up the throw, start it, prepare its
 * receiver and then announce it. A throw to the Juggle base takes its own path, in which three
 * timed calls share the fielder kept in juggler_. The actions themselves go through actions_,
 * without which no throw or run starts.
 */
#include "mechanism/plays/DNextPlay.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/ball/DThrowRoundingInfo.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"

#include <cmath>

namespace Vesk::Mechanism {

namespace {

using BoardReads::Outs;
using BoardReads::StealLike;
using S = DEFENSE_STATE_TYPE;
using Role = E_PLAYER_POSITION;

// Formation events the next play raises.
constexpr int Formation_BaseDefenseFunction = 35;
constexpr int Formation_Defender_Run_To_Base = 19;
constexpr int Formation_Throw_Decision = 13;
constexpr float MinRoundingDist = 10.0f;

// Null both when there is no throw-catch manager and when it does not offer these facts, so each
// use tests the result.
const IDThrowCatchFacts* Caught(const DefenseManager& dm) {
    return dynamic_cast<const IDThrowCatchFacts*>(dm.THROW_CATCH_MANAGER());
}
bool Pending(const DManagerBase* m) { return m && m->IsPending(); }

}  // namespace

DPlayer* DNextPlay::Fielder(Role role) const { return dynamic_cast<DPlayer*>(dManager.GetDPlayer(role)); }
DPlayer* DNextPlay::Holder() const { return Fielder(dManager.BallHavePlayer()); }

// UserControl is the base the user asked for, or None when the call comes from the course of play.
// None lets the computer choose or, under player control, falls back on the base the user reserved
// earlier.
void DNextPlay::BaseDefense(MBaseType UserControl, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                            bool connectTag) {
    if (!dManager.IsPlayDone(true, fromThrowCatch, UserControl)) return;
    if (UserControl == MBaseType::None) dManager.OnFieldFormationEvent(Formation_BaseDefenseFunction);
    IDTimeExpectManager* expect = dManager.TIME_EXPECT_MANAGER();
    DPlayer* holder = Holder();
    // Done before the control check, so the expected times are refreshed even on a client that
    // does not control the defence and goes no further.
    if (expect) expect->ExpectTime_Simple(holder, tagBase);
    if (!dManager.IsMyClientControl() || !expect) return;

    const IDThrowCatchFacts* caught = Caught(dManager);
    if (fromThrowCatch && caught && caught->BangBangPlayAtHomeType() != 0) {
        DBaseDefenseTimeInfo* home = expect->GetExpectDefense(MBaseType::BaseH);
        // A close play at home is tried as a tag before anything else; if the tag is refused, the
        // normal selection goes on.
        if (home && home->Type == S::Tag && actions_ && actions_->BaseTagDefense(*home)) return;
    }
    // Once the situation could end the computer makes no further throw; the user gets one.
    if (Utility::IsEnableTurnEnd(false) && (!fromThrowCatch || !(caught && caught->IsHold())) &&
        dManager.FirstDefenseAfterCatchDone && !dManager.EndSituationOneMoreThrow) {
        if (UserControl == MBaseType::None) return;
        // Set before the checks below, so this same call already takes the extra-throw branch,
        // which accepts nothing but an infielder's throw to the requested base.
        dManager.EndSituationOneMoreThrow = true;
    }
    if (Outs() > 2 || Pending(dManager.THROW_MANAGER()) || Pending(dManager.RUN_TO_BASE_MANAGER())) return;

    bool computerDecides = UserControl == MBaseType::None;
    if (caught && caught->IsRounding()) {
        // During a relay a new order gets through only as the user's extra throw, and only while
        // OnThrowBallStart is still queued, which means the ball has not yet left the hand.
        if (!(dManager.EndSituationOneMoreThrow && UserControl != MBaseType::None &&
              DInvokeManager::IsInvoking("OnThrowBallStart"))) {
            return;
        }
        computerDecides = false;
    }
    if (dManager.EndSituationOneMoreThrow && !computerDecides) {
        if (UserControl == MBaseType::None || UserControl == MBaseType::Relay) return;
        DBaseDefenseTimeInfo* extra = expect->GetExpectDefense(UserControl);
        if (extra && extra->Type == S::Throw && extra->Player && extra->Player->isInfielder()) Play_Throw(*extra);
        return;
    }

    DBaseDefenseTimeInfo* entry = expect->SelectBestDefense_Situation(dManager.IsPlayerControl(), arriveBase, false);
    if (entry && fromThrowCatch && connectTag) {
        // For a tag connected to the catch, the selected entry is reused with its base replaced by
        // tagBase. The ball holder is updated before the tag starts, and the entry is then cleared
        // so that it is not dispatched a second time.
        if (entry->Player) dManager.SetBallHavePlayer(entry->Player->DefenseRole());
        entry->Base = tagBase;
        if (actions_) actions_->BaseTagDefense(*entry);
        entry = nullptr;
    } else if (entry && entry->Type == S::Tag) {
        if (actions_ && actions_->BaseTagDefense(*entry)) return;
        // A refused tag leaves no entry, so without a user's base the holder ends up keeping the
        // ball.
        entry = nullptr;
    }
    // Read again because the connected tag may have moved the ball to another fielder.
    holder = Holder();
    // Under player control the computer's choice is not carried out. Without a reserved base the
    // fielder just holds the ball; a reserved base is used once and then cleared.
    if (dManager.IsPlayerControl() && UserControl == MBaseType::None) {
        IDUserControllManager* user = dManager.USER_CONTROL_MANAGER();
        const MBaseType reserved = user ? user->GetReservedBase() : MBaseType::None;
        if (reserved == MBaseType::None) {
            if (holder) holder->State = S::HaveBall;
            return;
        }
        UserControl = reserved;
        user->SetReserveBase(MBaseType::None);
    }
    if (UserControl != MBaseType::None) {
        // A relay request is meant for an outfielder: an infielder holding the ball ignores it.
        if (UserControl == MBaseType::Relay && holder && holder->isInfielder()) return;
        entry = expect->GetExpectDefense(UserControl);
    }
    if (!entry) {
        if (holder) holder->State = S::HaveBall;
        if (IDCatchIdleManager* idle = dManager.CATCH_IDLE_MANAGER()) idle->Setup(holder, 0.0f);
        return;
    }
    Dispatch(*entry);
}

void DNextPlay::Dispatch(DBaseDefenseTimeInfo& entry) {
    switch (entry.Type) {
        case S::Throw:
        case S::ThrowToRelay: Play_Throw(entry); break;
        case S::RunToBase: {
            if (!actions_) return;
            // The run and its formation event go ahead whatever the set-up returns; the result
            // decides only whether the run is sent.
            const bool setUp = actions_->SetupRunToBase(entry, dManager.CurTime());
            actions_->RunToBase_Action();
            dManager.OnFieldFormationEvent(Formation_Defender_Run_To_Base);
            if (setUp) actions_->SendRunToBase();
            break;
        }
        default: break;
    }
}

// Lets a throw start before the delay after a batted-ball catch has run out. It applies the same
// blocks as BaseDefense for three outs, a pending throw or run, and a relay, but accepts only a
// throw entry that allows the delay to be cancelled.
void DNextPlay::BaseDefenseBeforeCatchDelay() {
    IDTimeExpectManager* expect = dManager.TIME_EXPECT_MANAGER();
    if (!expect) return;
    expect->ExpectTime_Simple(Holder(), MBaseType::None);
    if (!dManager.IsMyClientControl()) return;
    if (Utility::IsEnableTurnEnd(false) && dManager.FirstDefenseAfterCatchDone) return;
    const IDThrowCatchFacts* caught = Caught(dManager);
    if (Outs() > 2 || Pending(dManager.THROW_MANAGER()) || Pending(dManager.RUN_TO_BASE_MANAGER()) ||
        (caught && caught->IsRounding())) {
        return;
    }
    DBaseDefenseTimeInfo* entry = expect->SelectBestDefense_Situation(dManager.IsPlayerControl(), MBaseType::None, false);
    IDUserControllManager* user = dManager.USER_CONTROL_MANAGER();
    if (dManager.IsPlayerControl()) {
        const MBaseType reserved = user ? user->GetReservedBase() : MBaseType::None;
        // Under player control a reserved base is required. It is cleared only once its throw is
        // accepted, so a refused one remains for a later BaseDefense.
        if (reserved == MBaseType::None) return;
        entry = expect->GetExpectDefense(reserved);
    }
    if (!entry || entry->Type != S::Throw || !entry->CancelDelay) return;
    if (user) user->SetReserveBase(MBaseType::None);
    if (IDHitCatchManager* hit = dManager.HIT_CATCH_MANAGER()) hit->PlayDone = true;
    // The catch is marked done and its queued end removed before the throw, or that end would
    // still fire while the throw is running.
    DInvokeManager::RemoveInvoke("OnHitCatchEnd");
    Play_Throw(*entry);
}

void DNextPlay::OnBaseButton(MBaseType Base) {
    IDUserControllManager* user = dManager.USER_CONTROL_MANAGER();
    // Without a user control manager the press goes straight to BaseDefense; otherwise the manager
    // can hold it back by returning false.
    if (!user || user->OnBaseButton(Base)) BaseDefense(Base, MBaseType::None, false, MBaseType::None, false);
}

// True when no runner is left alive, or when the single one left is the runner heading for this
// base and is neither out nor home. With two alive it is false. Without play functions the count
// reads as 0, which gives true.
bool DNextPlay::ToEndMotion(MBaseType base) const {
    const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
    const int alive = play ? play->GetRunnerCount(RunnerCountType::alive_include_batter) : 0;
    if (alive == 0) return true;
    if (alive != 1) return false;
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    const RunnerAI* r = offense ? offense->GetRunnerAI(offense->GetRunnerAheadToBase(base)) : nullptr;
    return r && !r->isOut() && !r->isScore();
}

void DNextPlay::Play_Throw(DBaseDefenseTimeInfo& SelectedBaseDefense) {
    // A tag still pending is cancelled first, so that it does not run alongside the throw.
    if (Pending(dManager.TAG_MANAGER())) dManager.CancelTag(false);
    if (SelectedBaseDefense.Base == MBaseType::Juggle) {
        Play_Throw_Juggle(SelectedBaseDefense);
        return;
    }
    if (!actions_) return;
    const IDThrowCatchManager* catching = dManager.THROW_CATCH_MANAGER();
    const IDThrowCatchFacts* caught = Caught(dManager);
    if (catching && catching->SetupDone && caught && caught->IsRounding()) {
        // The receiver of a relay in progress is still in his ready pose, which must go before the
        // new throw is set up.
        if (DPlayer* receiver = Fielder(catching->Receiver())) receiver->RemoveActAnimation("RoundingReady");
    }
    DBaseDefenseTimeInfo* entry = &SelectedBaseDefense;
    const MBaseType base = entry->Base;
    // Relies on the enumeration placing the real bases below Relay; a relay throw is therefore not
    // a throw to a base.
    const bool onBase = static_cast<int>(base) < static_cast<int>(MBaseType::Relay);
    if (!actions_->SetupThrow(entry, onBase) || !entry) return;
    const IDNextPlayActions::ThrowView thrown = actions_->CurrentThrow();
    // The times of the throw as set up replace the expected ones, so that the remaining time and
    // the catch set-up below work with the real arrival.
    entry->SetReachTime(thrown.RealReachTime);
    entry->SetActionStartTime(thrown.BallStartTime);
    const float remaining = entry->GetReachTime(dManager.CurTime()) - dManager.CurTime();
    Role bangBangRunner = Role::ePP_NONE;
    const int bangBang =
        actions_->IsBangBangPlayAtHomeTag(thrown.TargetBase, thrown.IsThrowWide, remaining, bangBangRunner);
    // The throw starts before its catch is set up, and it is sent last, when both are in place.
    actions_->Throw_Action();
    actions_->SetupThrowCatch(*entry, dManager.CurTime(), onBase, entry->ThrowError, ToEndMotion(entry->Base),
                              thrown.IsToss, bangBang, bangBangRunner);
    dManager.OnFieldFormationEvent(Formation_Throw_Decision);
    actions_->SendThrow();
}

void DNextPlay::Play_Throw_Juggle(DBaseDefenseTimeInfo& SelectedBaseDefense) {
    if (!actions_ || !SelectedBaseDefense.Player || !SelectedBaseDefense.Target) return;
    if (!actions_->SetupThrow_Juggle(*SelectedBaseDefense.Player, *SelectedBaseDefense.Target,
                                     SelectedBaseDefense.StartTime)) {
        return;
    }
    // The timed juggle calls take no arguments and find the fielder through this member, so it
    // must be set before Juggle_Action.
    juggler_ = SelectedBaseDefense.Player;
    Juggle_Action();
    actions_->SendThrow();
}

void DNextPlay::Juggle_Action() {
    if (!actions_ || !juggler_) return;
    // The set-up throw will not be completed: its two queued steps are removed and replaced by the
    // three juggle steps below.
    DInvokeManager::RemoveInvoke("OnThrowMotionStart");
    DInvokeManager::RemoveInvoke("OnThrowBallStart");
    juggler_->State = S::Juggle;
    actions_->MarkJuggled();
    const IDNextPlayActions::ThrowView thrown = actions_->CurrentThrow();
    actions_->RemoveReserveFormationBehaviour(*juggler_, thrown.Time);
    dManager.SetBallHavePlayer(juggler_->DefenseRole());
    const float now = dManager.CurTime();
    // The throw's times are absolute, so the current time is subtracted: a motion at 12.0 seen
    // from 11.5 is queued 0.5 ahead. The calls capture this object, which must outlive them or
    // have them removed.
    DInvokeManager::Invoke("OnJuggle_Motion", [this] { OnJuggle_Motion(); }, thrown.Time - now);
    DInvokeManager::Invoke("OnJuggle_Ball", [this] { OnJuggle_Ball(); }, thrown.BallStartTime - now);
    DInvokeManager::Invoke("OnJuggle_Catch", [this] { OnJuggle_Catch(); }, thrown.DelayEndTime - now);
}

void DNextPlay::OnJuggle_Motion() {
    if (!actions_ || !juggler_) return;
    actions_->JuggleAct(*juggler_, actions_->CurrentThrow().TargetPos, dManager.CurTime());
}

// Gives the loose ball's heading in degrees, measured from the z axis towards x and then turned by
// an offset for the fielder's role. A target offset of (1, 0, 1) is 45 degrees: the shortstop gets
// -15 and the second baseman 225. The result is not brought back into a fixed range.
float DNextPlay::JuggleDirectionAngle(Role juggler, Engine::Vector3 foot, Engine::Vector3 target) {
    const Engine::Vector3 d = target - foot;
    float angle = std::atan2(d.x, d.z) * RadToDeg;
    switch (juggler) {
        case Role::ePP_2B:
        case Role::ePP_CF: angle += 180.0f; break;
        case Role::ePP_3B:
        case Role::ePP_RF: angle += 60.0f; break;
        case Role::ePP_SS:
        case Role::ePP_LF: angle -= 60.0f; break;
        default: break;
    }
    return angle;
}

void DNextPlay::OnJuggle_Ball() {
    if (!actions_ || !juggler_) return;
    // The throw manager's play ends here, as the ball leaves the fielder loose and not as a
    // completed throw.
    if (IDThrowManager* t = dManager.THROW_MANAGER()) t->PlayDone = true;
    juggler_->SetJuggled(true);
    const Engine::Vector3 target = actions_->CurrentThrow().TargetPos;
    actions_->LaunchLooseBall(*juggler_, 45.0f, 15.0f,
                              JuggleDirectionAngle(juggler_->DefenseRole(), juggler_->GetFootStepPos(), target));
    if (CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        cb->PlayCommentary(CallBackManager::SoundPlayAction::Mechanism_Commentary::Error);
    }
}

void DNextPlay::OnJuggle_Catch() {
    // The user's reserved base is dropped even if nobody chases the ball, since it was meant for
    // the play that has just failed.
    if (IDUserControllManager* user = dManager.USER_CONTROL_MANAGER()) user->SetReserveBase(MBaseType::None);
    const IDLoseBallCatchManager* loose = dManager.LOSE_BALL_CATCH_MANAGER();
    DPlayer* chaser = loose ? Fielder(loose->CatchPlayer()) : nullptr;
    if (!chaser || !actions_) return;
    chaser->State = S::LoseBallCatch;
    if (InfoContainer* info = Instance::INFO_CONTAINER()) {
        const HITBALL_CATCH_TYPE t =
            chaser->isInfielder() ? HITBALL_CATCH_TYPE::HardInfieldGround : HITBALL_CATCH_TYPE::OutfieldHit_Long;
        // The hit is reclassified by who chases the ball: a hard infield grounder for an
        // infielder, a long outfield hit for an outfielder. Both values are set alike.
        info->SetHitBallCatchType(t, t);
    }
    // The expected times are recalculated for the chaser before his catch starts, as he is the
    // next to play the ball.
    if (IDTimeExpectManager* expect = dManager.TIME_EXPECT_MANAGER()) expect->ExpectTime_Simple(chaser, MBaseType::None);
    actions_->JuggleChaseCatch(*chaser);
}

// Names a preferred and an alternative receiver by the thrower's role. On a relay already under
// way the infielders and the catcher prefer the pitcher, and the pitcher gets no preferred
// receiver, which ends the chain unless the steal rule below applies.
DNextPlay::RoundingReceivers DNextPlay::GetRoundingReceivers(const DPlayer& roundingPlayer, bool alreadyRounding) const {
    RoundingReceivers r;
    auto pick = [&](Role primary, Role primaryAlready, Role alternative) {
        r.primary = alreadyRounding ? primaryAlready : primary;
        r.alternative = alternative;
    };
    switch (roundingPlayer.DefenseRole()) {
        case Role::ePP_P: pick(Role::ePP_2B, Role::ePP_NONE, Role::ePP_SS); break;
        case Role::ePP_C: pick(Role::ePP_P, Role::ePP_P, Role::ePP_3B); break;
        case Role::ePP_1B: pick(Role::ePP_2B, Role::ePP_P, Role::ePP_SS); break;
        case Role::ePP_2B: pick(Role::ePP_SS, Role::ePP_P, Role::ePP_3B); break;
        case Role::ePP_3B: pick(Role::ePP_SS, Role::ePP_P, Role::ePP_2B); break;
        case Role::ePP_SS: pick(Role::ePP_3B, Role::ePP_P, Role::ePP_2B); break;
        case Role::ePP_LF:
        case Role::ePP_CF:
        case Role::ePP_RF: {
            const DPlayer* ss = Fielder(Role::ePP_SS);
            const DPlayer* second = Fielder(Role::ePP_2B);
            const Engine::Vector3 me = roundingPlayer.GetFootStepPos();
            // Equally far: the second baseman.
            const bool shortstopNearer =
                ss && second && GroundDistance(me, ss->GetFootStepPos()) < GroundDistance(me, second->GetFootStepPos());
            // With either middle infielder missing, the second baseman is still named first; the
            // caller checks whether he exists.
            r.primary = shortstopNearer ? Role::ePP_SS : Role::ePP_2B;
            r.alternative = shortstopNearer ? Role::ePP_2B : Role::ePP_SS;
            break;
        }
        default: break;
    }
    // Overrides the table for outfielders too but keeps the alternative. If the pitcher is the
    // thrower himself, Play_Rounding gives up.
    if (StealLike()) r.primary = Role::ePP_P;
    return r;
}

void DNextPlay::Play_Rounding(DPlayer* roundingPlayer, float StartTime) {
    if (Utility::OptionFlag(Option::Flag::Disable_Rounding) || !dManager.IsMyClientControl() || Outs() > 2 ||
        !roundingPlayer || !actions_) {
        return;
    }
    // A start time already stored on the fielder wins over the caller's.
    if (roundingPlayer->roundingStartTime() > 0.0f) StartTime = roundingPlayer->roundingStartTime();
    const IDThrowCatchManager* catching = dManager.THROW_CATCH_MANAGER();
    const IDThrowCatchFacts* caught = Caught(dManager);
    const bool alreadyRounding = catching && catching->SetupDone && catching->PlayDone && caught && caught->IsRounding();
    const RoundingReceivers r = GetRoundingReceivers(*roundingPlayer, alreadyRounding);
    const Role self = roundingPlayer->DefenseRole();
    // Ends the relay without trying the alternative, which is meant for a preferred receiver who
    // exists in the table but is unsuitable on the field.
    if (r.primary == Role::ePP_NONE || r.primary == self) return;
    const Engine::Vector3 me = roundingPlayer->GetFootStepPos();
    auto tooNear = [&](const DPlayer* p) { return !p || GroundDistance(me, p->GetFootStepPos()) < MinRoundingDist; };
    DPlayer* receiver = Fielder(r.primary);
    // The preferred receiver is passed over if he is missing, closer than 10 or still in a motion
    // at the start time. The alternative is checked for presence and distance alone: with the
    // first at 8 and the second at 14, the second receives.
    if (tooNear(receiver) || receiver->EndMotionTime > StartTime) {
        receiver = r.alternative == Role::ePP_NONE || r.alternative == self ? nullptr : Fielder(r.alternative);
        if (tooNear(receiver)) receiver = nullptr;
    }
    if (!receiver) return;
    if (alreadyRounding) {
        float angle = 0.0f;
        const DEFENSE_DIRECTION dir =
            DPlayerFunc::CalcDirection_Narrow_Side(roundingPlayer->forwadVector(), roundingPlayer->isLeftHand(),
                                                   receiver->GetFootStepPos() - me, angle);
        // On a continued relay one turning direction delays the start by 0.3. This must come
        // before the set-up, because the ready pose and the sent record use the same start time.
        if (static_cast<int>(dir) == 2) StartTime += 0.3f;
    }
    if (!actions_->SetupThrow_Rounding(*roundingPlayer, *receiver, StartTime, alreadyRounding)) return;
    actions_->Throw_Action();
    actions_->SetupThrowCatch_Rounding(*receiver, *roundingPlayer, dManager.InvokedThrowStartTIme);
    actions_->RoundingReadyAct(*receiver, *roundingPlayer, StartTime);
    const float from = actions_->CurrentThrow().Time;
    // From the moment of the throw neither fielder may follow formation moves reserved earlier, as
    // these would pull them out of the relay.
    actions_->RemoveReserveFormationBehaviour(*roundingPlayer, from);
    actions_->RemoveReserveFormationBehaviour(*receiver, from);
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        cb->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(
            DThrowRoundingInfo(self, receiver->DefenseRole(), StartTime, actions_->CurrentThrow().MotionParameter));
    }
}

}  // namespace Vesk::Mechanism

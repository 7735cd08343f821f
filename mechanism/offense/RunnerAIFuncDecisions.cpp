// What every runner does at contact, on a loose ball and when the deferred decision fires.
#include "mechanism/offense/RunnerAIFunc.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerMotion.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/rules/OffenseConstTBL.h"

#include <algorithm>

namespace Vesk::Mechanism {

namespace {

using S = RunnerState;
using Role = E_PLAYER_POSITION;
using H = HITBALL_CATCH_TYPE;

int BaseNumber(H t) { return static_cast<int>(t); }
// Both ends are inclusive and the test runs on the enumerator's number, so the branches below that
// use ranges such as 4 to 6 depend on the order of HITBALL_CATCH_TYPE. Renumbering it would move
// types between handlers without a compile error.
bool Within(H t, int lo, int hi) { return BaseNumber(t) >= lo && BaseNumber(t) <= hi; }

}  // namespace

// Acts on slot 0 alone and does nothing when that slot is empty. Runners on base get their wait
// flag directly in the fly ball handlers.
void RunnerAIFunc::SetJudgeWait(bool wait) {
    if (RunnerAI* batter = Slot(0)) batter->SetJudgeResultWait(wait);
}

// A runner in HalfWay goes back through his own state; any other gets a base run to the base he
// started from. Offense() is not checked here, so callers must have done it.
void RunnerAIFunc::ReturnOrHalfWayReturn(RunnerAI& runner) {
    OffenseManager* o = Offense();
    if (runner.currState() == S::HalfWay) {
        o->SetRunnerState(&runner, S::HalfWayReturn, 0.0f, false);
    } else {
        o->SetBaseRun(&runner, BaseAt(runner.startBase()), false, false);
    }
}

// ---- group orders ------------------------------------------------------------------------------

void RunnerAIFunc::SetAllRunnerRun() {
    // Slots go from 3 down to 1, so the runner furthest ahead is ordered first and slot 0 is left
    // out. The target counts from the start base, not the current one: start base 1 means a run to
    // base 2.
    OffenseManager* o = Offense();
    if (!o) return;
    for (int slot = 3; slot >= 1; --slot) {
        if (RunnerAI* r = Slot(slot)) o->SetBaseRun(r, BaseAt(r->startBase() + 1), false, false);
    }
}

void RunnerAIFunc::SetAllRunnerReturnRun(bool forceRun, bool forceAdvance) {
    OffenseManager* o = Offense();
    if (!o) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        // A runner still in his lead goes back through a separate call that takes no flags, so
        // forceRun and forceAdvance affect only runners in other states.
        if (r->currState() == S::Lead || r->currState() == S::OverLead) {
            o->SetBaseReturnRun_OnLead(r);
        } else {
            o->SetBaseRun(r, BaseAt(r->startBase()), forceRun, forceAdvance);
        }
    }
}

void RunnerAIFunc::SetAllRunnerAdvance(bool forceRun) {
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    // On a big home run the runners already got their orders at contact from SetAllRunnerRun, so a
    // later decision must not order them again.
    if (!o || (info && info->IsBigHomeRun())) return;
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        if (slot == 0) {
            const RunDirection dir = r->runState();
            // Slot 0 is the last one visited, so leaving the function here skips nobody else. A
            // batter with no running direction yet gets no order.
            if (dir == RunDirection::None || dir == RunDirection::OnBatterBox || dir == RunDirection::TOTAL) return;
        }
        // Only a runner whose current base is still his start base moves on. One who started at 1
        // and already counts as at 2 is skipped, which keeps a repeated call from pushing him a
        // further base.
        if (r->startBase() == static_cast<int>(r->currentBase())) {
            o->SetBaseRun(r, BaseAt(static_cast<int>(r->currentBase()) + 1), forceRun, false);
        }
    }
}

// ---- contact -----------------------------------------------------------------------------------

void RunnerAIFunc::OnHitRunnerState(bool bFoul) {
    InfoContainer* info = Info();
    if (!info || !Offense()) return;
    // During a steal the current catch type decides; otherwise the type from the first decision
    // does. The chosen value is passed to every handler below, so they all judge the same type.
    const H defType = info->IsStealState() ? info->hitBallCatchType : info->hitBallCatchType_FirstDecision;
    // False means the pitch was already dealt with inside the call, as a plain foul or as a ball
    // that was not hit. The Offense() check above also covers the handlers below that use the
    // manager unchecked.
    if (!CheckState_Not_HitState(defType, bFoul)) return;
    CheckState_Common();

    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    const auto plan = d ? d->HitCatchPlan() : std::nullopt;
    if (bFoul && plan && plan->isFly) {
        HitState_InFieldFoulFly(defType);
        return;
    }
    // The home run tests come before the type tests, so hitResult outranks defType. A big home run
    // sends the runners at once and schedules no decision, while other home runs go through
    // HitState_OutField, which does schedule one.
    if (info->IsBigHomeRun()) {
        SetAllRunnerRun();
    } else if (info->hitResult == HitResult::Homerun) {
        HitState_OutField(defType);
    } else if (defType == H::EasyInfieldFly || defType == H::HardInfieldFly) {
        // Without a catch plan the ball counts as caught at once: a line drive.
        const float catchTime = plan ? plan->time : 0.0f;
        // The comparison is strict, so a catch time equal to the threshold is still played as a
        // line drive.
        if (OffenseConstTBL::GetData(OffenseConst::FastReturnFlyCatchTime) < catchTime) {
            HitState_InFieldFly(defType);
        } else {
            HitState_InFieldLineDrive(defType);
        }
    } else if (defType == H::InfieldLineDrive) {
        HitState_InFieldLineDrive(defType);
    } else if (defType == H::EasyInfieldGround || defType == H::HardInfieldGround) {
        HitState_GroundBall(defType);
    } else if (defType == H::InfieldGroundHit) {
        HitState_Hit(defType);
    } else if (defType == H::WildPitch) {
        HitState_WildPitch();
    } else if (Within(defType, 4, 6) || Within(defType, 10, 12)) {
        HitState_OutField(defType);
    }
    // The type choice at the top and CheckState_Common both read the steal info, so the reset has
    // to stay behind them.
    info->ResetStealInfo();
}

// Returns true when the contact handler should go on: a fair hit, a foul with a fly catch plan, or
// a wild pitch. In the other cases it gives the runners their orders itself and returns false, so
// the caller must stop.
bool RunnerAIFunc::CheckState_Not_HitState(HITBALL_CATCH_TYPE defType, bool isFoul) {
    const InfoContainer* info = Info();
    if (!info) return false;
    if (info->isHit) {
        if (!isFoul) return true;
        const IDefenseManager* d = Instance::DEFENSE_MANAGER();
        const auto plan = d ? d->HitCatchPlan() : std::nullopt;
        // A foul that can still be caught in the air is a live play. OnHitRunnerState reads the
        // plan again and sends it to HitState_InFieldFoulFly.
        if (plan && plan->isFly) return true;
        CheckState_Foul(defType);
        return false;
    }
    if (defType == H::WildPitch) return true;
    CheckState_NonHit();
    return false;
}

void RunnerAIFunc::CheckState_Common() {
    const InfoContainer* info = Info();
    OffenseManager* o = Offense();
    if (!info || !o) return;
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* r = Slot(slot);
        // Both sources must agree: the steal flag kept by role in InfoContainer and the runner's
        // own Steal state.
        if (!r || !info->GetIsSteal(r->playerRole()) || r->currState() != S::Steal) continue;
        // Only what is queued behind the steal goes; the steal itself has happened.
        r->RemoveReserveState(r->currentStateIndex() + 1);
        // The queue is trimmed on every client, but only the controlling one gives the run order.
        if (!IsControl()) continue;
        // The target is put back to the start base before the new run is ordered. For a steal from
        // base 1 that means target 1 first, then a run to base 2.
        r->SetTargetBase(BaseAt(r->startBase()), true);
        o->SetBaseRun(r, BaseAt(r->startBase() + 1), false, false);
    }
}

void RunnerAIFunc::CheckState_Foul(HITBALL_CATCH_TYPE defType) {
    if (Within(defType, 1, 6)) SetJudgeWait(true);
    OnBallDead();
}

// Goes through the runners themselves, not the manager, and has no control check, so it takes
// effect on every client. A stealing runner has his target put back to his start base and is
// stopped; the others get Returnbase.
void RunnerAIFunc::OnBallDead() {
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        RunnerState state = S::Returnbase;
        if (r->isSteal()) {
            r->SetTargetBase(BaseAt(r->startBase()), false);
            state = S::MoveStop;
        }
        r->SetRunnerState(state, 0.0f, false);
    }
}

void RunnerAIFunc::CheckState_NonHit() {
    // Kept as it is: the controlling client never gets here with a pitch that is not hit, and
    // elsewhere the state changes are refused.
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    if (!o || !info || IsControl()) return;
    for (int role = 11; role <= 13; ++role) {
        RunnerAI* r = At(role);
        if (!r) continue;
        o->SetRunnerState(r, info->GetIsOverLead(r->playerRole()) ? S::OverLeadReturn : S::Returnbase, 0.0f, false);
    }
}

void RunnerAIFunc::HitState_InFieldFoulFly(HITBALL_CATCH_TYPE /*defType*/) {
    OffenseManager* o = Offense();
    // The must-return setup is done on every client, before the control check; the orders and the
    // catch decision belong to the controlling client.
    o->SetupRunnerMustReturn();
    if (!IsControl()) return;
    SetAllRunnerReturnRun(false, false);
    o->SetHitRunningDecisionType(RunnerDecisionType::CatchTime, CatchRemainTime());
}

// Shared by infield flies and line drives. With two outs nobody waits for the catch: the batter's
// judgement is held and the runners go. With fewer, they are held or sent back and a decision is
// set for the remaining catch time.
void RunnerAIFunc::InfieldAirPlay(HITBALL_CATCH_TYPE defType, bool lineDrive) {
    OffenseManager* o = Offense();
    const bool twoOuts = StoredOuts() == 2;
    if (twoOuts) SetJudgeWait(true);
    o->SetupRunnerMustReturn();
    if (!twoOuts) {
        o->SetCatchHold(true);
        // This judges by defType, not by lineDrive, so an EasyInfieldFly caught fast enough to be
        // played as a line drive still opens the tag-up scene. The hold above also covers types
        // that CheckState_Tagup turns down.
        CheckState_Tagup(defType);
    }
    if (!IsControl()) return;
    if (twoOuts) {
        // Two outs: everybody runs on contact.
        SetAllRunnerRun();
        return;
    }
    if (lineDrive) {
        SetAllRunnerReturnRun(true, false);
    } else {
        o->SetReturnRunner(false);
    }
    o->SetHitRunningDecisionType(RunnerDecisionType::CatchTime, CatchRemainTime());
}

void RunnerAIFunc::HitState_InFieldFly(HITBALL_CATCH_TYPE defType) { InfieldAirPlay(defType, false); }
void RunnerAIFunc::HitState_InFieldLineDrive(HITBALL_CATCH_TYPE defType) { InfieldAirPlay(defType, true); }

void RunnerAIFunc::CheckState_Tagup(HITBALL_CATCH_TYPE defType) {
    OffenseManager* o = Offense();
    // Cleared first, so that the early return below leaves no scene open from before. When the
    // scene does open, running is disabled and the catch hold set until CatchState_Common or
    // Expect_Hit undoes both.
    o->SetTagupScene(false);
    const bool flyClass = defType == H::EasyInfieldFly || defType == H::HardInfieldFly || Within(defType, 4, 6);
    if (StoredOuts() > 1 || !flyClass) return;
    o->SetTagupScene(true);
    o->SetEnableRun(false, Role::ePP_NONE);
    o->SetCatchHold(true);
}

void RunnerAIFunc::HitState_GroundBall(HITBALL_CATCH_TYPE /*defType*/) {
    OffenseManager* o = Offense();
    SetJudgeWait(false);
    if (!IsControl()) return;
    if (StoredOuts() == 2) {
        SetAllRunnerRun();
    } else {
        for (int role = 13; role >= 11; --role) {
            RunnerAI* r = At(role);
            if (!r) continue;
            // The second argument is true at contact and false when CatchState_GroundBall asks
            // again after a failed catch. A runner refused here therefore gets another chance if
            // the ball is not held.
            if (IsEnableRunGroundBall(r, true)) {
                o->SetBaseRun(r, BaseAt(r->startBase() + 1), false, false);
            } else {
                o->SetReturnRunner(r, false);
            }
        }
    }
    o->SetHitRunningDecisionType(RunnerDecisionType::CatchTime, CatchRemainTime());
}

void RunnerAIFunc::HitState_Hit(HITBALL_CATCH_TYPE /*defType*/) {
    // A ground hit needs no catch decision, so none is scheduled: the batter's wait is released
    // and the runners go.
    SetJudgeWait(false);
    if (IsControl()) SetAllRunnerRun();
}

// Counts from the current base, unlike SetAllRunnerRun: a runner who started at 1 and is now at 2
// is sent to 3. OnLoseBallRunnerState uses the same rule for a loose ball.
void RunnerAIFunc::HitState_WildPitch() {
    OffenseManager* o = Offense();
    if (!o || !IsControl()) return;
    for (int role = 13; role >= 11; --role) {
        RunnerAI* r = At(role);
        if (r && IsEnableRunWildPitch(r)) o->SetBaseRun(r, BaseAt(static_cast<int>(r->currentBase()) + 1), false, false);
    }
}

void RunnerAIFunc::OnLoseBallRunnerState() { HitState_WildPitch(); }

void RunnerAIFunc::HitState_OutField(HITBALL_CATCH_TYPE defType) {
    OffenseManager* o = Offense();
    const bool homeRun = Result() == HitResult::Homerun;
    if (homeRun || Within(defType, 4, 6)) {
        CheckState_Tagup(defType);
    } else if (defType == H::OutfieldHit_Short || defType == H::OutfieldHit_Long) {
        o->SetCatchHold(false);
        SetJudgeWait(false);
    }
    if (!IsControl()) return;

    // With two live outs a catch ends the inning, so the runners go at once and no decision is
    // scheduled.
    if (LiveOuts() >= 2) {
        SetAllRunnerRun();
        return;
    }
    const float tHit = BallDistanceTime(OffenseConstTBL::GetData(OffenseConst::HitExpectDistance));
    const float tCatch = CatchRemainTime();
    const float tDecide = homeRun ? BallDistanceTime(OffenseConstTBL::GetData(OffenseConst::HomeRunExpectDistance)) : tHit;
    // The margin puts the decision slightly after the catch. With tCatch 3.0, c is 3.2: a tHit of
    // 3.5 gives a catch decision at 3.2, a tHit of 3.1 a ball-distance decision. A tCatch of -0.2
    // or less also falls to the ball distance.
    const float c = tCatch + 0.2f;
    // Caught before it covers the expected-hit distance: decide at the catch. tHit also on a home run.
    if (0.0f < c && c < tHit) {
        o->SetHitRunningDecisionType(RunnerDecisionType::CatchTime, c);
    } else {
        o->SetHitRunningDecisionType(RunnerDecisionType::BallDistTime, tDecide);
    }
    // On a home run only the decision is set; the runners get no order from here.
    if (homeRun) return;
    if (Within(defType, 4, 6)) {
        OnTagUpMove(defType);
    } else if (defType == H::OutfieldHit_Short || defType == H::OutfieldHit_Long) {
        SetAllRunnerRun();
    }
}

void RunnerAIFunc::OnTagUpMove(HITBALL_CATCH_TYPE /*type*/) {
    OffenseManager* o = Offense();
    if (!o || !IsControl()) return;
    // The runner in slot 3 tags up without any test. Slot 2 must pass IsEnableRunFlyBall, or else
    // goes half way if IsStealStopState allows it; failing both, he keeps his state. The TagUp
    // state matters later, because CatchState_OutFieldFly lets such a runner try for the next
    // base.
    if (RunnerAI* third = Slot(3)) o->SetRunnerState(third, S::TagUp, 0.0f, false);
    if (RunnerAI* second = Slot(2)) {
        if (IsEnableRunFlyBall(second, false, true)) {
            o->SetRunnerState(second, S::TagUp, 0.0f, false);
        } else if (IsStealStopState(second, true)) {
            o->SetRunnerState(second, S::HalfWay, 0.0f, false);
        }
    }
    // The runner on first never tags up.
    if (RunnerAI* first = Slot(1); first && IsStealStopState(first, true)) {
        o->SetRunnerState(first, S::HalfWay, 0.0f, false);
    }
}

void RunnerAIFunc::OnNotOutRunnerState() {
    OffenseManager* o = Offense();
    // Applies only with two stored outs, and only forced runners are sent on.
    if (!o || !IsControl() || StoredOuts() != 2) return;
    for (int role = 13; role >= 11; --role) {
        RunnerAI* r = At(role);
        if (r && r->isForce()) o->SetBaseRun(r, BaseAt(static_cast<int>(r->currentBase()) + 1), false, false);
    }
}

// ---- the ball-distance decision ----------------------------------------------------------------

void RunnerAIFunc::OnExpectRunnerState() {
    // Reads the catch type afresh instead of taking the one judged at contact. Types outside these
    // three groups cause no action.
    const H t = CatchType();
    if (Within(t, 4, 6)) {
        Expect_FlyBall();
    } else if (t == H::OutfieldHit_Short || t == H::OutfieldHit_Long) {
        Expect_Hit();
    } else if (t == H::HomeRun) {
        Expect_Homerun();
    }
}

void RunnerAIFunc::Expect_FlyBall() {
    OffenseManager* o = Offense();
    if (!o || !IsControl()) return;
    if (LiveOuts() > 1) {
        SetAllRunnerAdvance(false);
        return;
    }
    o->SetCatchHold(true);
    for (int role = 13; role >= 11; --role) {
        RunnerAI* r = At(role);
        if (!r) continue;
        r->SetJudgeResultWait(true);
        // Bases gained since the pitch. Start 1 and current 2 gives 1, and the runner is sent back
        // to 1; current 3 gives 2, and he is marked out. At 0 he returns unless he has already
        // reached his base.
        const int past = static_cast<int>(r->currentBase()) - r->startBase();
        if (past == 1) {
            r->SetNextBase(BaseAt(r->startBase()));
            o->SetBaseRun(r, BaseAt(r->startBase()), false, false);
        } else if (past >= 2) {
            r->SetOut(true);
        } else if (!r->isBaseReach()) {
            ReturnOrHalfWayReturn(*r);
        }
    }
    const float remain = CatchRemainTime();
    // The catch decision is set again only while there is catch time left; at zero or below there
    // is nothing to wait for.
    if (remain > 0.0f) o->SetHitRunningDecisionType(RunnerDecisionType::CatchTime, remain);
}

void RunnerAIFunc::Expect_Hit() {
    OffenseManager* o = Offense();
    if (!o) return;
    // Undoes what CheckState_Tagup set for a possible catch, before the runners are told to
    // advance.
    o->SetTagupScene(false);
    o->SetEnableRun(true, Role::ePP_NONE);
    o->SetCatchHold(false);
    SetAllRunnerAdvance(false);
}

void RunnerAIFunc::Expect_Homerun() {
    const InfoContainer* info = Info();
    if (Result() == HitResult::Homerun && info && info->IsBigHomeRun()) return;
    SetAllRunnerAdvance(false);
}

// ---- the catch decision ------------------------------------------------------------------------

void RunnerAIFunc::OnCatchRunnerState(bool bSuccess) {
    if (!Offense()) return;
    // Must come first: it lifts the run ban and the catch hold on either outcome, and after a
    // failed catch it also closes the tag-up scene, before the handlers below give orders.
    CatchState_Common(bSuccess);
    const H t = CatchType();
    if (Within(t, 1, 3)) {
        CatchState_InFieldFly(bSuccess);
    } else if (Within(t, 4, 6)) {
        CatchState_OutFieldFly(bSuccess);
    } else if (t == H::EasyInfieldGround || t == H::HardInfieldGround || t == H::WildPitch) {
        CatchState_GroundBall(bSuccess);
    } else if (Within(t, 10, 12)) {
        CatchState_Hit(bSuccess);
    }
}

void RunnerAIFunc::CatchState_Common(bool bSuccessCatch) {
    OffenseManager* o = Offense();
    o->SetEnableRun(true, Role::ePP_NONE);
    o->SetCatchHold(false);
    // A successful catch keeps the tag-up scene open. The rest is for a dropped ball, where the
    // batter is live again and his wait must end.
    if (bSuccessCatch) return;
    o->SetTagupScene(false);
    SetJudgeWait(false);
    CheckState_CatchFailed_RunnerValid();
    CheckState_CatchFailed_Batter_Process();
}

void RunnerAIFunc::CheckState_CatchFailed_RunnerValid() {
    const InfoContainer* info = Info();
    RunnerAI* batter = Slot(0);
    // A foul, an empty slot or a batter already out leaves nothing to validate. Otherwise his wait
    // is released before his base is checked.
    if ((info && info->isFoul) || !batter || batter->isOut()) return;
    batter->SetJudgeResultWait(false);
    IsValidBaseReach(batter);
}

void RunnerAIFunc::CheckState_CatchFailed_Batter_Process() {
    OffenseManager* o = Offense();
    RunnerAI* batter = Slot(0);
    if (!o || !batter || !IsControl() || StoredOuts() != 2 || !IsEnableUseAI()) return;
    // Steps in only for a batter who is not yet advancing. He is aimed one base past his current
    // one, and his queued motions are dropped so that they do not run ahead of the new target.
    if (batter->isAdvance() || o->isTagupScene() || !IsEnableRunDefault(batter)) return;
    batter->SetTargetBase(BaseAt(static_cast<int>(batter->currentBase()) + 1), false);
    if (IRunnerMotion* motion = batter->runnerMotion()) motion->ClearReserveMotion(false);
}

void RunnerAIFunc::CatchState_InFieldFly(bool bSuccess) {
    // Only a completed catch sends the runners back; after a drop this handler gives no order.
    // More than two live outs means the inning is over.
    if (!IsControl() || LiveOuts() > 2 || !bSuccess) return;
    for (int slot = 3; slot >= 1; --slot) {
        if (RunnerAI* r = Slot(slot)) ReturnOrHalfWayReturn(*r);
    }
}

void RunnerAIFunc::CatchState_GroundBall(bool bSuccess) {
    OffenseManager* o = Offense();
    // The reverse of the infield fly: a fielded ball changes nothing here, and a failed catch
    // sends on the forced runners and those who pass the ground ball test.
    if (!IsControl() || LiveOuts() > 2 || bSuccess) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* r = Slot(slot);
        if (r && (r->isForce() || IsEnableRunGroundBall(r, false))) o->SetBaseRun(r, BaseAt(r->startBase() + 1), false, false);
    }
}

void RunnerAIFunc::CatchState_OutFieldFly(bool bSuccess) {
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    o->SetupRunnerMustReturn();
    o->SetCatchHold(false);
    // The must-return setup above still happens during replay playback; the orders below do not.
    if (!IsControl() || !info || info->OffenseControlType == MControlType::Replay_Playing || LiveOuts() > 2) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        // Each runner starts out waiting for the judgement, and the wait is lifted only on the two
        // paths that send him to the next base.
        r->SetJudgeResultWait(true);
        const MBaseType start = BaseAt(r->startBase());
        const MBaseType next = BaseAt(r->startBase() + 1);
        if (!bSuccess) {
            if (IsEnableRunGroundBall(r, false)) {
                r->SetJudgeResultWait(false);
                o->SetBaseRun(r, next, false, false);
            } else {
                ReturnOrHalfWayReturn(*r);
            }
            continue;
        }
        const int past = static_cast<int>(r->currentBase()) - r->startBase();
        const RunnerState s = r->currState();
        // Same count as in Expect_FlyBall: start 2 and current 3 gives 1, so he goes back to 2,
        // and two or more bases gained marks him out.
        if (past == 1) {
            r->SetNextBase(start);
            o->SetBaseRun(r, start, false, false);
        } else if (past >= 2) {
            r->SetOut(true);
        } else if (s == S::HalfWay) {
            o->SetRunnerState(r, S::HalfWayReturn, 0.0f, false);
        } else if (s != S::TagUp && s != S::Reach) {
            o->SetBaseRun(r, start, false, false);
        } else if (IsEnableRunFlyBall(r, false, false)) {
            r->SetJudgeResultWait(false);
            o->SetBaseRun(r, next, false, false);
        }
    }
}

void RunnerAIFunc::CatchState_Hit(bool bSuccess) {
    OffenseManager* o = Offense();
    o->SetCatchHold(false);
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        if (slot == 0) {
            const RunDirection dir = r->runState();
            // As in SetAllRunnerAdvance, the batter comes last, so returning here cuts nobody off.
            if (dir == RunDirection::None || dir == RunDirection::OnBatterBox || dir == RunDirection::TOTAL) return;
        }
        if (r->startBase() != static_cast<int>(r->currentBase())) continue;
        // The run is forced only after a failed catch, for a runner in the Run state who is not
        // advancing; this turns him towards the next base. After a clean catch the flag is false
        // for everyone.
        const bool forceRun = !bSuccess && r->currState() == S::Run && !r->isAdvance();
        o->SetBaseRun(r, BaseAt(static_cast<int>(r->currentBase()) + 1), forceRun, false);
    }
}

}  // namespace Vesk::Mechanism

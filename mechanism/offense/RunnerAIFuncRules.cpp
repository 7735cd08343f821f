// Base reach and scoring rules, awards, the pitch, turn and inning resets, and runner queries.
#include "mechanism/offense/RunnerAIFunc.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerMotion.h"

#include <algorithm>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using S = RunnerState;
using Role = E_PLAYER_POSITION;

// A runner counts as live until he is either out or has scored. Turn-end checks, counts and target
// queries below filter on this, so a finished runner still sitting in a slot does not hold them
// up.
bool Live(const RunnerAI& r) { return !r.isOut() && !r.isScore(); }
// Relies on the numeric order of RunDirection: values 1 to 7 are the moving directions, so a new
// direction has to respect that range.
bool Running(const RunnerAI& r) {
    const int dir = static_cast<int>(r.runState());
    return dir >= 1 && dir <= 7;
}

}  // namespace

void RunnerAIFunc::ReportReach(const RunnerAI& runner) {
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        cb->OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runner.playerRole(), MBaseType::None);
    }
}

// ---- reach and score ---------------------------------------------------------------------------

bool RunnerAIFunc::IsValidBaseReach_HitResult(RunnerAI* runner, bool isBallDead) {
    // The flag picks between two opposite questions. With it set, false means the result settles
    // the reach by itself or the runner is out; with it clear, true means nothing is in play that
    // he could reach a base on.
    const InfoContainer* info = Info();
    if (!runner || !info) return false;
    const HitResult hr = info->hitResult;
    if (isBallDead) {
        return !(hr == HitResult::GroundDouble || hr == HitResult::Homerun || hr == HitResult::HitByPitch || runner->isOut());
    }
    // A forced runner on a walk matches here without a report, unlike the quiet results below.
    if (hr == HitResult::Balls && runner->isForce()) return true;
    const bool quiet = hr == HitResult::None || hr == HitResult::Strike || hr == HitResult::Ball;
    // This query has a side effect: with no steal, hold or wild pitch under way it reports the
    // reach before answering, so calling it twice reports twice.
    if (quiet && !info->StealOrHoldOrWildPitch) {
        ReportReach(*runner);
        return true;
    }
    return false;
}

// The answer says whether the reach stands, and scoring happens on the way. A runner who is out
// also gets true, from the first check, before any score or report is touched.
bool RunnerAIFunc::IsValidBaseReach(RunnerAI* runner) {
    OffenseManager* o = Offense();
    InfoContainer* info = Info();
    if (!runner || !o || !info) return false;
    if (!IsValidBaseReach_HitResult(runner, true)) return true;
    // Here a true from the helper rejects the reach, because the pitch led to no play. Three outs
    // reject it as well.
    if (IsValidBaseReach_HitResult(runner, false) || LiveOuts() >= 3) return false;
    if (runner->currentBase() > MBaseType::Base3) info->SetLastScoreRunner(runner->playerRole());

    const Role role = runner->playerRole();
    // The batter's own reach decides the others. While his judgement is pending or he is not yet
    // on base, the function leaves early and the waiting runners stay queued for a later call.
    if (role == Role::ePP_BATTER) {
        if (info->hitResult == HitResult::FlyOut) return false;
        if (runner->isJudgeResultWait() || !runner->isBaseReach()) return true;
        if (!runner->isOut() && runner->currentBase() > MBaseType::Base3 &&
            IsValidScore(runner->currentBase(), runner->isOut())) {
            runner->SetScore(true);
        }
        ReportReach(*runner);
        // The runners who crossed home while the batter's own reach was undecided.
        for (int index = 3; index >= 1; --index) {
            // Entries are released lead runner first. One who is not standing on home, or whose
            // run is not valid now, is skipped without being reset, so he remains queued for
            // Verify_CompleteRunner.
            const Role waiting = o->GetJudgewaitScoreRunner(index);
            RunnerAI* r = o->GetRunnerAI(waiting);
            if (!r || r->runState() != RunDirection::OnBaseH || !IsValidScore(waiting)) continue;
            r->SetScore(true);
            o->ResetJudgewaitScoreRunner(index);
            ReportReach(*r);
        }
        return true;
    }
    if (role < Role::ePP_RUNNER_1B || role > Role::ePP_RUNNER_3B) return true;
    const RunnerAI* batter = Slot(0);
    if (!batter) return true;
    // With two outs counted and a caught fly not yet charged to the batter, his out will be the
    // third, so no other runner's reach may stand.
    if (LiveOuts() > 1 && info->hitResult == HitResult::FlyOut && !batter->isOut()) return false;
    const bool ok = IsValidScore(runner->currentBase(), runner->isOut());
    const bool home = runner->currentBase() > MBaseType::Base3;
    // The batter could still be put out, which may cancel the run. A runner at home is therefore
    // held back with his score cleared and his role queued; one at another base is reported right
    // away.
    if (!batter->isOut() && !batter->isBaseReach()) {
        if (home && ok) {
            runner->SetScore(false);
            o->SetJudgewaitScoreRunner(role);
        } else if (!home) {
            ReportReach(*runner);
        }
        return true;
    }
    // The batter is on base but his judgement is still open: the reach is accepted, yet no run is
    // given and nothing is queued here.
    if (!batter->isOut() && batter->isJudgeResultWait()) return true;
    if (home && ok) {
        runner->SetScore(true);
        ReportReach(*runner);
    }
    return true;
}

// A run needs fewer than three outs, a base value of at least BaseH and a runner who is not out.
bool RunnerAIFunc::IsValidScore(MBaseType runnerBase, bool runnerOut) {
    if (LiveOuts() >= 3 || runnerBase < MBaseType::BaseH || runnerOut) return false;
    // The game already ended on a walk-off: later runs do not count.
    return !Utility::IsWorkOff(false);
}

bool RunnerAIFunc::IsValidScore(E_PLAYER_POSITION pos) {
    const RunnerAI* r = At(pos);
    return r && IsValidScore(r->currentBase(), r->isOut());
}

// A hit by pitch or ground double is valid for everyone and a walk only for a forced runner. With
// another result the answer is true if the runner is out or an infield fly was called, so a plain
// hit with neither gives false.
bool RunnerAIFunc::CheckVaildBaseReach(bool isForce, bool isOut) {
    const InfoContainer* info = Info();
    const HitResult hr = Result();
    if (hr == HitResult::HitByPitch || hr == HitResult::GroundDouble) return true;
    if (hr == HitResult::Balls) return isForce;
    return isOut || (info && info->IsInfieldFly);
}

void RunnerAIFunc::Verify_CompleteRunner() {
    OffenseManager* o = Offense();
    if (!o) return;
    // Settles whoever is still queued. A run is given only to a runner standing on home with at
    // most two outs, but the entry is cleared and the reach reported either way, so nothing
    // carries over to the next play.
    for (int index = 1; index <= 3; ++index) {
        RunnerAI* r = o->GetRunnerAI(o->GetJudgewaitScoreRunner(index));
        if (!r) continue;
        if (r->runState() == RunDirection::OnBaseH && LiveOuts() <= 2) r->SetScore(true);
        o->ResetJudgewaitScoreRunner(index);
        ReportReach(*r);
    }
}

void RunnerAIFunc::Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION /*position*/, bool isForce) {
    // A force out cancels the runs of all four slots, including ones already set during this play;
    // other outs leave them alone.
    if (!isForce) return;
    for (int slot = 0; slot <= 3; ++slot) {
        if (RunnerAI* r = Slot(slot)) r->SetScore(false);
    }
}

bool RunnerAIFunc::IsDoublePlay() {
    // One slot that is both out and forced is enough; the outs themselves are not counted.
    for (int slot = 0; slot <= 3; ++slot) {
        const RunnerAI* r = Slot(slot);
        if (r && r->isOut() && r->isForce()) return true;
    }
    return false;
}

// ---- awards ------------------------------------------------------------------------------------

namespace {

// Every slot below `slot`, down to slot 1, holds a runner.
bool LowerSlotsFull(int slot, RunnerAI* (*slotOf)(int)) {
    // Slot 3 needs slots 2 and 1 filled, and slot 2 needs slot 1. For slot 1 the loop does not run
    // and the answer is true. The batter in slot 0 is not looked at.
    for (int s = slot - 1; s >= 1; --s) {
        if (!slotOf(s)) return false;
    }
    return true;
}

}  // namespace

void RunnerAIFunc::OnBaseOnBalls() {
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        const bool stealing = r->isSteal();
        // A stealing runner who is not forced still advances if no gap lies behind him: from slot
        // 3 with slot 2 empty he stays, from slot 1 he goes.
        const bool moves = r->isForce() || (stealing && LowerSlotsFull(slot, &RunnerAIFunc::Slot));
        if (!moves) continue;
        if (slot != 0) {
            // A runner caught in mid-steal is halted with MoveStop, while the others use
            // Returnbase. The batter's state is left untouched.
            const bool stealRun = stealing && r->currState() == S::Run;
            r->SetRunnerState(stealRun ? S::MoveStop : S::Returnbase, 0.0f, false);
        }
        // The award is one base from where the runner started, not from where he has got to: start
        // base 1 gives target 2 even if he was already close to second.
        r->SetTargetBase(BaseAt(r->startBase() + 1), false);
        if (slot == 3) r->SetScore(true);
    }
}

void RunnerAIFunc::OnHitByPitch() {
    const InfoContainer* info = Info();
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        const bool stealing = r->isSteal();
        const bool forced = r->isForce();
        bool moves = forced;
        if (stealing && !forced) {
            moves = LowerSlotsFull(slot, &RunnerAIFunc::Slot);
            // A stealer with a gap behind him gets no award and is sent back to the base he
            // started from.
            if (!moves) r->SetTargetBase(BaseAt(r->startBase()), true);
        }
        // This comes before the check on moving, so a running stealer is halted whether or not he
        // is awarded a base. The Returnbase line further down then skips him, as it would
        // overwrite MoveStop.
        if (info && info->GetIsSteal(r->playerRole()) && r->currState() == S::Run) {
            r->SetRunnerState(S::MoveStop, 0.0f, false);
        }
        if (!moves) continue;
        if (slot != 0 && r->currState() != S::MoveStop) r->SetRunnerState(S::Returnbase, 0.0f, false);
        r->SetTargetBase(BaseAt(r->startBase() + 1), false);
        if (slot == 3) r->SetScore(true);
    }
}

void RunnerAIFunc::OnGroundDouble() {
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        // Two bases from the start base: a runner from first ends on third, while those from
        // second and third both come home and score. Current and target base are set together, so
        // the move is complete at once.
        if (r->startBase() <= 1) {
            r->SetCurrentBase(BaseAt(r->startBase() + 2));
            r->SetTargetBase(BaseAt(r->startBase() + 2), true);
        } else {
            r->SetCurrentBase(MBaseType::BaseH);
            r->SetTargetBase(MBaseType::BaseH, true);
            r->SetScore(true);
        }
    }
}

void RunnerAIFunc::OnHomerun() {
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        r->SetCurrentBase(MBaseType::BaseH);
        r->SetScore(true);
        // Runners from the bases are taken off the field as they score; only the batter is not
        // deactivated here, since he still has to circle the bases.
        if (slot != 0) {
            r->SetActive(false);
            r->SetTargetBase(MBaseType::BaseH, true);
        } else {
            r->SetTargetBase(MBaseType::BaseH, false);
            r->Reset();
            // The reset readies his trot; his run is already earned and counts when the play scores.
            r->SetScore(true);
        }
    }
}

void RunnerAIFunc::OnHitHomerun() {
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* r = Slot(slot);
        // An empty slot, or a motion object that is not a RunnerMotion, yields null and is passed
        // over.
        auto* motion = r ? dynamic_cast<RunnerMotion*>(r->runnerMotion()) : nullptr;
        if (!motion) continue;
        motion->ChangeReachMotion(slot == 3 ? RReachMotion::HomeBaseHammering : RReachMotion::Base23Normal, r->MoveEndTime());
    }
}

// ---- pitch, turn and inning --------------------------------------------------------------------

void RunnerAIFunc::OnEnterPitchAndSteal() {
    OffenseManager* o = Offense();
    if (!o) return;
    // The offense clock restarts before the runners enter Wait, whose start time is 0, so both
    // count from the same origin. The batter's slot is not included.
    o->SetTime(0.0f);
    for (int slot = 1; slot <= 3; ++slot) {
        if (RunnerAI* r = Slot(slot)) r->SetRunnerState(S::Wait, 0.0f, true);
    }
}

void RunnerAIFunc::OnTurnEnd() {
    OffenseManager* o = Offense();
    if (!o) return;
    // Read once before roles change, so all four slots are handled under the same decision. When
    // the inning is over, roles are kept and only the parts are switched.
    const bool inningOver = LiveOuts() >= 3;
    // Going from the lead runner back frees a role before the man behind takes it: 12 becomes 13
    // before 11 becomes 12.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        Actor* actor = r->GetActor();
        const Role role = r->playerRole();
        if (!inningOver) {
            // Runners who are out or bound for home leave play: they lose their role and skip the
            // parts switch.
            if (r->isOut() || r->targetBase() > MBaseType::Base3) {
                r->SetActive(false);
                o->RefreshRunnerRole(role, Role::ePP_NONE, true);
                continue;
            }
            // Runner roles are 10 plus the base number, so a runner whose target is second gets
            // role 12, the mapping ConvertPositionToRunnerIndex reverses.
            o->RefreshRunnerRole(role, static_cast<Role>(BaseNumber(r->targetBase()) + 10), false);
        }
        if (actor) actor->SwitchPartsRole();
    }
}

bool RunnerAIFunc::CheckInningChange() {
    const int outs = LiveOuts();
    // A strikeout with two outs on the count already ends the inning, so the answer can be true
    // before LiveOuts reaches 3.
    return outs > 2 || (outs == 2 && Result() == HitResult::StrikeOut);
}

void RunnerAIFunc::OnDugOutMove(bool batter) {
    OffenseManager* o = Offense();
    if (!o) return;
    if (AdditionalObjectManager* extra = Instance::ADDITIONAL_OBJECT_MANAGER()) extra->Flush();
    const bool control = IsControl();
    for (int slot = batter ? 0 : 1; slot <= 3; ++slot) {
        RunnerAI* r = Slot(slot);
        if (!r) continue;
        if (slot == 0) {
            if (Actor* actor = r->GetActor()) actor->SwitchBatter2RunnerParts();
        }
        r->SetRunnerState(S::MoveDugOut, o->curTime(), false);
        // Without control the state is also forced through the receive path, in addition to the
        // normal change above.
        if (!control) r->SetStateForce_Recv(S::MoveDugOut);
    }
}

void RunnerAIFunc::SwitchBatterToRunnerParts() {
    if (Actor* actor = Instance::GetActor(Role::ePP_BATTER)) actor->SwitchBatter2RunnerParts();
}

void RunnerAIFunc::ReactiveCapAndHelmet() {
    for (int p = 1; p <= 12; ++p) {
        if (Actor* actor = Instance::GetActor(static_cast<Role>(p))) actor->ReActiveCapAndHelmet();
    }
}

// ---- queries -----------------------------------------------------------------------------------

int RunnerAIFunc::GetRunnerCount(RunnerCountType type) {
    const int t = static_cast<int>(type);
    // A value outside the enum's 0 to 5 counts nobody.
    if (t < 0 || t > 5) return 0;
    // Slot 0 takes part only in these three counts. With the batter out and one live man on first,
    // alive gives 1, dead gives 1 and normal gives 1.
    const bool withBatter = type == RunnerCountType::alive_include_batter || type == RunnerCountType::dead ||
                            type == RunnerCountType::score;
    int count = 0;
    for (int slot = withBatter ? 0 : 1; slot <= 3; ++slot) {
        const RunnerAI* r = Slot(slot);
        if (!r) continue;
        switch (type) {
            case RunnerCountType::normal: ++count; break;
            case RunnerCountType::alive:
            case RunnerCountType::alive_include_batter: count += Live(*r) ? 1 : 0; break;
            case RunnerCountType::dead: count += r->isOut() ? 1 : 0; break;
            case RunnerCountType::score: count += r->isScore() ? 1 : 0; break;
            case RunnerCountType::running: count += Running(*r) ? 1 : 0; break;
        }
    }
    return count;
}

BaseRunnerState RunnerAIFunc::GetBaseRunnerState() {
    // Occupancy means a filled slot: a runner already out or scored still counts until his slot is
    // emptied.
    return BaseRunnerStateOf(Slot(1) != nullptr, Slot(2) != nullptr, Slot(3) != nullptr);
}

bool RunnerAIFunc::IsEmptyRunner() { return !Slot(1) && !Slot(2) && !Slot(3); }

MBaseType RunnerAIFunc::GetFrontRunnerTargetBase() {
    const OffenseManager* o = Offense();
    if (!o) return MBaseType::None;
    // Checked from home backwards, so the first live match is the runner furthest along; None
    // means no live runner is heading anywhere.
    for (MBaseType b : {MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1}) {
        const RunnerAI* r = o->GetRunnerAI(o->GetRunnerAheadToBase(b));
        if (r && Live(*r)) return b;
    }
    return MBaseType::None;
}

RunnerAI* RunnerAIFunc::GetBaseAheadRunner(MBaseType TargetBase, bool bJudge) {
    const OffenseManager* o = Offense();
    if (!o) return nullptr;
    switch (TargetBase) {
        case MBaseType::Base1: {
            // A runner already registered for first wins. Otherwise the batter stands in, but only
            // if he is not out, no steal, hold or wild pitch is on, and he is running to first or
            // still in the box.
            if (RunnerAI* r = o->GetRunnerAI(o->GetRunnerAheadToBase(MBaseType::Base1))) return r;
            const InfoContainer* info = Info();
            if (info && info->StealOrHoldOrWildPitch) return nullptr;
            RunnerAI* batter = Slot(0);
            if (!batter || batter->isOut()) return nullptr;
            const RunDirection dir = batter->runState();
            return dir == RunDirection::RunTo1B || dir == RunDirection::OnBatterBox ? batter : nullptr;
        }
        case MBaseType::Base2:
        case MBaseType::Base3: return o->GetRunnerAI(o->GetRunnerAheadToBase(TargetBase));
        // Only home uses the judge flag; for the other bases it has no effect.
        case MBaseType::BaseH: return o->GetRunnerByCurrentTargetBase(MBaseType::BaseH, bJudge);
        default: return nullptr;
    }
}

float RunnerAIFunc::GetRunnerRemainTime(MBaseType TargetBase) {
    const RunnerAI* r = GetBaseAheadRunner(TargetBase, false);
    // A negative time means no runner, so callers must test for it before comparing times.
    // Otherwise the result is distance over speed: 12 units at speed 6 give 2.
    if (!r) return -1.0f;
    const float speed = CalcRunnerSpeed(r);
    // A runner who cannot move never arrives.
    if (!(speed > 0.0f)) return std::numeric_limits<float>::max();
    return Engine::Vector3::Distance(r->GetFootStepPos(), Utility::GetBasePos(TargetBase)) / speed;
}

bool RunnerAIFunc::IsRunnerOut(E_PLAYER_POSITION pos) {
    const RunnerAI* r = At(pos);
    // A role without a runner reads as out.
    return !r || r->isOut();
}

bool RunnerAIFunc::IsRunnerTurnEnd() {
    const HitResult hr = Result();
    // These results end the running at once, even if someone is still moving. Otherwise a single
    // live runner in motion keeps the turn open.
    if (hr == HitResult::Foul || hr == HitResult::BuntOut) return true;
    for (int slot = 0; slot <= 3; ++slot) {
        const RunnerAI* r = Slot(slot);
        if (r && Live(*r) && Running(*r)) return false;
    }
    return true;
}

bool RunnerAIFunc::IsNoRunner_NoBlock() {
    for (int slot = 1; slot <= 3; ++slot) {
        const RunnerAI* r = Slot(slot);
        if (r && Live(*r)) return false;
    }
    const InfoContainer* info = Info();
    // With two strikes or more, only a Strike result passes; with fewer, or with no info, empty
    // bases are enough.
    if (info && info->strikeCount >= 2) return info->hitResult == HitResult::Strike;
    return true;
}

int RunnerAIFunc::ConvertPositionToRunnerIndex(E_PLAYER_POSITION ePosition) {
    const int p = static_cast<int>(ePosition);
    // Role 0 gets its own code, -2, apart from -1 for roles that are not runners. Roles 10 to 13
    // map to 0 to 3, so 12 gives 2.
    if (p == 0) return -2;
    if (p < 10 || p > 13) return -1;
    return p - 10;
}

// ---- throws ------------------------------------------------------------------------------------

void RunnerAIFunc::SetRunnerMotionOnThrow(MBaseType TargetBase) {
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    // Nothing happens without control, without a target base, or when the throw goes to the base
    // already stored as HoldBase.
    if (!o || !info || !IsControl() || TargetBase == MBaseType::None || TargetBase == info->HoldBase) return;
    RunnerAI* r = GetBaseAheadRunner(TargetBase, false);
    if (!r || r->isBaseReach()) return;
    o->SetEnableRun_Throw(r->playerRole());
    r->ApplyThrowMotion();
}

HOME_BASE_TAG_TYPE RunnerAIFunc::IsBangBangPlayAtHomeTag(MBaseType Base, bool throwWide, float remainThrowTime,
                                                         RunnerAI*& runnerToH) {
    using T = HOME_BASE_TAG_TYPE;
    // Cleared first so that early exits leave the caller with null. Once the lookup is done it
    // holds the runner even if the result is None.
    runnerToH = nullptr;
    const OffenseManager* o = Offense();
    if (!o || Base != MBaseType::BaseH || throwWide) return T::None;
    RunnerAI* r = o->GetRunnerAI(o->GetRunnerAheadToBase(MBaseType::BaseH));
    runnerToH = r;
    if (!r || r->isScore() || r->isOut() || r->isBaseReach() || r->isForce()) return T::None;
    const auto moveType = static_cast<RMoveType>(r->GetMoveType());
    // Only a runner still on his way home along a linear or curved move qualifies; the negated
    // comparison also turns away a NaN time.
    if (r->runState() != RunDirection::RunToH || !(r->moveRemainTime() > 0.0f) ||
        (moveType != RMoveType::Linear && moveType != RMoveType::Curve)) {
        return T::None;
    }
    // One draw picks the variant for both lengths. Short tags start at 1 and long ones at 4, so k
    // must stay within 0 to 2 to keep them apart: k = 2 gives 3 and 6.
    const int k = Engine::Random::Range(0, 3);
    const float remain = r->moveRemainTime();
    const float ts = DDefine::Bang_Bang_Play_Short_Tag_MotionTime + remainThrowTime;
    const float tl = DDefine::Bang_Bang_Play_Long_Tag_MotionTime + remainThrowTime;
    const auto shortTag = static_cast<T>(1 + k);
    const auto longTag = static_cast<T>(4 + k);
    // The runner arrives after the tag would finish. Taking ts 1.0, tl 1.4 and a plus margin of
    // 0.2, a remain of 1.5 gives the long tag, 1.1 the short one, and 1.3 none.
    if (remain > tl) return remain - tl < DDefine::Bang_Bang_Play_Plus_Margin ? longTag : T::None;
    if (remain > ts) return remain - ts < DDefine::Bang_Bang_Play_Plus_Margin ? shortTag : T::None;
    // From here the runner beats both tags or ties, and each is allowed only if it is late by less
    // than the minus margin. If both fit, a random draw chooses between them.
    const bool longOk = tl - remain < DDefine::Bang_Bang_Play_Minus_Margin;
    const bool shortOk = ts - remain < DDefine::Bang_Bang_Play_Minus_Margin;
    if (longOk && shortOk) return Engine::Random::Range(0.0f, 2.0f) > 1.0f ? shortTag : longTag;
    if (longOk) return longTag;
    if (shortOk) return shortTag;
    return T::None;
}

// ---- fielder timing ----------------------------------------------------------------------------

float RunnerAIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType) {
    // Run types 31 and 32 give a pitcher the same delay as any other fielder.
    if (role == Role::ePP_P && runType != 31 && runType != 32) return DDefine::Pitcher_Run_Rotate_Delay;
    return DDefine::Run_Rotate_Delay;
}

float RunnerAIFunc::GetRunStartRotateDuration(int runType) {
    // The duration depends on the run type alone, so types 131 to 134 get the pitcher value
    // whatever the role.
    if (runType == 31 || runType == 32) return DDefine::Fast_Run_Rotate_Duration;
    if (runType >= 131 && runType <= 134) return DDefine::Pitcher_Run_Rotate_Duration;
    return DDefine::Run_Rotate_Duration;
}

}  // namespace Vesk::Mechanism

// Run checks, expected run times, manual orders, leads, steals and pick-off holds.
#include "mechanism/offense/RunnerAIFunc.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerMove.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Vesk::Mechanism {

namespace {

using S = RunnerState;
using Role = E_PLAYER_POSITION;
using A = ActorAttributeType;

int RoleNumber(Role r) { return static_cast<int>(r); }
float RunnerConst(DefaultRunnerConstType t) { return DefaultRunnerConstTBL::GetData(t); }
float OffenseConst(OffenseConst t) { return OffenseConstTBL::GetData(t); }

// The hub's ball manager; an error naming it when the match has none.
const IBallManager* LiveBall(const char* query) {
    // Logs the name of the query that failed and returns null, so each caller supplies its own
    // fallback: BallDistanceTime answers 0 seconds and BallImpacted answers false.
    const IBallManager* balls = Instance::BALL_MANAGER();
    if (!balls) Engine::Debug::LogError(std::string("RunnerAIFunc.") + query + " : the match has no ball manager");
    return balls;
}

}  // namespace

// ---- shared helpers ----------------------------------------------------------------------------

OffenseManager* RunnerAIFunc::Offense() { return OffenseManager::Current(); }
InfoContainer* RunnerAIFunc::Info() { return Instance::INFO_CONTAINER(); }

// Null when there is no offence manager, so the checks below need to test only the runner pointer
// they get back.
RunnerAI* RunnerAIFunc::Slot(int index) {
    const OffenseManager* o = Offense();
    return o ? o->GetRunner(index) : nullptr;
}

RunnerAI* RunnerAIFunc::At(E_PLAYER_POSITION role) { return Slot(ConvertPositionToRunnerIndex(role)); }
RunnerAI* RunnerAIFunc::At(int role) { return At(static_cast<Role>(role)); }

bool RunnerAIFunc::IsControl() {
    const OffenseManager* o = Offense();
    return o && o->IsMyClientControl();
}

// Outs as the situation board counts them. StoredOuts reads the offence manager's own count
// instead, and Verify_on_throw uses both, so the two are not interchangeable.
int RunnerAIFunc::LiveOuts() {
    const InfoContainer* info = Info();
    return info ? info->outCount : 0;
}

int RunnerAIFunc::StoredOuts() {
    const OffenseManager* o = Offense();
    return o ? o->currOutCount() : 0;
}

HitResult RunnerAIFunc::Result() {
    const InfoContainer* info = Info();
    return info ? info->hitResult : HitResult::None;
}

HITBALL_CATCH_TYPE RunnerAIFunc::CatchType() {
    const InfoContainer* info = Info();
    return info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
}

// -1 stands for no defence manager; callers must not read it as a time.
float RunnerAIFunc::CatchRemainTime() {
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    return d ? d->GetCatchRemainTime() : -1.0f;
}

float RunnerAIFunc::BallDistanceTime(float distance) {
    const IBallManager* balls = LiveBall("BallDistanceTime");
    return balls ? balls->BallDistanceTime(distance) : 0.0f;
}

bool RunnerAIFunc::BallImpacted() {
    const IBallManager* balls = LiveBall("BallImpacted");
    return balls && balls->BallImpacted();
}

float RunnerAIFunc::DefenseTime(MBaseType base, bool force) { return Utility::GetDefenseExpectTimeFromNow(BaseNumber(base), force); }

// Measures from where the runner is now, not from his base. isNextBase makes a difference only on
// a curved move, where it selects the stored path time instead of the time left on the current
// move.
float RunnerAIFunc::TimeToBase(const RunnerAI& runner, MBaseType base, bool isNextBase) {
    return CalcExpectedRunTime(&runner, runner.GetPosition(), Utility::GetBasePos(base), isNextBase, false);
}

// Takes the base the runner comes from, not the one he wants: a start base of 1 asks for the
// defence's time at second. The force flag is false, so the answer is for a tag.
float RunnerAIFunc::GetNextBaseDefenseExpectTime(int targetBase) {
    return Utility::GetDefenseExpectTimeFromNow(targetBase + 1, false);
}

// ---- speed and expected times ------------------------------------------------------------------

float RunnerAIFunc::CalcRunnerSpeed(const RunnerAI* runner, bool /*bRun*/, int /*expectedIndex*/) {
    // The last two parameters are ignored, so every caller gets the same top speed whatever it
    // passes.
    if (!runner) return 0.0f;
    return runner->GetAttrib(A::R_Default_Speed) + runner->GetAttrib(A::R_AddRun_Normal);
}

float RunnerAIFunc::GetAccelMoveDist(const RunnerAI* /*runner*/) {
    return RunnerConst(DefaultRunnerConstType::AccelRunDefaultDistance);
}

float RunnerAIFunc::GetAccelFirstSpeed(const RunnerAI* /*runner*/) {
    return RunnerConst(DefaultRunnerConstType::AccelRunDefaultSpeed);
}

float RunnerAIFunc::CalcExpectedRunTime(const RunnerAI* runner, Engine::Vector3 startPos, Engine::Vector3 endPos,
                                        bool isNextBase, bool /*basereach*/) {
    // -1 means there is no runner to time. A runner who exists but has no usable speed gets the
    // largest float further down instead, which loses every comparison with the defence.
    if (!runner) return -1.0f;
    if (runner->curvedMove()) {
        // On a curved move startPos and endPos are ignored, because a straight distance would be
        // too short. The time left on the move answers for the current base and the stored path's
        // reachTime for the one after it.
        if (!isNextBase) return runner->moveRemainTime();
        auto* move = dynamic_cast<RunnerMove*>(runner->move());
        const RunPathData* path =
            move ? move->runPath().GetPath(runPathType::OutField, runner->startBase(), BaseNumber(runner->currentBase())) : nullptr;
        return path ? path->reachTime : -1.0f;
    }
    const float v = CalcRunnerSpeed(runner);
    // A runner who cannot move never gets there; a negative or NaN time would pass every check.
    if (!(v > 0.0f)) return std::numeric_limits<float>::max();
    const float d = Engine::Vector3::Distance(startPos, endPos);
    // Past his first base he is already at full speed, so no start-up is charged. With start base
    // 1 and target 3, 3 > 2 holds and the time is plain distance over speed; with target 2 he pays
    // for the acceleration below.
    if (runner->isAdvance() && BaseNumber(runner->targetBase()) > runner->startBase() + 1) return d / v;
    // Over the first D metres the speed rises evenly from u to v, so its mean is (v + u) / 2 and
    // that stretch takes 2D / (v + u). With d = 27, D = 5, v = 8 and u = 2 the result is 22 / 8 +
    // 10 / 10 = 3.75 s, against 3.375 s at full speed throughout.
    const float D = GetAccelMoveDist(runner);
    const float u = GetAccelFirstSpeed(runner);
    // Kept for d < D as well: the start-up phase is charged in full.
    return (d - D) / v + 2.0f * D / (v + u);
}

Engine::Vector3 RunnerAIFunc::CalcHalfwayPosition(const RunnerAI* runner) { return IRunnerAIFunc::HalfwayPosition(runner); }

float RunnerAIFunc::CalcHoldReturnRunSpeed(const RunnerAI* runner, Engine::Vector3 startPos, Engine::Vector3 endPos) {
    if (!runner) return 0.0f;
    const InfoContainer* info = Info();
    // Only an over-leading runner gets a made-up return speed; anyone else goes back at his normal
    // one.
    if (!(info && info->GetIsOverLead(runner->playerRole()))) return CalcRunnerSpeed(runner);
    // The outcome is chosen first and the speed follows from it: a random draw picks one of two
    // table times, and the distance, less the sliding allowance, is divided by it. 4 m less an
    // allowance of 1 m in 1.5 s gives 2 m/s. A time of zero or less falls back to the normal
    // speed, which avoids the division.
    const float dist = Engine::Vector3::Distance(startPos, endPos) -
                       RunnerMotionConstTBL::GetData(RunnerMotionConstType::HoldSlidingCalibDist);
    const float r = Engine::Random::Range(0.0f, 1.0f);
    const float time = runner->GetAttrib(A::R_Hold_Out_Protage) < r
                           ? RunnerConst(DefaultRunnerConstType::OverLeadHoldOutReturnTime)
                           : RunnerConst(DefaultRunnerConstType::OverLeadHoldSafeReturnTime);
    return time > 0.0f ? dist / time : CalcRunnerSpeed(runner);
}

// ---- who decides -------------------------------------------------------------------------------

bool RunnerAIFunc::IsEnableUseAI(bool /*isHitBallState*/, bool /*isHalfWayState*/) {
    const OffenseManager* o = Offense();
    // A recording replay counts as computer control here, so the automatic checks also run while
    // one is being recorded. Both parameters are ignored.
    return o && (o->IsAIControl() || o->IsReplayRecording());
}

bool RunnerAIFunc::IsEnableAIRunCheck() {
    const InfoContainer* info = Info();
    const OffenseManager* o = Offense();
    // While a replay plays back, the runners must not decide anew, so this refuses before the
    // control test is reached.
    if (!info || !o || info->OffenseControlType == MControlType::Replay_Playing) return false;
    return IsEnableUseAI() && !o->isTagupScene();
}

// ---- the run checks ----------------------------------------------------------------------------

bool RunnerAIFunc::IsEnableRunAI(EnableRunCheck type, RunnerAI* runner, bool isNextRunner, bool isHitBall) {
    // Single entry for all kinds of check. isNextRunner reaches only the fly-ball check, and
    // isHitBall only the ground-ball and fly-ball ones; the other kinds drop both.
    if (!runner) return false;
    switch (type) {
        case EnableRunCheck::not_reach_base_default: return IsEnableRunDefault(runner);
        case EnableRunCheck::on_reach_base: return IsEnableRunOnReach(runner);
        case EnableRunCheck::on_groundball: return IsEnableRunGroundBall(runner, isHitBall);
        case EnableRunCheck::on_wildPitch: return IsEnableRunWildPitch(runner);
        case EnableRunCheck::on_flyball: return IsEnableRunFlyBall(runner, isNextRunner, isHitBall);
        case EnableRunCheck::on_throw: return IsEnableRunThrow(runner);
        default: return DefenseTime(MBaseType::None, runner->isForce()) > 0.0f;
    }
}

std::optional<RunnerAIFunc::RunCheck> RunnerAIFunc::Verify_on_groundball(RunnerAI& runner, bool isHitTime) {
    const Role role = runner.playerRole();
    // The runner from first qualifies at once. The others qualify only at hit time, and then on
    // the strength of the runner one role ahead or, when there is none, of a time margin.
    bool qualified = role == Role::ePP_RUNNER_1B;
    if (!qualified && isHitTime) {
        const RunnerAI* ahead = At(RoleNumber(role) + 1);
        if (!ahead) {
            // Without a runner ahead he needs time in hand, not just a win: with the defence at
            // 4.0 s and the runner at 3.2 s the margin is 0.8 s, and he qualifies only if the
            // table's value is below that.
            const float margin = DefenseTime(BaseAt(BaseNumber(runner.currentBase()) + 1), false) - TimeToBase(runner, runner.targetBase());
            qualified = margin > OffenseConst(OffenseConst::GroundBallEnableTime);
        } else {
            // A runner ahead who stands still or is going back blocks this one; only one already
            // running to second, third or home clears the way.
            const RunDirection dir = ahead->runState();
            qualified = dir == RunDirection::RunTo2B || dir == RunDirection::RunTo3B || dir == RunDirection::RunToH;
        }
    }
    if (!qualified) return std::nullopt;
    RunCheck c;
    c.targetBase = BaseAt(runner.startBase() + 1);
    c.statAttribute = runner.GetAttrib(A::R_AddTime_Groundball);
    c.runTime = TimeToBase(runner, c.targetBase);
    return c;
}

bool RunnerAIFunc::IsEnableRunGroundBall(RunnerAI* runner, bool isHitTime) {
    if (!runner) return false;
    // Forced and stealing runners go before the control test below, so this answer also holds when
    // a player controls the offence. The same is true of the runner on third with at least one out
    // and runners on first and third.
    if (runner->isForce() || runner->isSteal()) return true;
    if (runner->playerRole() == Role::ePP_RUNNER_3B && LiveOuts() >= 1 && GetBaseRunnerState() == BaseRunnerState::Base1B3B) {
        return true;
    }
    if (!IsEnableUseAI()) return false;
    const auto c = Verify_on_groundball(*runner, isHitTime);
    // The bonus is taken off the run time, so a larger attribute makes the runner bolder. A run
    // time of 4.0 s with a bonus of 0.3 s beats a defence time of 3.8 s, since 3.7 < 3.8; an exact
    // tie keeps him where he is.
    return c && c->runTime - c->statAttribute < DefenseTime(c->targetBase, runner->isForce());
}

bool RunnerAIFunc::IsTagUpScene(RunnerAI* runner, bool isFoul, bool nextRunnerCheck, HITBALL_CATCH_TYPE defType) {
    // A runner whose current base is first never tags up, and neither does anyone on a foul or on
    // a catch type other than the two listed.
    if (!runner || runner->currentBase() == MBaseType::Base1 || isFoul) return false;
    if (defType != HITBALL_CATCH_TYPE::EasyOutfieldFly_Long && defType != HITBALL_CATCH_TYPE::HardOutfieldFly) return false;
    // nextRunnerCheck waives the need to be on the base. Verify_on_flyball sets it when it asks
    // about the runner ahead on behalf of the one behind.
    return nextRunnerCheck || runner->isBaseReach();
}

std::optional<RunnerAIFunc::RunCheck> RunnerAIFunc::Verify_on_flyball(RunnerAI& runner, bool nextRunner, bool isHitTime) {
    const InfoContainer* info = Info();
    if (!IsTagUpScene(&runner, info && info->isFoul, nextRunner, CatchType())) return std::nullopt;
    RunCheck c;
    c.targetBase = BaseAt(runner.startBase() + 1);
    c.statAttribute = runner.GetAttrib(A::R_AddTime_Flyball);
    c.runTime = TimeToBase(runner, c.targetBase);
    const float defense = GetNextBaseDefenseExpectTime(runner.startBase());
    const Role role = runner.playerRole();
    if (role == Role::ePP_RUNNER_1B || role == Role::ePP_RUNNER_2B) {
        // The question climbs the bases: the runner from first asks for the one from second, who
        // asks for the one from third, where it ends. One refusal ahead holds everybody behind, so
        // two runners do not end up sharing a base.
        RunnerAI* ahead = At(RoleNumber(role) + 1);
        if (ahead && !IsEnableRunFlyBall(ahead, true, isHitTime)) return std::nullopt;
        // The plain run time has to beat the defence here already; the bonus counts only in the
        // second comparison, in IsEnableRunFlyBall.
        return defense > c.runTime ? std::optional<RunCheck>(c) : std::nullopt;
    }
    if (role == Role::ePP_RUNNER_3B) return defense > c.runTime ? std::optional<RunCheck>(c) : std::nullopt;
    return std::nullopt;
}

bool RunnerAIFunc::IsEnableRunFlyBall(RunnerAI* runner, bool nextRunner, bool isHitTime) {
    // There is no shortcut for forced or stealing runners as on a ground ball: under a player's
    // control the answer is always no.
    if (!runner || !IsEnableUseAI()) return false;
    const auto c = Verify_on_flyball(*runner, nextRunner, isHitTime);
    return c && c->runTime - c->statAttribute < DefenseTime(c->targetBase, runner->isForce());
}

std::optional<RunnerAIFunc::RunCheck> RunnerAIFunc::Verify_On_WildPitch(RunnerAI& runner) {
    const MBaseType next = BaseAt(BaseNumber(runner.currentBase()) + 1);
    const float defense = DefenseTime(next, false);
    RunCheck c;
    c.runTime = TimeToBase(runner, next);
    const Role role = runner.playerRole();
    bool qualified = false;
    if (role == Role::ePP_RUNNER_1B || role == Role::ePP_RUNNER_2B) {
        if (const RunnerAI* ahead = At(RoleNumber(role) + 1)) {
            // The numeric value of a RunTo direction is the number of its base, so this asks
            // whether the runner ahead is on his way to the base after his current one. With
            // current base 2 his direction must have the value 3.
            qualified = static_cast<int>(ahead->runState()) == BaseNumber(ahead->currentBase()) + 1;
        } else {
            // Only the foremost runner is judged by the clock; one with a runner ahead follows
            // that runner's lead.
            qualified = defense > c.runTime;
        }
    } else if (role == Role::ePP_RUNNER_3B) {
        qualified = defense > c.runTime;
    }
    if (!qualified) return std::nullopt;
    c.targetBase = BaseAt(runner.startBase() + 1);
    c.statAttribute = runner.GetAttrib(A::R_AddTime_Groundball);
    return c;
}

bool RunnerAIFunc::IsEnableRunWildPitch(RunnerAI* runner) {
    if (!runner) return false;
    // A stealing runner is already on his way, so no times are compared. This check does not ask
    // IsEnableUseAI itself, so its answer does not depend on who controls the offence.
    if (runner->isSteal()) return true;
    const auto c = Verify_On_WildPitch(*runner);
    return c && c->runTime - c->statAttribute < DefenseTime(c->targetBase, runner->isForce());
}

std::optional<RunnerAIFunc::RunCheck> RunnerAIFunc::Verify_not_reach_base_default(RunnerAI& runner) {
    // The question is about one base beyond the one he is running to. A runner heading for second
    // is checked for third, and one heading for home has nothing left to gain.
    const int next = BaseNumber(runner.targetBase()) + 1;
    if (next > BaseNumber(MBaseType::BaseH)) return std::nullopt;
    if (!IsEnableRun2TargetBase(runner.playerRole(), BaseAt(next), true)) return std::nullopt;
    if (!IsEnableOverrun_HitBallType()) return std::nullopt;
    RunCheck c;
    c.targetBase = BaseAt(next);
    c.statAttribute = runner.GetAttrib(A::R_AddRun_Normal);
    // The time comes in two legs: from his present position to the base he is heading for, then
    // from that base to the next. IsEnableRunDefault adds them up.
    c.runTime = TimeToBase(runner, runner.targetBase());
    c.runTimeToNextBase = CalcExpectedRunTime(&runner, Utility::GetBasePos(runner.targetBase()),
                                              Utility::GetBasePos(c.targetBase), true, false);
    return c;
}

bool RunnerAIFunc::IsEnableRunDefault(RunnerAI* runner) {
    if (!runner || Result() == HitResult::Homerun) return false;
    const auto c = Verify_not_reach_base_default(*runner);
    if (!c) {
        // Asking has a side effect: when the extra base is ruled out, the offence manager is told
        // so that the runners behind can be dealt with. Losing only on time, in the last line,
        // does not trigger this.
        if (OffenseManager* o = Offense()) o->ForceBackRun_PrevRunner(runner->playerRole(), runner->targetBase());
        return false;
    }
    // Both legs less the attribute must stay below the defence's time: 1.5 + 3.6 - 0.2 = 4.9 s is
    // enough against 5.0 s.
    return c->runTime + c->runTimeToNextBase - c->statAttribute < DefenseTime(c->targetBase, runner->isForce());
}

bool RunnerAIFunc::IsEnableOverrun_HitBallType() {
    // With two outs a caught fly ends the inning anyway, so there is no reason to hold back for
    // the catch.
    if (LiveOuts() == 2) return true;
    switch (CatchType()) {
        case HITBALL_CATCH_TYPE::HardInfieldFly:
        case HITBALL_CATCH_TYPE::HardOutfieldFly:
        case HITBALL_CATCH_TYPE::HardInfieldGround: {
            // Until the offence manager reports a catch these hard-hit balls allow the extra base.
            // From then on the answer depends on whether the ball had already struck something.
            const OffenseManager* o = Offense();
            return o && o->isCatch() ? BallImpacted() : true;
        }
        case HITBALL_CATCH_TYPE::InfieldGroundHit:
        case HITBALL_CATCH_TYPE::OutfieldHit_Short:
        case HITBALL_CATCH_TYPE::OutfieldHit_Long: return true;
        default: return false;
    }
}

bool RunnerAIFunc::IsEnableRunOnReach(RunnerAI* runner) {
    if (!runner) return false;
    // On a home run the bases are free, so the defence's time does not matter. IsEnableRunDefault
    // answers no for the same result, so which check is asked makes a difference.
    if (Result() == HitResult::Homerun) return true;
    const MBaseType next = BaseAt(runner->startBase() + 1);
    // The bonus is added here: a reach is no moment to gamble on.
    return TimeToBase(*runner, next, true) + runner->GetAttrib(A::R_AddRun_Normal) < DefenseTime(next, runner->isForce());
}

std::optional<RunnerAIFunc::RunCheck> RunnerAIFunc::Verify_on_throw(RunnerAI& runner) {
    const OffenseManager* o = Offense();
    if (!o) return std::nullopt;
    if (runner.runState() == RunDirection::RunTo1B || runner.targetBase() == MBaseType::Base1) return std::nullopt;
    // These runners are governed by other rules: forced and stealing ones keep going, one who has
    // reached needs no decision, and a tag-up scene has its own checks.
    if (runner.isForce() || runner.isBaseReach() || runner.isSteal() || o->isTagupScene()) return std::nullopt;
    if (StoredOuts() == 2) return std::nullopt;
    if (GetBaseRunnerState() == BaseRunnerState::Base1B3B && runner.playerRole() == Role::ePP_RUNNER_3B && StoredOuts() == 1) {
        return std::nullopt;
    }
    const MBaseType next = BaseAt(BaseNumber(runner.currentBase()) + 1);
    // First to second stands for the length of every base path. With a side of 27 m and a table
    // value of 20, the limit below comes to 5.4 m.
    const float baseToBase = Engine::Vector3::Distance(Utility::GetBasePos(MBaseType::Base1), Utility::GetBasePos(MBaseType::Base2));
    // The table gives a percentage of the base-to-base distance.
    const float prevent = baseToBase * OffenseConst(OffenseConst::ReturnRunPreventPercent) * 0.01f;
    // So close to the next base, turning back would cost more than running on, so the throw no
    // longer changes his mind.
    if (Engine::Vector3::Distance(runner.GetPosition(), Utility::GetBasePos(next)) < prevent) return std::nullopt;
    if (LiveOuts() == 2 && BaseNumber(runner.targetBase()) == runner.startBase() + 1) return std::nullopt;
    RunCheck c;
    c.targetBase = next;
    c.runTime = TimeToBase(runner, next);
    return c;
}

bool RunnerAIFunc::IsEnableRunThrow(RunnerAI* runner) {
    if (!runner || !IsEnableUseAI()) return false;
    const auto c = Verify_on_throw(*runner);
    if (!c) return false;
    // True says that the throw check applied to this runner, not that he runs on. If the defence
    // gets there first he is turned back to his current base here, and the offence manager is told
    // for the sake of the runners behind.
    if (DefenseTime(c->targetBase, false) < c->runTime) {
        runner->SetTargetBase(runner->currentBase(), false);
        if (OffenseManager* o = Offense()) o->ForceBackRun_PrevRunner(runner->playerRole(), runner->currentBase());
    }
    return true;
}

// ---- passing and crowding ----------------------------------------------------------------------

bool RunnerAIFunc::IsEnableRun2TargetBase(E_PLAYER_POSITION position, MBaseType targetBase, bool bAdvance,
                                          bool bOverrunCheck) {
    return IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(position), targetBase, bAdvance, bOverrunCheck);
}

bool RunnerAIFunc::IsEnableRun2TargetBase(int index, MBaseType targetBase, bool bAdvance, bool /*bOverrunCheck*/) {
    RunnerAI* runner = Slot(index);
    const OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    // With no such runner or no match state there is nothing to block, so the answer is yes.
    // Callers must make sure the runner exists before they act on it.
    if (!runner || !o || !info) return true;
    // A runner heading for the base takes precedence; one standing on it is looked up only when
    // nobody else is heading there. The runner himself is dropped from both, otherwise he would
    // block his own order.
    RunnerAI* heading = o->GetRunnerAI(o->GetRunnerAheadToBase(targetBase));
    if (heading == runner) heading = nullptr;
    RunnerAI* standing = heading ? nullptr : o->GetRunnerAI(o->GetOnBaseRunner(targetBase, true));
    if (standing == runner) standing = nullptr;
    RunnerAI* other = heading ? heading : standing;
    const bool isBatter = runner->playerRole() == Role::ePP_BATTER;

    if (bAdvance) {
        // A steal still waiting out its delay must not be turned into an ordinary run, and on a
        // foul nobody advances.
        if (info->GetStealDelayTime(runner->playerRole()) > 0.0f || info->isFoul) return false;
        if (targetBase == runner->targetBase() || (isBatter && runner->isJudgeResultWait()) || !runner->isEnableRun()) {
            return false;
        }
        // Home is exempt because runners leave the field there, so two of them may head for it at
        // once. At the other bases the one in the way decides.
        if (other && targetBase != MBaseType::BaseH) {
            if (!CheckNextBase(runner)) return false;
            // An occupied base can be taken only by the batter going to first, where the runner
            // standing on it has to make room.
            if (standing && !(isBatter && targetBase == MBaseType::Base1)) return false;
            const RunDirection mine = runner->runState();
            const RunDirection theirs = other->runState();
            if (mine == RunDirection::RunTo2B && theirs == RunDirection::Return2B) return false;
            if (mine == RunDirection::RunTo3B && theirs == RunDirection::Return3B) return false;
        }
        // A yes changes the runner: his duty to return is dropped. Do not call this with bAdvance
        // merely to look.
        runner->SetMustReturn(false);
        return true;
    }

    // A forced runner has no base to go back to unless he must return, and a stealing one is
    // committed.
    if ((runner->isForce() && !runner->isMustReturn()) || runner->isSteal()) return false;
    if (heading) {
        // A batter still waiting for the umpire's call does not block the base, because he may yet
        // turn out to be out. Any other runner heading there blocks it until he is out.
        const bool batterHeading = heading->playerRole() == Role::ePP_BATTER;
        if (batterHeading ? !heading->isOut() && !heading->isJudgeResultWait() : !heading->isOut()) return false;
    }
    if (!other || other->isOut()) return true;
    const RunDirection mine = runner->runState();
    const RunDirection theirs = other->runState();
    if (mine == theirs) return false;
    // The lower of the other runner's two bases is the one he comes from or falls back to. If he
    // is between first and second that is first, so a runner whose current base is first may not
    // return there.
    if (std::min(other->currentBase(), other->targetBase()) == runner->currentBase()) return false;
    if (other->isBaseReach() && other->currentBase() == runner->currentBase()) return false;
    if (mine == RunDirection::Return2B && theirs == RunDirection::RunTo2B) return false;
    if (mine == RunDirection::Return3B && theirs == RunDirection::RunTo3B) return false;
    return true;
}

bool RunnerAIFunc::CheckNextBase(RunnerAI* runner) {
    const OffenseManager* o = Offense();
    if (!runner || !o) return true;
    // Looks one base past the runner's target, since the runner ahead must be clearing it. For a
    // runner heading for second, one heading for third blocks him, unless the computer controls
    // the offence and that runner is advancing with home already reserved.
    const int next = BaseNumber(runner->targetBase()) + 1;
    if (next > BaseNumber(MBaseType::Base3)) return true;
    const RunnerAI* ahead = o->GetRunnerAI(o->GetRunnerAheadToBase(BaseAt(next)));
    if (!ahead || ahead == runner) return true;
    if (BaseNumber(ahead->targetBase()) != next) return true;
    return o->IsAIControl() && ahead->isAdvance() && BaseNumber(ahead->reserveBase()) > next;
}

bool RunnerAIFunc::TagDefensingCheck(MBaseType runnerBase) {
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    if (!d) return true;
    const IDefenseManager::TagAttempt tag = d->GetTagAttempt();
    // False only while a tag on this very base has been set up and is not yet played out, which
    // keeps Verify_Advance from giving orders in the middle of it.
    if (tag.base == runnerBase && tag.setupDone) return tag.playDone;
    return true;
}

bool RunnerAIFunc::IsEnableRunCheckDistance(RunnerAI* runner, bool isAdvance) {
    if (!runner) return false;
    // Both limits use the distance to the base ahead, in opposite senses: an advance needs him
    // close to it, a return needs him still far from it.
    const float d = Engine::Vector3::Distance(runner->GetPosition(), Utility::GetBasePos(BaseAt(BaseNumber(runner->currentBase()) + 1)));
    if (isAdvance) return d < RunnerConst(DefaultRunnerConstType::Advance_Input_Length);
    return RunnerConst(DefaultRunnerConstType::ReturnInputLength) < d;
}

bool RunnerAIFunc::IsOverrunCancel(RunnerAI* runner, MBaseType nextBase) {
    const OffenseManager* o = Offense();
    if (!runner || !o || LiveOuts() >= 3) return false;
    // The computer gives up the overrun when the clock is against it; a runner who must return is
    // left out of this test.
    if (o->IsAIControl() && !IsEnableRunOnReach(runner) && !runner->isMustReturn()) return true;
    const RunnerAI* ahead = o->GetRunnerAI(o->GetRunnerAheadToBase(nextBase));
    return ahead && ahead != runner && !ahead->isAdvance();
}

bool RunnerAIFunc::IsStealStopState(RunnerAI* runner, bool isReturnBase) {
    if (!IsControl()) return false;
    if (!runner || !runner->isSteal()) return true;
    // IsControl has already established that the offence manager exists, so it is used without a
    // test. The answer stays false even when the steal is called off here.
    if (isReturnBase) Offense()->SetBaseRun(runner, runner->currentBase(), false, false);
    return false;
}

// ---- manual orders -----------------------------------------------------------------------------

bool RunnerAIFunc::IsEnableRunManual(MBaseType targetBase, bool isAdvance) {
    if (LiveOuts() >= 3) return false;
    return isAdvance ? Verify_Advance(targetBase) : Verify_Return(targetBase);
}

bool RunnerAIFunc::Verify_Advance(MBaseType targetBase) {
    OffenseManager* o = Offense();
    const int tb = BaseNumber(targetBase);
    if (!o || o->isCatchHold() || tb < 1 || tb > 4) return false;
    const MBaseType from = BaseAt(tb - 1);
    // The order names the base to take, so the runner is sought one base behind it. Three lookups
    // follow in turn: one running to that base, the one who started there and still stands on it,
    // and last anyone on it.
    RunnerAI* runner = o->GetRunnerAI(o->GetRunnerAheadToBase(from));
    if (tb >= 2) {
        // Advancing to bases 2 to 4 maps to roles 11 to 13. For third base, tb is 3, the base
        // behind is second and the starter has role 12.
        RunnerAI* starter = At(tb + 9);
        const RunDirection dir = starter ? starter->runState() : RunDirection::None;
        const bool onBase = dir == RunDirection::OnBase1B || dir == RunDirection::OnBase2B || dir == RunDirection::OnBase3B;
        if (starter && !starter->isOut() && !starter->isScore() && starter->currentBase() == from && onBase) runner = starter;
    }
    if (!runner) runner = o->GetRunnerAI(o->GetOnBaseRunner(from, false));
    if (!runner || runner->isOut() || runner->runState() == RunDirection::OnBaseH || !runner->isEnableRun() ||
        runner->isMustReturn() || !TagDefensingCheck(runner->currentBase())) {
        return false;
    }
    // For first base both tests compare with None: the batter has no base behind him.
    const RunDirection runningTo = tb == 1 ? RunDirection::None : static_cast<RunDirection>(tb - 1);
    // An OnBase direction is 8 above the RunTo one of the same base. For tb = 3 he must be running
    // to second, value 2, or standing on it, value 10.
    const RunDirection standingOn = tb == 1 ? RunDirection::None : static_cast<RunDirection>(tb - 1 + 8);
    // Lets the order come a little early: a runner still on his way to the base behind may be sent
    // on once he is within the input distance.
    const bool nearing = runner->currState() == S::Run && runner->runState() == runningTo &&
                         Engine::Vector3::Distance(runner->GetPosition(), Utility::GetBasePos(from)) <
                             RunnerConst(DefaultRunnerConstType::Advance_Input_Length);
    if (!(nearing || runner->runState() == standingOn)) return false;
    if (!IsEnableRun2TargetBase(runner->playerRole(), targetBase, true)) return false;
    o->SetBaseRun(runner, targetBase, false, false);
    return true;
}

bool RunnerAIFunc::Verify_Return(MBaseType targetBase) {
    OffenseManager* o = Offense();
    if (!o) return false;
    if (RunnerAI* runner = o->GetRunnerAI(o->GetOnBaseRunner(targetBase, false))) {
        // Once he is too near the next base the order to go back is refused, as it is for a runner
        // who is out or has scored.
        if (!IsEnableRunCheckDistance(runner, false) || runner->isOut() || runner->isScore()) return false;
        const RunnerState s = runner->currState();
        if (s == S::Run || s == S::MoveStop) {
            if (!IsEnableRun2TargetBase(runner->playerRole(), targetBase, false)) return false;
            o->SetBaseRun(runner, targetBase, false, false);
            return true;
        }
        // A runner waiting half-way has a return state of his own, so he is not given an ordinary
        // base run.
        if (s == S::HalfWay) {
            o->SetRunnerState(runner, S::HalfWayReturn, 0.0f, false);
            return true;
        }
        return false;
    }
    // Nobody belongs to that base, so the request goes to the runner the offence manager names for
    // it. Only his being out is tested; the distance and state rules above do not apply.
    RunnerAI* next = o->GetNextBasePlayer(targetBase);
    if (!next || next->isOut()) return false;
    next->SetNextBase(targetBase);
    return true;
}

// ---- leads and steals --------------------------------------------------------------------------

void RunnerAIFunc::SetAILeadPosition(int nBase) {
    if (nBase < 1 || nBase > 3) return;
    RunnerAI* runner = At(nBase + 10);
    if (!runner) return;
    // Base 1 maps to role 11, base 3 to role 13. The attribute lengthens the common lead distance
    // runner by runner.
    runner->SetLeadPosition(RunnerConst(DefaultRunnerConstType::BaseLeadOffDistance) + runner->GetAttrib(A::R_AddDist_Lead),
                            false);
}

void RunnerAIFunc::OnPitcherThrowMotionStart(bool bHold) {
    OffenseManager* o = Offense();
    InfoContainer* info = Info();
    if (!o || !info) return;
    const float holdDelay = info->RunnerHoldDelay;
    // The order from third down matters: CheckFrontRunnerSteal reads the steal flag of the runner
    // ahead, which this loop may just have cleared. With a runner on third who is not stealing,
    // the steal from second is dropped first and then the one from first.
    for (int role = 13; role >= 11; --role) {
        const auto position = static_cast<Role>(role);
        RunnerAI* runner = At(role);
        if (runner && runner->currState() == S::Wait) o->SetRunnerStateAtPitcherThrow(*runner, true);
        if (!info->GetIsSteal(position)) continue;
        if (runner && CheckFrontRunnerSteal(runner)) {
            SetStealState(position, true, bHold ? holdDelay : info->GetStealDelayTime(position));
        } else {
            info->SetIsSteal(position, false);
        }
    }
}

bool RunnerAIFunc::CheckFrontRunnerSteal(RunnerAI* runner) {
    if (!runner) return false;
    const int role = RoleNumber(runner->playerRole());
    // The runner from third has nobody ahead, and an empty base ahead is free to take. Otherwise
    // the runner there must be stealing too.
    if (role == RoleNumber(Role::ePP_RUNNER_3B) || !At(role + 1)) return true;
    const InfoContainer* info = Info();
    return info && info->GetIsSteal(static_cast<Role>(role + 1));
}

void RunnerAIFunc::SetStealState(E_PLAYER_POSITION position, bool isSteal, float delayTime) {
    RunnerAI* runner = At(position);
    InfoContainer* info = Info();
    if (!runner || !isSteal) return;
    // The delay is stored before the state changes, so it is already on the board when Steal is
    // entered. While it is above zero, IsEnableRun2TargetBase refuses him any advance.
    if (info) info->SetStealDelayTime(position, delayTime);
    runner->SetRunnerState(S::Steal, 0.0f, false);
}

void RunnerAIFunc::FakeStealAction() {
    for (int role : {12, 11}) {
        // Covers only second and first. A second lead of kind 3 is the one SetRunnerLeadReturn
        // leaves alone, so these runners are sent back from here.
        RunnerAI* runner = At(role);
        if (runner && !runner->isSteal() && runner->CheckSecondLead() == 3) runner->SetRunnerState(S::Returnbase, 0.0f, false);
    }
}

bool RunnerAIFunc::IsStealScene() {
    const InfoContainer* info = Info();
    // False only at two outs with three balls and two strikes, when runners go with the pitch
    // anyway. Without a board it answers true.
    return !(info && info->outCount == 2 && info->strikeCount == 2 && info->ballCount == 3);
}

bool RunnerAIFunc::IsReverseReturnOnHold(RunnerAI* runner, bool isSteal) {
    if (!runner || !isSteal) return false;
    const float t = TimeToBase(*runner, BaseAt(runner->startBase()));
    const float back = t + RunnerConst(DefaultRunnerConstType::Steal_ReverseReturn_Delay) +
                       runner->GetAttrib(A::R_AddStat_Steal_Return_Delay);
    const float defense = GetNextBaseDefenseExpectTime(runner->startBase()) + DDefine::General_Throw_Time +
                          DDefine::Default_Tag_Ready_Time;
    if (!(back > defense)) return false;
    // Even when the times call for it the turn is left to chance: the table value plus the
    // attribute is a percentage, so 30 + 10 turns him in about 40 of 100 cases.
    return Utility::CheckRandomPer100(RunnerConst(DefaultRunnerConstType::Steal_ReverseReturn_Protage) +
                                      runner->GetAttrib(A::R_AddStat_Steal_Return_Protage));
}

void RunnerAIFunc::OnThrowEnd() {
    // An inning change comes first, because runners about to leave the field must not be given a
    // return to base.
    if (CheckInningChange()) {
        OnDugOutMove(false);
        return;
    }
    SetRunnerLeadReturn();
}

void RunnerAIFunc::SetRunnerLeadReturn() {
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    if (!o) return;
    for (int role = 11; role <= 13; ++role) {
        RunnerAI* runner = At(role);
        if (!runner || runner->isSteal()) continue;
        // An over-leading runner returns through his own state. Without a board nobody counts as
        // over-leading and the ordinary return applies.
        if (info && info->GetIsOverLead(runner->playerRole())) {
            o->SetRunnerState(runner, S::OverLeadReturn, 0.0f, false);
        } else if (runner->CheckSecondLead() != 3) {
            o->SetRunnerState(runner, S::Returnbase, 0.0f, false);
        }
    }
}

// ---- pick-off holds ----------------------------------------------------------------------------

void RunnerAIFunc::OnHold_RunnerSet() {
    OffenseManager* o = Offense();
    if (!o) return;
    for (int slot = 3; slot >= 1; --slot) {
        // From the foremost runner back, and slot 0 is left out.
        if (RunnerAI* runner = Slot(slot)) o->SetRunnerStateAtPitcherThrow(*runner, true);
    }
}

void RunnerAIFunc::OnHold_RunnerRun() {
    const InfoContainer* info = Info();
    if (!info) return;
    const int hold = BaseNumber(info->HoldBase);
    // Outside first to third there is no base to pick a runner off, so OnHold is not called. The
    // steal of home is handled separately because the batter has to react to it.
    if (hold >= 1 && hold <= 3) OnHold(info->HoldBase);
    if (At(Role::ePP_RUNNER_3B) && info->GetIsSteal(Role::ePP_RUNNER_3B)) AIFunc::SetBatterOnHomeSteal();
}

void RunnerAIFunc::OnHold(MBaseType targetBase) {
    OffenseManager* o = Offense();
    InfoContainer* info = Info();
    if (!o || !info || !IsControl()) return;
    for (int role = 11; role <= 13; ++role) {
        RunnerAI* runner = At(role);
        if (!runner || runner->isSteal()) continue;
        if (runner->startBase() == BaseNumber(targetBase)) {
            // The speed is put on the board before the Hold state is entered, so it is there for
            // the return. The board has one such field, and only the runner who started from the
            // hold base writes it.
            info->holdRunnerSpeed = CalcHoldReturnRunSpeed(runner, runner->GetFootStepPos(), Utility::GetBasePos(targetBase));
            o->SetRunnerState(runner, S::Hold, 0.0f, false);
        } else {
            o->SetRunnerState(runner, info->GetIsOverLead(runner->playerRole()) ? S::OverLeadReturn : S::Returnbase, 0.0f,
                              false);
        }
    }
}

void RunnerAIFunc::OnHold_Error() {
    OffenseManager* o = Offense();
    const InfoContainer* info = Info();
    if (!o || !info) return;
    const int hold = BaseNumber(info->HoldBase);
    const int lowest = hold >= 1 && hold <= 3 ? hold + 11 : 11;
    // The foremost runner is ordered first, so that he is already leaving his base when the one
    // behind is sent to it. Each goes one base past his start: start base 2 is sent to third.
    for (int role = 13; role >= lowest; --role) {
        if (RunnerAI* runner = At(role)) o->SetBaseRun(runner, BaseAt(runner->startBase() + 1), false, false);
    }
}

}  // namespace Vesk::Mechanism

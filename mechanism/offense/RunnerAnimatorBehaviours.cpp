/*
 * Moves and turns the runner's model while his animator plays leads, returns, run ends, steals and
 * home runs, and sets the animator parameters that pick the next clip. Each behaviour gets its
 * actor from the base class and finds the RunnerAI through it, then reads bases, lead distance and
 * state from there. Times set in seconds are turned into fractions of the clip on entry, and the
 * updates compare them with normalizedTime. Movement goes to the actor's model when it is valid
 * and otherwise to the animator's own transform. When run-end states exit, they may send the
 * runner to the dugout, which happens only on the client that controls the offense.
 */
#include "mechanism/offense/RunnerAnimatorBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Mechanism {

using Engine::Vector3;

namespace {

// Null when there is no actor, no AI runner, or one that is not a RunnerAI; callers test for it
// before use.
RunnerAI* RunnerOf(Actor* actor) { return actor && actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr; }

bool IsControl() {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense && offense->IsMyClientControl();
}

bool Contains(const std::vector<int>& hashes, int hash) {
    return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

// Stops at 4, so 3 gives 4 and 4 stays 4.
MBaseType Next(MBaseType b) { return static_cast<MBaseType>(std::min(static_cast<int>(b) + 1, 4)); }

// Adds a step to the present position, so it must run once per frame for each delta. PlaceAtRoot
// instead sets an absolute position and can be repeated without harm.
void MoveBy(ActorObject* m, Engine::Animator& animator, Vector3 step) {
    if (m && m->isValid()) {
        m->SetPosition(m->GetPosition() + step);
    } else if (Engine::Transform* t = animator.transform()) {
        t->SetPosition(t->position() + step);
    }
}

void PlaceAtRoot(ActorObject* m, Engine::Animator& animator) {
    if (m && m->isValid()) {
        m->SetPosition(animator.rootPosition());
    } else if (Engine::Transform* t = animator.transform()) {
        t->SetPosition(animator.rootPosition());
    }
}

// The state test keeps a second exit from starting MoveDugOut again for a runner already on his
// way.
void SendToDugout(RunnerAI* runner) {
    if (runner && IsControl() && runner->currState() != RunnerState::MoveDugOut) {
        runner->SetRunnerState(RunnerState::MoveDugOut, 0.0f, false);
    }
}

// Turns seconds into a fraction of the clip: 0.5 s of a 2 s clip is 0.25. A clip of zero length
// gives 0 instead of a division by zero.
float Per(float value, float length) { return length > 0.0f ? value / length : 0.0f; }

}  // namespace

void PlayerRunnerCastSetup::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!actor()) return;
    // setChanged true means that no reset is pending. Only a positive castChangeTime arms one, so
    // with zero the cast type set below stays for the whole state.
    setChanged = true;
    if (castChangeTime > 0.0f) {
        changeNorTime = Per(castChangeTime, stateInfo.length);
        setChanged = false;
    }
    RunCastType cast = runCastType;
    // HalfWay is swapped for Lead when bMirror is set, a parameter that RunnerHalfWaySetLook
    // writes from the side the ball is on.
    if (cast == RunCastType::HalfWay) cast = animator.GetBool("bMirror") ? RunCastType::Lead : RunCastType::HalfWay;
    animator.SetInteger("nCastType", static_cast<int>(cast));
}

void PlayerRunnerCastSetup::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!actor()) return;
    // Clears the cast type once per entry, at the first update past the chosen fraction; the flag
    // keeps later updates from overwriting a value set by another state.
    if (!setChanged && stateInfo.normalizedTime > changeNorTime) {
        animator.SetInteger("nCastType", 0);
        setChanged = true;
    }
    // The null model is deliberate input to MoveBy: the step goes to the animator's own transform
    // even when the actor has a model.
    if (needMove) MoveBy(nullptr, animator, animator.deltaPosition());
}

void PlayerRunnerRunEnd::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!actor()) return;
    // Computed before the calibrate test because OnStateUpdate needs it in both cases.
    _transTime = Per(translateTime, stateInfo.length);
    if (!calibrate) return;
    const RunnerAI* runner = RunnerOf(actor());
    Engine::Transform* t = animator.transform();
    if (!runner || !t) return;
    // Compares the way left to the target base with the travel of the clip, motionDelta turned
    // into world axes. With 3 units left on x and a clip that covers 2, the x rate is 1.5, so the
    // clip ends on the base. Height is not scaled.
    const Vector3 d = Utility::GetBasePos(runner->targetBase()) - t->position();
    const Vector3 v = t->rotation() * motionDelta;
    // A clip without travel along an axis keeps that axis as it is.
    calibrationRate = {v.x != 0.0f ? d.x / v.x : 1.0f, 1.0f, v.z != 0.0f ? d.z / v.z : 1.0f};
}

void PlayerRunnerRunEnd::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    // Until this point in the clip neither its rotation nor its travel is applied.
    if (stateInfo.normalizedTime < _transTime) return;
    Engine::Transform* t = animator.transform();
    if (!t) return;
    const Engine::Quaternion turn = animator.deltaRotation();
    t->SetRotation(turn * t->rotation());
    Vector3 step = animator.deltaPosition();
    // The rates were worked out per world axis, so the step is scaled first and turned by this
    // frame's rotation afterwards; the other order would apply them to the wrong axes.
    if (calibrate) step = turn * Vector3::Scale(step, calibrationRate);
    MoveBy(model(), animator, step);
}

void PlayerRunnerRunEnd::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    RunnerAI* runner = RunnerOf(actor());
    if (!runner) return;
    // isOutState marks clips that end in an out whatever the runner's own flag says. A runner
    // whose current base is home leaves as well, out or not.
    if (runner->isOut() || isOutState || runner->currentBase() == MBaseType::BaseH) SendToDugout(runner);
}

// The hashes gathered here are compared with fullPathHash on entry, so the names must match the
// states in the animator; a renamed state would simply no longer be recognised.
PlayerRunnerStateHR::PlayerRunnerStateHR() : PlayerStateMachineBase("ATTACKER.EVENT.R_HR") {
    for (const char* name : {"HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2"}) runnerHome.push_back(AddHash(name, true));
}

void PlayerRunnerStateHR::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* m = model();
    // Other states of this machine keep the model where it is; the listed ones start from home
    // plate with no rotation, whatever way he was facing when he arrived.
    if (!m || !Contains(runnerHome, stateInfo.fullPathHash)) return;
    m->SetPosition(Utility::GetBasePos(MBaseType::BaseH));
    if (Engine::GameObject* go = m->gameObject()) go->transform()->SetRotation(Engine::Quaternion::identity);
}

// Works out a straight line from the current base toward the next one. The first lead runs from
// the base to the lead distance, the second from there on by motionDist: with a lead of 3 and
// motionDist of 1.5, it goes from 3 to 4.5.
void PlayerRunnerStateLeadMove::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    m_Timer.Active(true);
    const RunnerAI* runner = RunnerOf(actor());
    if (!runner) return;
    const Vector3 base = Utility::GetBasePos(runner->currentBase());
    const Vector3 u = (Utility::GetBasePos(Next(runner->currentBase())) - base).normalized();
    const float lead = runner->leadEndPosition();
    endPos = base + u * (isSecond ? lead + motionDist : lead);
    startPos = isSecond ? base + u * lead : base;
}

void PlayerRunnerStateLeadMove::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Read at every step of a lead: by the hash, not by hashing the name each time.
    static constexpr int LeadEnd = Engine::Animator::StringToHash("LeadEnd");
    m_Timer.AddDeltaTime();
    // LeadEnd means that he has already been put at his final lead position, so nothing here may
    // move him.
    if (!m_Timer.Active() || animator.GetBool(LeadEnd)) return;
    const RunnerAI* runner = RunnerOf(actor());
    // The second lead follows the travel of the clip itself. While the runner is still in Wait,
    // his position is instead computed from the elapsed time between startPos and endPos, so the
    // clip's own travel has no effect.
    if (runner && isSecond && runner->currState() == RunnerState::Lead) {
        MoveBy(model(), animator, animator.deltaPosition());
    } else if (runner && runner->currState() == RunnerState::Wait) {
        if (ActorObject* m = model()) m->SetPosition(Vector3::Lerp(startPos, endPos, Per(m_Timer.Time(), moveTime)));
    }
    // Tested after the move, so the update that passes moveTime still places him before the timer
    // stops.
    if (m_Timer.Time() > moveTime) m_Timer.Active(false);
}

void PlayerRunnerStateLeadMove::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    // A lead cut short turns its timer off here; the next entry turns it on again.
    if (m_Timer.Active() && m_Timer.Time() < moveTime) m_Timer.Active(false);
}

// Sets the window of the clip in which he is steered to the base. If moveEndTime is not positive,
// endNormalizedTime keeps the value it already has.
void PlayerRunnerStateLeadReturn::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    const RunnerAI* runner = RunnerOf(actor());
    if (!runner) return;
    targetNormalizedTime = Per(moveTime, stateInfo.length);
    if (moveEndTime > 0.0f) endNormalizedTime = Per(moveEndTime, stateInfo.length);
    targetPos = Utility::GetBasePos(static_cast<MBaseType>(std::clamp(runner->startBase(), 0, 4)));
}

void PlayerRunnerStateLeadReturn::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                int) {
    const RunnerAI* runner = RunnerOf(actor());
    ActorObject* m = model();
    if (!runner) return;
    const float t = stateInfo.normalizedTime;
    // Outside the window the clip's own travel moves him; inside it, his position is interpolated
    // toward targetPos.
    if (!(t > targetNormalizedTime && t < endNormalizedTime)) {
        MoveBy(m, animator, animator.deltaPosition());
        return;
    }
    // Done at the first update inside the window and not on entry, because the clip has moved him
    // by then and the line must start from where he is now.
    if (!isSetup) {
        isSetup = true;
        startPos = m ? m->GetPosition() : animator.transform()->position();
        const Vector3 base = Utility::GetBasePos(static_cast<MBaseType>(std::clamp(runner->startBase(), 0, 4)));
        targetPos = base;
        const float dist = Vector3::Distance(startPos, base);
        // distAdjust lengthens or shortens the way to the base. At distance 3 with -0.5 he is sent
        // 2.5 along the line; at 0.3 the sum is -0.2, so the base itself stays the target and the
        // shorter distance gets its own end time.
        if (dist + distAdjust < 0.0f) {
            endNormalizedTime = Per(moveEndTime_MinimumDist, stateInfo.length);
        } else {
            targetPos = Utility::GetAwayPosition(startPos, base, dist + distAdjust);
        }
    }
    // Read after the setup, which may have changed endNormalizedTime. With a window from 0.2 to
    // 0.6, a time of 0.3 gives a blend of 0.25; an empty or reversed window puts him at the target
    // at once.
    const float span = endNormalizedTime - targetNormalizedTime;
    const float blend = span > 0.0f ? (t - targetNormalizedTime) / span : 1.0f;
    const Vector3 p = Vector3::Lerp(startPos, targetPos, blend);
    if (m) {
        m->SetPosition(p);
    } else if (Engine::Transform* own = animator.transform()) {
        own->SetPosition(p);
    }
}

// Makes the next return measure its line anew instead of reusing the old start.
void PlayerRunnerStateLeadReturn::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) { isSetup = false; }

void PlayerRunnerStateLeadWait::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    m_Timer.Active(true);
}

void PlayerRunnerStateLeadWait::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!m_Timer.Active()) return;
    m_Timer.AddDeltaTime();
    // After more than three seconds of waiting the trigger fires once, and stopping the timer
    // keeps it from firing again until the state is entered anew. Without a RunnerAI it is held
    // back while the time keeps running.
    if (RunnerOf(actor()) && m_Timer.Time() > 3.0f) {
        animator.SetTrigger("AnimatorEvent");
        m_Timer.Active(false);
    }
}

PlayerRunnerStateSteal::PlayerRunnerStateSteal() : PlayerStateMachineBase("ATTACKER.EVENT.R_STEAL") {
    for (const char* name : {"STEAL_1", "STEAL_2", "STEAL_3"}) stealCeremony.push_back(AddHash(name, true));
}

// Works on entering the state machine as a whole, not a single state. Only arrivals at second and
// third are snapped to the base, facing home and first respectively; the event and the detail type
// below are sent for any direction.
void PlayerRunnerStateSteal::OnStateMachineEnter(Engine::Animator&, int) {
    ActorObject* m = model();
    const RunnerAI* runner = RunnerOf(actor());
    if (!m) return;
    const int r = Engine::Random::Range(0, 100);
    const RunDirection direction = runner ? runner->runState() : RunDirection::None;
    if (direction == RunDirection::OnBase3B) {
        Utility::SetLookAt(m, Utility::GetBasePos(MBaseType::Base1));
        m->SetPosition(Utility::GetBasePos(MBaseType::Base3));
    } else if (direction == RunDirection::OnBase2B) {
        Utility::SetLookAt(m, Utility::GetBasePos(MBaseType::BaseH));
        m->SetPosition(Utility::GetBasePos(MBaseType::Base2));
    }
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::StealBase);
    // Splits the roll into three nearly equal parts: below 34 gives type 2, 34 to 66 gives 3, and
    // the rest gives 1. A roll of 40 therefore gives 3.
    AniParamFunc::SetInt(actor(), "nEventDetailType", r < 34 ? 2 : r < 67 ? 3 : 1);
}

AnimatorRunner_EventAction::AnimatorRunner_EventAction() : PlayerStateMachineBase("ATTACKER.RUNNER.EVENT_ACTION") {
    balldead = AddHash("BALL_DEAD.stop", true);
    for (const char* name : {"TURN.foward_2_back", "TURN.back_2_foward"}) turn.push_back(AddHash(name, true));
    for (const char* name : {"TAG_UP.return_1b2b", "TAG_UP.ready_1b2b", "TAG_UP.return_3b", "TAG_UP.ready_3b"}) {
        tagup.push_back(AddHash(name, true));
    }
}

void AnimatorRunner_EventAction::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                               int) {
    ActorObject* m = model();
    // Without a valid model the animator's own transform follows the root in every state. With
    // one, only the turn, tag-up and dead-ball states move it, and the others leave its position
    // to other code.
    if (!m || !m->isValid()) {
        PlaceAtRoot(nullptr, animator);
        return;
    }
    const int h = stateInfo.fullPathHash;
    if (Contains(turn, h) || Contains(tagup, h) || h == balldead) m->SetPosition(animator.rootPosition());
}

AnimatorRunner_RunEnd::AnimatorRunner_RunEnd() : PlayerStateMachineBase("ATTACKER.RUNNER.RUN_ACTION.RUN_END") {
    // After these clips the runner normally stays on the field, so OnStateExit sends him off only
    // if he is out.
    for (const char* name :
         {"BASE_1.NORMAL.normal_1b_end", "BASE_1.COMPETE_1.compete1_1b_return_end", "BASE_1.COMPETE_2.compete2_1b_return_end",
          "BASE_1.OVER_RETURN_1.over_return1_1b", "BASE_1.OVER_RETURN_2.over_return2_1b_end", "BASE_1.BREAK.normal_2b3b_end",
          "BASE_2_3.NORMAL.normal_2b3b_end", "BASE_2_3.BREAK.normal_2b3b_end", "BASE_2_3.HEAD_FIRST.safe", "BASE_2_3.LEG.safe",
          "BASE_2_3.OVER_RETURN.over_return_3b"}) {
        safeEnds.push_back(AddHash(name, true));
    }
    // After these clips he leaves without a look at isOut(). The safe ends at BASE_4 belong here
    // too, since a runner who has reached home is done.
    for (const char* name : {"BASE_1.OUT.out_1b", "BASE_2_3.HEAD_FIRST.out_move", "BASE_2_3.LEG.out_move",
                             "BASE_4.TOUCH.out_move", "BASE_4.LEG.out_move", "BASE_4.HEAD_FIRST.out_move",
                             "BASE_4.TOUCH.safe_move", "BASE_4.LEG.safe", "BASE_4.HEAD_FIRST.safe_move", "BASE_4.NORMAL.normal"}) {
        offEnds.push_back(AddHash(name, true));
    }
    for (const char* name : {"BASE_2_3.HEAD_FIRST.sliding", "BASE_2_3.LEG.sliding", "BASE_4.TOUCH.sliding",
                             "BASE_4.LEG.sliding", "BASE_4.HEAD_FIRST.sliding"}) {
        slides.push_back(AddHash(name, true));
    }
}

void AnimatorRunner_RunEnd::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    PlaceAtRoot(model(), animator);
}

// May run in the same frame as OnStateUpdate. Both set the absolute root position, so the second
// call does not move him twice.
void AnimatorRunner_RunEnd::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    PlaceAtRoot(model(), animator);
}

// Uses the hash of the state being left, so the decision rests on the clip that has just played
// and not on the one that follows.
void AnimatorRunner_RunEnd::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    RunnerAI* runner = RunnerOf(actor());
    if (!runner) return;
    const int h = stateInfo.fullPathHash;
    if ((Contains(safeEnds, h) && runner->isOut()) || Contains(offEnds, h)) SendToDugout(runner);
}

// Makes a runner waiting halfway look at the place where the hit is expected to be caught,
// measured against the direction to his target base. Without a catch plan, catchPos keeps its
// default value.
void RunnerHalfWaySetLook::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    const RunnerAI* runner = RunnerOf(actor());
    if (!runner) return;
    const Vector3 at = runner->GetPosition();
    const Vector3 d1 = (Utility::GetBasePos(runner->targetBase()) - at).normalized();
    Vector3 catchPos;
    if (const IDefenseManager* defense = Instance::DEFENSE_MANAGER()) {
        if (const auto plan = defense->HitCatchPlan()) catchPos = plan->pos;
    }
    const Vector3 d2 = (catchPos - at).normalized();
    // The sign picks the side through bMirror and the size sets how far he turns: an angle of -90
    // gives -0.5, so bMirror is true and LookDirBlend is 0.5.
    const float r = CalculateUtility::GetAngleXZ(d2, d1) / 180.0f;
    animator.SetBool("bMirror", r < 0.0f);
    animator.SetFloat("LookDirBlend", std::fabs(r));
}

}  // namespace Vesk::Mechanism

using namespace Vesk::Mechanism;

// The quoted names are registered apart from the C++ identifiers, so renaming an enumerator or a
// member does not require changing them, and data that uses them stays readable as long as they
// are kept.
VESK_REGISTER_ENUM(RunCastType, "Vesk.Mechanism.RunCastType", {"none", RunCastType::none}, {"Lead", RunCastType::Lead},
                   {"HalfWay", RunCastType::HalfWay}, {"HeadFirst", RunCastType::HeadFirst},
                   {"LegFirst", RunCastType::LegFirst}, {"total", RunCastType::total});

VESK_TYPE(PlayerRunnerCastSetup, "Vesk.Mechanism.PlayerRunnerCastSetup", PlayerStateMachineBase) {
    f.Field("runCastType", &PlayerRunnerCastSetup::runCastType);
    f.Field("castChangeTime", &PlayerRunnerCastSetup::castChangeTime);
    f.Field("needMove", &PlayerRunnerCastSetup::needMove);
    f.Field("setChanged", &PlayerRunnerCastSetup::setChanged);
    f.Field("changeNorTime", &PlayerRunnerCastSetup::changeNorTime);
}
// _transTime is not registered because it is derived from translateTime and the clip length on
// each entry. calibrationRate is, and its registered value applies when calibrate is set but no
// runner is found.
VESK_TYPE(PlayerRunnerRunEnd, "Vesk.Mechanism.PlayerRunnerRunEnd", PlayerStateMachineBase) {
    f.Field("translateTime", &PlayerRunnerRunEnd::translateTime);
    f.Field("motionDelta", &PlayerRunnerRunEnd::motionDelta);
    f.Field("calibrationRate", &PlayerRunnerRunEnd::calibrationRate);
    f.Field("calibrate", &PlayerRunnerRunEnd::calibrate);
    f.Field("isOutState", &PlayerRunnerRunEnd::isOutState);
}
VESK_TYPE(PlayerRunnerStateHR, "Vesk.Mechanism.PlayerRunnerStateHR", PlayerStateMachineBase) {}
// Only the settings are registered; the two end points and the timer belong to a running lead and
// are set on entry.
VESK_TYPE(PlayerRunnerStateLeadMove, "Vesk.Mechanism.PlayerRunnerStateLeadMove", PlayerStateMachineBase) {
    f.Field("isSecond", &PlayerRunnerStateLeadMove::isSecond);
    f.Field("motionDist", &PlayerRunnerStateLeadMove::motionDist);
    f.Field("moveTime", &PlayerRunnerStateLeadMove::moveTime);
}
// endNormalizedTime is registered beside the times in seconds because it is the end of the window
// when moveEndTime is not positive.
VESK_TYPE(PlayerRunnerStateLeadReturn, "Vesk.Mechanism.PlayerRunnerStateLeadReturn", PlayerStateMachineBase) {
    f.Field("moveTime", &PlayerRunnerStateLeadReturn::moveTime);
    f.Field("moveEndTime", &PlayerRunnerStateLeadReturn::moveEndTime);
    f.Field("distAdjust", &PlayerRunnerStateLeadReturn::distAdjust);
    f.Field("moveEndTime_MinimumDist", &PlayerRunnerStateLeadReturn::moveEndTime_MinimumDist);
    f.Field("endNormalizedTime", &PlayerRunnerStateLeadReturn::endNormalizedTime);
}
// The empty bodies register the type without fields of its own; the hash lists of the types below
// are filled by their constructors and need no stored data.
VESK_TYPE(PlayerRunnerStateLeadWait, "Vesk.Mechanism.PlayerRunnerStateLeadWait", PlayerStateMachineBase) {}
VESK_TYPE(PlayerRunnerStateSteal, "Vesk.Mechanism.PlayerRunnerStateSteal", PlayerStateMachineBase) {}
VESK_TYPE(AnimatorRunner_EventAction, "Vesk.Mechanism.AnimatorRunner_EventAction", PlayerStateMachineBase) {}
VESK_TYPE(AnimatorRunner_RunEnd, "Vesk.Mechanism.AnimatorRunner_RunEnd", PlayerStateMachineBase) {}
VESK_TYPE(RunnerHalfWaySetLook, "Vesk.Mechanism.RunnerHalfWaySetLook", PlayerStateMachineBase) {}

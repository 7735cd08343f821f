/*
 * Carries out animator state callbacks on a fielder: root motion, turns at a state's entry or
 * exit, body twist and height in the IK pass, and values handed to his component. Several states
 * sample a start value on entry that their move or IK callback then uses, so entry has to come
 * first. Positions and rotations go to the actor's model; some helpers fall back on the animator's
 * own transform when there is no usable model. The two calibration behaviours share the actor's
 * IKStateMachineHash, through which a newly entered state stops another state's twist. The
 * registrations at the end bind field names to members.
 */
#include "mechanism/defense/PlayerDefenderStates.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/PlayerPitcherCatcherStates.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/GameObjectLayer.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Mechanism {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Null for an absent actor, an absent model or one that is no longer valid, so callers need just
// one test before using the model.
ActorObject* ModelOf(const Actor* actor) {
    return actor && actor->model && actor->model->isValid() ? actor->model.get() : nullptr;
}

// The model's position operation (height clamp, finite check); the animator's object without one.
void Place(const Actor* actor, Engine::Animator& animator, Vector3 p) {
    if (ActorObject* m = ModelOf(actor)) {
        m->SetPosition(p);
    } else {
        animator.transform()->SetPosition(p);
    }
}

// Uses the same fallback as Place, so position and rotation always land on the same target.
void TakeRotation(const Actor* actor, Engine::Animator& animator) {
    if (ActorObject* m = ModelOf(actor)) {
        m->SetRotation(animator.rootRotation());
    } else {
        animator.transform()->SetRotation(animator.rootRotation());
    }
}

// Turns the animator's object by the angle (mirrored for a left-hander) and returns the root's
// offset from the object at that moment.
Vector3 TurnAndCapture(const Actor* actor, Engine::Animator& animator, float angle) {
    Engine::Transform* own = animator.transform();
    const float a = actor && actor->isLeftHand ? -angle : angle;
    const Vector3 dir = CalculateUtility::RotateVectorToAngle(own->forward(), a);
    // A zero direction has no facing to look along, so the object then keeps its rotation. The
    // offset below is read after the turn, because the turn may move the root relative to the
    // object.
    if (dir.sqrMagnitude() > 0.0f) own->SetRotation(Quaternion::LookRotation(dir));
    return animator.rootPosition() - own->position();
}

// The sum reduces to root minus `before`, and `before` is then zeroed, so the entry offset is
// taken off just once. With the object at x = 10, the root at 10.5 and an offset of 0.5, the first
// move stays at 10; the next goes to wherever the root is. A locked move returns early and keeps
// the offset; the lock counts only when there is a model.
void MoveDiscountingEntry(const Actor* actor, Engine::Animator& animator, bool lockMove, Vector3& before) {
    if (ModelOf(actor) && lockMove) return;
    const Vector3 here = animator.transform()->position();
    Place(actor, animator, here + (animator.rootPosition() - here - before));
    before = Vector3::zero;
}

// Adds only the horizontal part of the root's step to the model's ground position, so vertical
// root motion is dropped. Without a model nothing moves, unlike Place.
void StepByDelta(const Actor* actor, Engine::Animator& animator) {
    if (ActorObject* m = ModelOf(actor)) {
        const Vector3 d = animator.deltaPosition();
        m->SetPosition(m->GetPlayerPos_YZero() + Vector3{d.x, 0.0f, d.z});
    }
}

// Compares full path hashes, so states that share a short name under different paths are told
// apart.
bool IsCurrent(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) {
    return animator.GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash;
}

}  // namespace

void PlayerDefenderRootMotion::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (position_) Place(_actor, animator, animator.rootPosition());
    if (rotation_) TakeRotation(_actor, animator);
}

void PlayerDefenderStateRunWatchBack::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Each entry starts with the flag down; OnStateUpdate only ever raises it, so without this a
    // second run would begin already switched.
    if (FielderOf(_actor)) animator.SetBool("RunWatchFront", false);
}

void PlayerDefenderStateRunWatchBack::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    DPlayer* p = FielderOf(_actor);
    if (!p || !p->ballOrCatcherPos) return;
    Vector3 ball = p->ballOrCatcherPos();
    ball.y = 0.0f;
    // Depth is the distance from the world origin. A ball at (30, 12, 40) is flattened to 50 m, so
    // a fielder standing at 45 m gets the flag.
    if (ball.magnitude() > p->GetFootStepPos().magnitude()) animator.SetBool("RunWatchFront", true);
}

void PlayerDefenderStateMoveZ::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    ActorObject* m = ModelOf(_actor);
    if (!m) return;
    // A model without its foot-step bone stands where its object is.
    startPos = m->footStep_byPelvis() ? m->GetFootStepPos_YZero() : m->GetPlayerPos_YZero();
    // The facing is sampled once here, so the rotation taken during the moves cannot bend the
    // path. A negative `vectorZ` steps backwards.
    targetPos = startPos + m->gameObject()->transform()->forward() * vectorZ;
}

void PlayerDefenderStateMoveZ::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) {
    ActorObject* m = ModelOf(_actor);
    if (!m) return;
    m->SetRotation(animator.rootRotation());
    // Interpolating between two fixed points keeps the step independent of frame rate. With
    // `vectorZ` 2, time 0.25 gives 0.5 m; the clamp holds the end point once the time passes 1.
    m->SetPosition(Vector3::Lerp(startPos, targetPos, Engine::Mathf::Clamp01(info.normalizedTime)));
}

void PlayerDefenderStateRotate::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // With `checkShouldRotate` set, the turn happens only if the flag was raised beforehand;
    // otherwise the facing and the stored offset stay untouched.
    if (checkShouldRotate && !animator.GetBool("ShouldRotate_OnExit")) return;
    DPlayer* p = FielderOf(_actor);
    if (ClearRotate && p) p->ClearRotation(true);
    RootPosition_before = TurnAndCapture(_actor, animator, Angle);
    // Runs after the turn so that the fielder recalculates from the new facing, whereas
    // ClearRotation has to come before it.
    if (!DontRecalcRotate && p) p->ReCalculateRotate();
}

void PlayerDefenderStateRotate::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    MoveDiscountingEntry(_actor, animator, ifLockMove, RootPosition_before);
}

void PlayerDefenderStateRotateOnExit::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Drops a flag left over from an earlier state, so that only one raised during this state
    // causes the turn in OnStateExit.
    animator.SetBool("ShouldRotate_OnExit", false);
}

void PlayerDefenderStateRotateOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!forceTurn && !animator.GetBool("ShouldRotate_OnExit")) return;
    if (DPlayer* p = FielderOf(_actor)) p->ClearRotation(true);
    RootPosition_before = TurnAndCapture(_actor, animator, Angle);
}

void PlayerDefenderStateRotateOnExit::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    MoveDiscountingEntry(_actor, animator, ifLockMove, RootPosition_before);
}

void PlayerDefenderBodyCalibrate::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    // Claims the IK pass for this state. Entering a state whose hash is already recorded changes
    // nothing.
    if (!_actor || _actor->IKStateMachineHash == info.shortNameHash) return;
    _actor->IKStateMachineHash = info.shortNameHash;
    // The inverse of the twist window, in normalized time: a window from 0.2 to 0.7 gives a rate
    // of 2.
    reductionRate = 1.0f / (EndTime - StartTime);
}

void PlayerDefenderBodyCalibrate::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                              int layer) {
    if (PosChange) StepByDelta(_actor, animator);
    if (setIdle && IsCurrent(animator, info, layer) && info.normalizedTime >= 1.0f) {
        // Idle is queued as an act at the fielder's own clock time, not triggered on the animator
        // as PlayerDefenderSetIdle does.
        if (DPlayer* p = FielderOf(_actor)) p->AddActAnimation(p->CurTime(), "Idle");
    }
}

float PlayerDefenderBodyCalibrate::TwistAt(float t) const {
    const float a = _actor && _actor->isLeftHand ? -CalibrationAngle : CalibrationAngle;
    // With an angle of 30, a window from 0.2 to 0.7 and t = 0.45, the factor is 0.25 * 2 = 0.5, so
    // the twist is 15 degrees, or -15 for a left-hander.
    return Engine::Mathf::Lerp(0.0f, a, (t - StartTime) * reductionRate);
}

void PlayerDefenderBodyCalibrate::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                            int layer) {
    // No twist during a transition, nor after another calibration state has recorded its own hash.
    if (!_actor || animator.IsInTransition(layer) || _actor->IKStateMachineHash != info.shortNameHash) return;
    // The twist multiplies from the left, so it turns about the world's up axis whatever the
    // body's lean.
    animator.SetBodyRotation(Quaternion::AngleAxis(TwistAt(info.normalizedTime), Vector3::up) *
                             animator.bodyRotation());
}

void PlayerDefenderFeetCalibrate::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                               int) {
    DPlayer* p = FielderOf(_actor);
    if (!p) return;
    // Taking over the hash stops a twist that belongs to a state with a different hash.
    if (_actor->IKStateMachineHash != info.shortNameHash) _actor->IKStateMachineHash = info.shortNameHash;
    if (!newSetup || animator.GetBool("PRewind")) {
        // A rewind keeps the height it already carries: no new ground sample.
        yDiff = p->MoundCheckYModify();
        return;
    }
    // A fielder who carries no mound height needs no offset, so the ground is not sampled.
    if (p->MoundCheckYModify() == 0.0f) {
        yDiff = 0.0f;
        return;
    }
    const Vector3 at = animator.transform()->position();
    const int mask = CalculateUtility::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::Floor_Mound);
    Engine::RaycastHit hit;
    float ground = 0.0f;
    // Casts down from height 20 onto the floor and mound layers only, so players and other objects
    // are ignored. A hit counts as at least 0.0001; a miss leaves the ground at 0.
    if (Engine::Physics::Raycast({at.x, 20.0f, at.z}, Vector3::down, hit, 200.0f, mask)) {
        ground = std::max(0.0001f, hit.point.y);
    }
    // A carried height of 0.25 over ground at 0.1 leaves 0.15 to lower. The carried height is read
    // before the setter below passes the difference to the fielder.
    yDiff = p->MoundCheckYModify() - ground;
    fTime = 0.0f;
    p->SetMoundCheckException(false);
    p->SetMoundCheckHeightModify(yDiff);
}

float PlayerDefenderFeetCalibrate::Offset() {
    float f = yDiff;
    if (newSetup && DurationTime > 0.0f && fTime <= DurationTime) {
        // Eases in slowly and then faster: halfway through the duration the factor is 1 -
        // cos(45°), about 0.29. Past the duration the full `yDiff` applies, and a zero duration
        // skips the division.
        f = Engine::Mathf::Lerp(0.0f, yDiff, 1.0f - std::cos(Engine::Mathf::Deg2Rad * 90.0f * fTime / DurationTime));
    }
    if (bounceBackOption) {
        DPlayer* p = FielderOf(_actor);
        // The bounce-back overrides the ease-in. Starting at 0.5 s and lasting 0.4 s, it leaves
        // three quarters of `yDiff` at 0.6 s. With a zero `bounceBackTime` this range is empty, so
        // the offset drops straight to 0 without a division.
        if (fTime > bounceBackStartTime && fTime <= bounceBackStartTime + bounceBackTime) {
            f = Engine::Mathf::Lerp(yDiff, 0.0f, (fTime - bounceBackStartTime) / bounceBackTime);
            if (p) p->SetMoundCheckHeightModify(f);
        } else if (fTime > bounceBackStartTime + bounceBackTime) {
            f = 0.0f;
            if (p) p->SetMoundCheckHeightModify(0.0f);
        }
    }
    return f;
}

void PlayerDefenderFeetCalibrate::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!FielderOf(_actor)) return;
    // Counts seconds, not normalized time, so the ease and bounce durations do not stretch with
    // the clip's length.
    fTime += Engine::Time::deltaTime();
    const float f = Offset();
    animator.SetBodyPosition(animator.bodyPosition() - Vector3{0.0f, f, 0.0f});
}

void PlayerDefenderSetIdle::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) {
    // Here both the step and the trigger require the state to be current;
    // PlayerDefenderBodyCalibrate steps without that check.
    if (!IsCurrent(animator, info, layer)) return;
    if (PosChange) StepByDelta(_actor, animator);
    if (info.normalizedTime >= TargetRate) animator.SetTrigger("Idle");
}

void PlayerDefenderRoundingStartTime::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    DPlayer* p = FielderOf(_actor);
    if (!p) return;
    // Each filter rejects the opposite group, so a player who counts as neither passes both, and
    // setting both flags shuts out infielders and outfielders alike.
    if (isOnlyOutfielder && p->isInfielder()) return;
    if (isOnlyInfielder && _actor->isOutfielder()) return;
    // Only a positive `hitCatchParam` filters; the default -1 and 0 accept every catch type.
    if (hitCatchParam > 0 && animator.GetInteger("HitCatchType") != hitCatchParam) return;
    p->SetupRoundingStartTime(Time, static_cast<ROUNDING_TYPE>(ForceRoundingType));
}

void PlayerDefenderSetGoDugOutType::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (DPlayer* p = FielderOf(_actor)) p->SetupGoDugoutType(Type, Time);
}

// The four root-motion variants register no fields because their constructors fix what they take.
VESK_TYPE(PlayerDefenderStateRotationAndMove, "Vesk.Mechanism.PlayerDefenderStateRotationAndMove",
          PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateLockRotation_Move, "Vesk.Mechanism.PlayerDefenderStateLockRotation_Move",
          PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateLockMove_Rotation, "Vesk.Mechanism.PlayerDefenderStateLockMove_Rotation",
          PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateLockRotation, "Vesk.Mechanism.PlayerDefenderStateLockRotation", PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateRunWatchBack, "Vesk.Mechanism.PlayerDefenderStateRunWatchBack", PlayerStateMachineBase) {}
// The start and target points are left out, since each entry works them out afresh.
VESK_TYPE(PlayerDefenderStateMoveZ, "Vesk.Mechanism.PlayerDefenderStateMoveZ", PlayerStateMachineBase) {
    f.Field("vectorZ", &PlayerDefenderStateMoveZ::vectorZ);
}
VESK_TYPE(PlayerDefenderStateRotate, "Vesk.Mechanism.PlayerDefenderStateRotate", PlayerStateMachineBase) {
    f.Field("Angle", &PlayerDefenderStateRotate::Angle);
    f.Field("ifLockMove", &PlayerDefenderStateRotate::ifLockMove);
    f.Field("checkShouldRotate", &PlayerDefenderStateRotate::checkShouldRotate);
    f.Field("ClearRotate", &PlayerDefenderStateRotate::ClearRotate);
    f.Field("DontRecalcRotate", &PlayerDefenderStateRotate::DontRecalcRotate);
}
VESK_TYPE(PlayerDefenderStateRotateOnExit, "Vesk.Mechanism.PlayerDefenderStateRotateOnExit", PlayerStateMachineBase) {
    f.Field("Angle", &PlayerDefenderStateRotateOnExit::Angle);
    f.Field("ifLockMove", &PlayerDefenderStateRotateOnExit::ifLockMove);
    f.Field("forceTurn", &PlayerDefenderStateRotateOnExit::forceTurn);
}
// `reductionRate` is not registered: it is derived from StartTime and EndTime on entry.
VESK_TYPE(PlayerDefenderBodyCalibrate, "Vesk.Mechanism.PlayerDefenderBodyCalibrate", PlayerStateMachineBase) {
    f.Field("CalibrationAngle", &PlayerDefenderBodyCalibrate::CalibrationAngle);
    f.Field("StartTime", &PlayerDefenderBodyCalibrate::StartTime);
    f.Field("EndTime", &PlayerDefenderBodyCalibrate::EndTime);
    f.Field("PosChange", &PlayerDefenderBodyCalibrate::PosChange);
    f.Field("setIdle", &PlayerDefenderBodyCalibrate::setIdle);
}
// `fTime` and `yDiff` are running values of the state, so they are not registered as settings.
VESK_TYPE(PlayerDefenderFeetCalibrate, "Vesk.Mechanism.PlayerDefenderFeetCalibrate", PlayerStateMachineBase) {
    f.Field("newSetup", &PlayerDefenderFeetCalibrate::newSetup);
    f.Field("DurationTime", &PlayerDefenderFeetCalibrate::DurationTime);
    f.Field("bounceBackOption", &PlayerDefenderFeetCalibrate::bounceBackOption);
    f.Field("bounceBackStartTime", &PlayerDefenderFeetCalibrate::bounceBackStartTime);
    f.Field("bounceBackTime", &PlayerDefenderFeetCalibrate::bounceBackTime);
}
VESK_TYPE(PlayerDefenderSetIdle, "Vesk.Mechanism.PlayerDefenderSetIdle", PlayerStateMachineBase) {
    f.Field("PosChange", &PlayerDefenderSetIdle::PosChange);
    f.Field("TargetRate", &PlayerDefenderSetIdle::TargetRate);
}
VESK_TYPE(PlayerDefenderRoundingStartTime, "Vesk.Mechanism.PlayerDefenderRoundingStartTime", PlayerStateMachineBase) {
    f.Field("Time", &PlayerDefenderRoundingStartTime::Time);
    f.Field("ForceRoundingType", &PlayerDefenderRoundingStartTime::ForceRoundingType);
    f.Field("hitCatchParam", &PlayerDefenderRoundingStartTime::hitCatchParam);
    f.Field("isOnlyOutfielder", &PlayerDefenderRoundingStartTime::isOnlyOutfielder);
    f.Field("isOnlyInfielder", &PlayerDefenderRoundingStartTime::isOnlyInfielder);
}
VESK_TYPE(PlayerDefenderSetGoDugOutType, "Vesk.Mechanism.PlayerDefenderSetGoDugOutType", PlayerStateMachineBase) {
    f.Field("Type", &PlayerDefenderSetGoDugOutType::Type);
    f.Field("Time", &PlayerDefenderSetGoDugOutType::Time);
}
VESK_TYPE(PlayerDefenderStateChangeInning, "Vesk.Mechanism.PlayerDefenderStateChangeInning", PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateCreate, "Vesk.Mechanism.PlayerDefenderStateCreate", PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateSituation, "Vesk.Mechanism.PlayerDefenderStateSituation", PlayerStateMachineBase) {}

}  // namespace Vesk::Mechanism

/*
 * Moves or turns a player's model, or the animator's own object, at fixed points of an animator
 * state: on entry, update, root motion or exit. The two behaviours that put the model over its
 * foot step share PlaceAndTurn and RunnerTurns; the others copy the animator's root or body pose.
 * Model and runner come from the base class accessors and may be null.
 */
#include "mechanism/actors/PlayerMoveBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

namespace {

// The board's hit result is not a home run and the runner is in that state.
bool RunnerTurns(const IRunnerAI* runner, RunnerState state) {
    const InfoContainer* board = Instance::INFO_CONTAINER();
    // A missing board counts as no home run, so the runner's state alone decides; a missing runner
    // means no turn.
    const bool homerun = board && board->hitResult == HitResult::Homerun;
    return !homerun && runner && runner->currState() == state;
}

void PlaceAndTurn(ActorObject& model, bool setBodyPosition, bool turn, float angle) {
    // The foot step is read before the turn, so turning cannot shift the point on which the model
    // is placed.
    if (setBodyPosition) model.SetPosition(model.GetFootStepPos_YZero());
    // The turn adds to the present facing: an upright model at yaw 30 with an angle of 90 ends at
    // 120.
    if (turn && model.gameObject()) model.gameObject()->transform()->Rotate(Engine::Vector3{0.0f, angle, 0.0f});
}

}  // namespace

void MoveByAnimation::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::Transform* own = animator.transform();
    if (move) {
        if (ActorObject* m = model(); m && m->isValid()) {
            m->SetPosition(animator.rootPosition());
        } else {
            own->SetPosition(animator.rootPosition());
        }
    }
    // deltaRotation is only the latest change, so it is multiplied onto the present rotation. It
    // goes to the animator's own transform even when the position went to the model.
    if (rotate) own->SetLocalRotation(animator.deltaRotation() * own->localRotation());
}

void PlayerObjectSetBodyTransform::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    ActorObject* m = model();
    if (!m || !m->isValid()) return;
    // rotateYAngle is 0 by default, so a turn shows only once an angle is configured, even with
    // isForce.
    PlaceAndTurn(*m, setBodyPosition, isForce || RunnerTurns(aiRunner(), NextState), rotateYAngle);
}

void PlayerSetBodyPositionOnEnter::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    ActorObject* m = model();
    if (!m || !m->isValid()) return;
    PlaceAndTurn(*m, setBodyPosition, RunnerTurns(aiRunner(), NextState), rotateYAngle);
}

void RepositionFootStepStateMachine::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // The foot step is corrected before the root position is applied; without a graphic the root
    // is still followed.
    if (ActorGraphic* graphic = actorGraphic()) graphic->RepositionFootStep(false);
    animator.transform()->SetPosition(animator.rootPosition());
}

void SetRootRotation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Only the yaw is kept: a body at pitch 20, yaw 90 and roll 5 gives (0, 90, 0), so the lean of
    // the pose does not tilt the object.
    const float yaw = animator.bodyRotation().eulerAngles().y;
    animator.transform()->SetRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

}  // namespace Vesk::Mechanism

using namespace Vesk::Mechanism;

VESK_TYPE(MoveByAnimation, "Vesk.Mechanism.MoveByAnimation", PlayerStateMachineBase) {
    // The controller's settings reach the members under these names, so keep the string when a
    // member is renamed.
    f.Field("move", &MoveByAnimation::move);
    f.Field("rotate", &MoveByAnimation::rotate);
}

VESK_TYPE(PlayerObjectSetBodyTransform, "Vesk.Mechanism.PlayerObjectSetBodyTransform", PlayerStateMachineBase) {
    f.Field("setBodyPosition", &PlayerObjectSetBodyTransform::setBodyPosition);
    f.Field("rotateYAngle", &PlayerObjectSetBodyTransform::rotateYAngle);
    f.Field("NextState", &PlayerObjectSetBodyTransform::NextState);
    f.Field("isForce", &PlayerObjectSetBodyTransform::isForce);
}

VESK_TYPE(PlayerSetBodyPositionOnEnter, "Vesk.Mechanism.PlayerSetBodyPositionOnEnter", PlayerStateMachineBase) {
    f.Field("setBodyPosition", &PlayerSetBodyPositionOnEnter::setBodyPosition);
    f.Field("rotateYAngle", &PlayerSetBodyPositionOnEnter::rotateYAngle);
    f.Field("NextState", &PlayerSetBodyPositionOnEnter::NextState);
}

VESK_TYPE(RepositionFootStepStateMachine, "Vesk.Mechanism.RepositionFootStepStateMachine", PlayerStateMachineBase) {}
VESK_TYPE(SetRootRotation, "Vesk.Mechanism.SetRootRotation", PlayerStateMachineBase) {}

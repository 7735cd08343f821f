#pragma once

#include "mechanism/actors/PlayerStateMachineBase.h"
#include "mechanism/hub/RunnerState.h"

namespace Vesk::Mechanism {

// The generic movement behaviours of the players' controllers; their flags are configured on
// the controller asset, the defaults are the members' initial values.

// Carries the model with the animation on every state update.
class MoveByAnimation : public PlayerStateMachineBase {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool move = true;
    bool rotate = true;
};

// On leaving: the model back over its foot step, then a turn for a runner in NextState.
class PlayerObjectSetBodyTransform : public PlayerStateMachineBase {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool setBodyPosition = true;
    float rotateYAngle = 0.0f;
    RunnerState NextState = RunnerState::Reach;
    // Turns even on a home run or in another runner state.
    bool isForce = false;
};

// The same on entry, without the force flag.
class PlayerSetBodyPositionOnEnter : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool setBodyPosition = true;
    float rotateYAngle = 0.0f;
    RunnerState NextState = RunnerState::Reach;
};

// Takes over the root motion: re-centres the foot step, then follows the root.
class RepositionFootStepStateMachine : public PlayerStateMachineBase {
public:
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// On entry: the object faces the yaw of the body, upright.
class SetRootRotation : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Vesk::Mechanism

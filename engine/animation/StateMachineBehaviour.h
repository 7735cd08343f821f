#pragma once

#include "engine/animation/AnimatorTypes.h"
#include "engine/object/Object.h"

namespace Engine {

class Animator;

// Base of the behaviours that controllers attach to states and state machines. A behaviour
// on a state machine is called for every state inside it too. Each animator makes its own
// instance of every attached behaviour (and owns it), by the registered type name, with the
// field values of the controller document; register subclasses with
//   VESK_TYPE(PlayerDefenderSetIdle, "Vesk.Mechanism.PlayerDefenderSetIdle", Engine::StateMachineBehaviour) { ... }
// A behaviour that overrides OnStateMove takes over the root motion: while one of its states
// plays, the animator leaves the transform to it.
class StateMachineBehaviour : public Object {
public:
    StateMachineBehaviour() = default;
    ~StateMachineBehaviour() override = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash);
    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash);

private:
    friend class Animator;

    // Set by the base OnStateMove, so the animator can tell a behaviour that handles moves.
    bool baseMoveCalled_ = false;
};

}  // namespace Engine

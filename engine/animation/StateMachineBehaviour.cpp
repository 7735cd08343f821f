#include "engine/animation/StateMachineBehaviour.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

VESK_TYPE(StateMachineBehaviour, "Engine.StateMachineBehaviour", void) { f.Abstract(); }

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateMove(Animator&, const AnimatorStateInfo&, int) { baseMoveCalled_ = true; }
void StateMachineBehaviour::OnStateIK(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateMachineEnter(Animator&, int) {}
void StateMachineBehaviour::OnStateMachineExit(Animator&, int) {}

}  // namespace Engine

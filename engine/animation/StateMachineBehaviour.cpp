/*
 * Supplies the do-nothing hook defaults, so a subclass overrides just what it needs, and draws
 * instances from a block pool.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/object/BlockPool.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

VESK_TYPE(StateMachineBehaviour, "Engine.StateMachineBehaviour", void) { f.Abstract(); }

void* StateMachineBehaviour::operator new(std::size_t size) { return BlockPool::Allocate(size); }

// The virtual destructor makes size that of the actual subclass, matching what operator new asked
// for.
void StateMachineBehaviour::operator delete(void* block, std::size_t size) noexcept { BlockPool::Free(block, size); }

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
// An override that skips this base body leaves the flag untouched; this class never clears it.
void StateMachineBehaviour::OnStateMove(Animator&, const AnimatorStateInfo&, int) { baseMoveCalled_ = true; }
void StateMachineBehaviour::OnStateIK(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateMachineEnter(Animator&, int) {}
void StateMachineBehaviour::OnStateMachineExit(Animator&, int) {}

}  // namespace Engine

/*
 * Carries an umpire's figure along with his animation: the move pass is the one callback that does
 * work, and the enter, update, exit, IK and state machine callbacks are empty overrides.
 */
#include "mechanism/umpire/JudgeStateMachineBase.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

void JudgeStateMachineBase::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}

void JudgeStateMachineBase::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}

void JudgeStateMachineBase::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}

void JudgeStateMachineBase::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                        int layerIndex) {
    // The base call keeps the animator's own root motion (with its rotation) where it is on.
    Engine::StateMachineBehaviour::OnStateMove(animator, stateInfo, layerIndex);
    // Comes after the base call, so the animator's root position has the last word on where the
    // figure stands in this pass. An animator without a transform is skipped.
    if (Engine::Transform* t = animator.transform()) t->SetPosition(animator.rootPosition());
}

void JudgeStateMachineBase::OnStateIK(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
void JudgeStateMachineBase::OnStateMachineEnter(Engine::Animator&, int) {}
void JudgeStateMachineBase::OnStateMachineExit(Engine::Animator&, int) {}

// Joins the two parts with a dot: an m_szHashPath of "Base" and a szPath of "Turn" give
// "Base.Turn".
std::string JudgeStateMachineBase::GetHashPath(std::string_view szPath) const {
    return Text::Format("{0}.{1}", m_szHashPath, std::string(szPath));
}

VESK_TYPE(JudgeStateMachineBase, "JudgeStateMachineBase", Engine::StateMachineBehaviour) {}

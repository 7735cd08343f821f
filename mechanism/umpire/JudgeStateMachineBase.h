#pragma once

#include "base/timers/CustomTimer.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <string>
#include <string_view>

namespace Vesk::Mechanism {
class Judge;
}

// The behaviour on the states of the umpires' controllers: keeps the umpire's figure where the
// animation's root motion takes it. The animator owns the instances; the umpire object binds
// itself to them when it is set up.
//
// The figure follows the root in the move pass, from where it stands in this step: placing it
// in the update pass would use the previous step's root and pull back an umpire whom his acts
// moved in between.
class JudgeStateMachineBase : public Engine::StateMachineBehaviour {
public:
    JudgeStateMachineBase() = default;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // Places the figure at this step's root position; the rotation stays the animator's.
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;
    virtual void Initialize(Vesk::Mechanism::Judge* judge) { m_Judge = judge; }

    // "{path}.{szPath}"
    std::string GetHashPath(std::string_view szPath) const;

    Vesk::Mechanism::Judge* judge() const { return m_Judge; }

protected:
    const std::string& hashPath() const { return m_szHashPath; }
    int stateMachineHash() const { return m_nStateMachineHash; }

    Vesk::Mechanism::Judge* m_Judge = nullptr;
    CustomTimer m_Timer;
    std::string m_szHashPath;
    int m_nStateMachineHash = 0;
};

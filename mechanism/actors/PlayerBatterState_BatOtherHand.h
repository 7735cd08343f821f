#pragma once

#include "mechanism/actors/PlayerStateMachineBase.h"

namespace Vesk::Mechanism {

// The batter's clear-the-batter-box motions: the bat goes to the other hand on entry and back
// on exit, unless a clear-box motion of the other kind is still flagged.
class PlayerBatterState_BatOtherHand : public PlayerStateMachineBase {
public:
    static constexpr const char* SafeParameter = "ClearBatterBoxSafe";
    static constexpr const char* WaitParameter = "ClearBatterBoxWait";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool bSafeMotion = false;
    bool bWaitMotion = false;
};

}  // namespace Vesk::Mechanism

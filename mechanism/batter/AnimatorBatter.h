#pragma once

#include "mechanism/actors/PlayerStateMachineBase.h"

#include <string>
#include <vector>

namespace Vesk::Mechanism {

// The batter's swing, cancel, bunt, box-clearing and not-out states: while one of them plays,
// the model follows the animation's root.
class AnimatorBatter : public PlayerStateMachineBase {
public:
    AnimatorBatter();

    // The 92 state names under "ATTACKER.BATTER", in registration order.
    static std::vector<std::string> MoveStateNames();

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

    std::vector<int> ListMovePos;
    std::vector<int> shadowCheck;

private:
    // The same hashes in order, shared by every instance: the update asks at every step.
    const std::vector<int>* movePosSorted_ = nullptr;
};

}  // namespace Vesk::Mechanism

#pragma once

#include "mechanism/actors/PlayerStateMachineBase.h"

#include <array>

namespace Vesk::Mechanism {

class DPlayer;

// Behaviours of the pitcher's and catcher's state machines that raise the pitch's animation
// events, and the fielders' ball-to-hand state. The animator owns the instances.

// The delivery: ThrowStart on a delivery state, Throw and CatcherCatchReady on its end state
// (nothing on a rewound end), ThrowEnd when a delivery state is left; moves follow the root.
class PlayerPitcherStateThrow : public PlayerStateMachineBase {
public:
    PlayerPitcherStateThrow();
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::array<int, 4> m_nMotionThrow{};
    int m_nMotionThrowEnd = 0;
    int m_nMotionThrowEndHR = 0;
    int m_nMotionThrowEndHR_L = 0;
    float m_fReachTime = 0.0f;
    bool m_bAdjustPosition = false;

private:
    bool IsDelivery(int hash) const;
};

// The catcher after taking the pitch: ball to hand, then the return throw, once per entry.
class PlayerCatcherStateBlocking : public PlayerStateMachineBase {
public:
    PlayerCatcherStateBlocking() : PlayerStateMachineBase("DEFENDER.CATCHER.C_CATCH") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float AttachTime = 0.0f;
    float ReturnThrowTime = 0.0f;
    int CurrentPlayID = -1;
    bool bAttach = false;
    bool bThrow = false;
    bool bStop = false;
};

// The catcher's throws back to the pitcher and around the bases after a strike-out.
class PlayerCatcherStateReturn : public PlayerStateMachineBase {
public:
    PlayerCatcherStateReturn();
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::array<int, 7> m_nMotionThrow{};
    std::array<int, 4> m_nMotionThrow_Return{};
    std::array<int, 3> m_nSO_ac{};
    std::array<int, 3> m_nSO_end{};
};

// Resets the catcher when his waiting state machine begins.
class PlayerCatcherStateWait : public PlayerStateMachineBase {
public:
    PlayerCatcherStateWait() : PlayerStateMachineBase("DEFENDER.CATCHER.C_WAIT") {}
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
};

// Moves the ball from glove to throwing hand once per entry, unless the game runs too fast or
// a new play began meanwhile.
class PlayerDefenderStateAttachBall2Hand : public PlayerStateMachineBase {
public:
    PlayerDefenderStateAttachBall2Hand() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float AttachTime = 0.0f;
    int CurrentPlayID = -1;
};

// The pitcher's pick-off: the model takes the root position.
class PlayerPitcherStateHold : public PlayerStateMachineBase {
public:
    PlayerPitcherStateHold();
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::array<int, 3> m_nMotionHold{};
    std::array<int, 3> m_nMotionHold_L{};
};

// The pitcher's walk back: the model's object takes the root position and rotation.
class PlayerPitcherStateReturn : public PlayerStateMachineBase {
public:
    PlayerPitcherStateReturn() : PlayerStateMachineBase("DEFENDER.PITCHER.P_RETURN") {}
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// State machines named for their paths; the catch and wait ones build tables nothing consults.
class PlayerCatcherDefense : public PlayerStateMachineBase {
public:
    PlayerCatcherDefense() : PlayerStateMachineBase("DEFENDER.CATCHER.C_DEFENCE") {}
};
class PlayerCatcherSituationSO : public PlayerStateMachineBase {
public:
    PlayerCatcherSituationSO() : PlayerStateMachineBase("DEFENDER.CATCHER.C_SITUATION.C_SO") {}
};
class PlayerCatcherStateCatch : public PlayerStateMachineBase {
public:
    PlayerCatcherStateCatch();
    std::array<int, 17> m_nMotionCatch_DE{};
};
class PlayerPitcherStateDefense : public PlayerStateMachineBase {
public:
    PlayerPitcherStateDefense() : PlayerStateMachineBase("DEFENDER.PITCHER.P_DEFENCE") {}
};
class PlayerPitcherStateSituation : public PlayerStateMachineBase {
public:
    PlayerPitcherStateSituation() : PlayerStateMachineBase("DEFENDER.PITCHER.P_SITUATION") {}
};
class PlayerPitcherStateWait : public PlayerStateMachineBase {
public:
    PlayerPitcherStateWait();
    std::array<int, 2> m_nMotionWait{};
};

// The fielder of a behaviour's actor, when it is the fielding component.
DPlayer* FielderOf(const Actor* actor);

}  // namespace Vesk::Mechanism

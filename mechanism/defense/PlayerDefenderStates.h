#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/actors/PlayerStateMachineBase.h"

namespace Vesk::Mechanism {

// Behaviours of the general fielder states: how a state's root motion reaches the fielder, turns
// at a state's start or end, the upper-body twist, the end into idle and the values a motion sets
// on its fielder. The animator owns the instances; controller fields are read, never changed.

// Root motion: which of the root position and rotation the model takes at every move.
class PlayerDefenderRootMotion : public PlayerStateMachineBase {
public:
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

protected:
    PlayerDefenderRootMotion(bool position, bool rotation)
        : PlayerStateMachineBase("DEFENDER.DEFENSE"), position_(position), rotation_(rotation) {}

private:
    bool position_;
    bool rotation_;
};

class PlayerDefenderStateRotationAndMove : public PlayerDefenderRootMotion {
public:
    PlayerDefenderStateRotationAndMove() : PlayerDefenderRootMotion(true, true) {}
};
class PlayerDefenderStateLockRotation_Move : public PlayerDefenderRootMotion {
public:
    PlayerDefenderStateLockRotation_Move() : PlayerDefenderRootMotion(true, false) {}
};
class PlayerDefenderStateLockMove_Rotation : public PlayerDefenderRootMotion {
public:
    PlayerDefenderStateLockMove_Rotation() : PlayerDefenderRootMotion(false, true) {}
};
// Takes neither: the fielder stays where he stands, so the animator takes the move uncalled.
class PlayerDefenderStateLockRotation : public PlayerDefenderRootMotion {
public:
    static constexpr bool HoldsRootStill = true;
    PlayerDefenderStateLockRotation() : PlayerDefenderRootMotion(false, false) {}
};

// Running back with the eyes on the ball: "RunWatchFront" once the ball is deeper than the fielder.
class PlayerDefenderStateRunWatchBack : public PlayerDefenderRootMotion {
public:
    PlayerDefenderStateRunWatchBack() : PlayerDefenderRootMotion(false, false) {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// A straight step of `vectorZ` metres along the facing over the state's normalized time.
class PlayerDefenderStateMoveZ : public PlayerStateMachineBase {
public:
    PlayerDefenderStateMoveZ() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float vectorZ = 0.0f;
    Engine::Vector3 startPos;
    Engine::Vector3 targetPos;
};

// A turn by `Angle` at the state's start; later moves follow the root without the entry offset.
class PlayerDefenderStateRotate : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRotate() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Angle = 0.0f;
    Engine::Vector3 RootPosition_before;
    bool ifLockMove = false;
    bool checkShouldRotate = false;
    bool ClearRotate = false;
    bool DontRecalcRotate = false;
};

// A turn by `Angle` when the state is left, only when flagged during the state or forced.
class PlayerDefenderStateRotateOnExit : public PlayerStateMachineBase {
public:
    PlayerDefenderStateRotateOnExit() : PlayerStateMachineBase("DEFENDER.DEFENSE") {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Angle = 0.0f;
    Engine::Vector3 RootPosition_before;
    bool ifLockMove = false;
    bool forceTurn = false;
};

// The upper body twisted by `CalibrationAngle` between two normalized times.
class PlayerDefenderBodyCalibrate : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // Degrees of twist at normalized time t.
    float TwistAt(float t) const;

    float CalibrationAngle = 0.0f;
    float StartTime = 0.0f;
    float EndTime = 1.0f;
    bool PosChange = false;
    bool setIdle = true;
    float reductionRate = 1.0f;
};

// Keeps the feet on the mound surface: lowers the body by the mound height the fielder carries,
// eased in over `DurationTime`, optionally bouncing back to the ground.
class PlayerDefenderFeetCalibrate : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // The body offset for the current `fTime`; updates the fielder's modifier in a bounce-back.
    float Offset();

    bool newSetup = true;
    float DurationTime = 0.2f;
    bool bounceBackOption = false;
    float bounceBackStartTime = 0.0f;
    float bounceBackTime = 0.0f;
    float fTime = 0.0f;
    float yDiff = 0.0f;
};

// Ends a motion into idle once its normalized time reaches `TargetRate`.
class PlayerDefenderSetIdle : public PlayerStateMachineBase {
public:
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool PosChange = false;
    float TargetRate = 1.0f;
};

class PlayerDefenderRoundingStartTime : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float Time = 0.0f;
    int ForceRoundingType = 0;
    int hitCatchParam = -1;
    bool isOnlyOutfielder = false;
    bool isOnlyInfielder = false;
};

class PlayerDefenderSetGoDugOutType : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int Type = 0;
    float Time = 0.0f;
};

// State machines named for their paths only.
class PlayerDefenderStateChangeInning : public PlayerStateMachineBase {};
class PlayerDefenderStateCreate : public PlayerStateMachineBase {
public:
    PlayerDefenderStateCreate() : PlayerStateMachineBase("DEFENDER.CREATE") {}
};
class PlayerDefenderStateSituation : public PlayerStateMachineBase {
public:
    PlayerDefenderStateSituation() : PlayerStateMachineBase("DEFENDER.SITUATION") {}
};

}  // namespace Vesk::Mechanism

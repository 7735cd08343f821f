#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"
#include "mechanism/actors/PlayerStateMachineBase.h"

#include <vector>

namespace Vesk::Mechanism {

class RunnerAI;

VESK_ENUM(RunCastType, int, (none, 0), (Lead, 1), (HalfWay, 2), (HeadFirst, 3), (LegFirst, 4), (total, 5))

// The behaviours of the runner's animator controller. Their fields are set on the controller
// asset; the defaults are the members' initial values.

// Picks the cast clip of a start or slide through "nCastType".
class PlayerRunnerCastSetup : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    RunCastType runCastType = RunCastType::none;
    float castChangeTime = -1.0f;
    bool needMove = false;
    bool setChanged = true;
    float changeNorTime = -1.0f;
};

// Carries the runner through the end of a run; with calibrate the clip's travel is scaled so
// that it ends on the base. Sends an out or scored runner to the dugout on leaving.
class PlayerRunnerRunEnd : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float translateTime = 0.0f;
    Engine::Vector3 motionDelta;
    Engine::Vector3 calibrationRate{1.0f, 1.0f, 1.0f};
    bool calibrate = false;
    bool isOutState = false;
    float _transTime = 0.0f;
};

// Home-run ceremonies play on home plate, facing the field.
class PlayerRunnerStateHR : public PlayerStateMachineBase {
public:
    PlayerRunnerStateHR();
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::vector<int> runnerHome;
};

// Moves the runner along his lead line during a lead step.
class PlayerRunnerStateLeadMove : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool isSecond = false;
    float motionDist = 0.95f;
    float moveTime = 1.0f;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
};

// Blends the runner back to his base inside a window of the return clip.
class PlayerRunnerStateLeadReturn : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float moveTime = -1.0f;
    float moveEndTime = -1.0f;
    float distAdjust = 0.0f;
    float moveEndTime_MinimumDist = -1.0f;
    Engine::Vector3 startPos;
    Engine::Vector3 targetPos;
    float targetNormalizedTime = 0.0f;
    float endNormalizedTime = 1.0f;
    bool isSetup = false;
};

// After three seconds of waiting at his lead the runner fidgets ("AnimatorEvent").
class PlayerRunnerStateLeadWait : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Places a runner who stole his base and picks one of three ceremonies.
class PlayerRunnerStateSteal : public PlayerStateMachineBase {
public:
    PlayerRunnerStateSteal();
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

    std::vector<int> stealCeremony;
};

// Turns, tag-ups and the ball-dead stop follow the animator's root.
class AnimatorRunner_EventAction : public PlayerStateMachineBase {
public:
    AnimatorRunner_EventAction();
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::vector<int> turn;
    std::vector<int> tagup;
    int balldead = 0;
};

// The end states of a run follow the root; leaving one sends the runner off when his run is over.
class AnimatorRunner_RunEnd : public PlayerStateMachineBase {
public:
    AnimatorRunner_RunEnd();
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Safe ends at bases 1 to 3, then the out and home ends, then the slides.
    std::vector<int> safeEnds;
    std::vector<int> offEnds;
    std::vector<int> slides;
};

// A runner standing half-way looks toward where the ball will be caught.
class RunnerHalfWaySetLook : public PlayerStateMachineBase {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Vesk::Mechanism

#pragma once

#include "base/play/MBaseType.h"
#include "mechanism/actors/PlayerStateMachineBase.h"
#include "mechanism/hub/CallBackManager.h"

#include <array>
#include <initializer_list>
#include <string>

namespace Vesk::Mechanism {

// The batter's event sub-state machines: admission, walk, hit by pitch, strike-out and the
// home-run trot. Each knows its path and registers its state names' hashes.

class PlayerBatterStateAdmission : public PlayerStateMachineBase {
public:
    PlayerBatterStateAdmission();

    // "RIGHT.STRETCH_1".."_15" and "LEFT.STRETCH_1".."_15".
    std::array<int, 15> stretch_right{};
    std::array<int, 15> stretch_left{};
};

// The walk: "right" and "left" carry the model with the root motion.
class PlayerBatterStateBB : public PlayerStateMachineBase {
public:
    PlayerBatterStateBB();
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    int bb_right = 0;
    int bb_left = 0;

private:
    bool IsWalk(const Engine::AnimatorStateInfo& stateInfo) const;
};

class PlayerBatterStateHBP : public PlayerStateMachineBase {
public:
    PlayerBatterStateHBP();
};

class PlayerBatterStateSO : public PlayerStateMachineBase {
public:
    PlayerBatterStateSO();
};

// The home-run trot; each base's sub-machine places the batter on its base and cuts to its camera.
class PlayerBatterStateHR : public PlayerStateMachineBase {
public:
    PlayerBatterStateHR();
    // Facing +z, on that base.
    void SetPosition(MBaseType nBase);

protected:
    PlayerBatterStateHR(std::string path, MBaseType base, MCameraType camera, std::initializer_list<const char*> states);

    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

private:
    MBaseType base_ = MBaseType::None;
    MCameraType camera_ = MCameraType::HomeRun_Base1;
    bool placesOnEnter_ = false;
};

class PlayerBatterStateHR1B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR1B();
};

class PlayerBatterStateHR2B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR2B();
};

class PlayerBatterStateHR3B : public PlayerBatterStateHR {
public:
    PlayerBatterStateHR3B();
};

class PlayerBatterStateHRHB : public PlayerBatterStateHR {
public:
    PlayerBatterStateHRHB();
};

}  // namespace Vesk::Mechanism

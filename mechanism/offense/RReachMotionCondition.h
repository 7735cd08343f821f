#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/hub/RunnerState.h"

namespace Vesk::Mechanism {

// What a runner's reach motion is chosen from at the moment he enters a state.
struct RReachMotionCondition {
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    MBaseType currentBase = MBaseType::None;
    MBaseType targetBase = MBaseType::None;
    RunnerState state = RunnerState::none;
    float runnerSpeed = 0.0f;  // m/s
    bool steal = false;
    bool advance = false;
    bool curve = false;
    float defTime = 0.0f;  // the defence's expected time to the target base
    float runTime = 0.0f;  // the runner's expected time to it
    float LRValue = 0.0f;
    int forceMotion = 0;  // the state parameter
};

}  // namespace Vesk::Mechanism

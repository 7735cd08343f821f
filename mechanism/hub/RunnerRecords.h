#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/hub/MBaseType.h"

#include <cstdint>

namespace Vesk::Mechanism {

// The runners' records handed to the network sender, as values.

struct OChangeToBaseInfo {
    E_PLAYER_POSITION runnerRole = E_PLAYER_POSITION::ePP_NONE;
    Engine::Vector3 runnerPos;
    std::uint8_t runState = 0;  // a RunDirection or a record kind
    std::uint8_t targetBase = 0;
    std::uint8_t pathStartBase = 0;
    float eventTime = 0.0f;
    float endTime = 0.0f;
};

struct ORunnerStateInfo {
    E_PLAYER_POSITION runnerRole = E_PLAYER_POSITION::ePP_NONE;
    std::uint8_t runnerState = 0;  // a RunnerState
    std::uint8_t runDirection = 0; // a RunDirection
    float enterTime = 0.0f;
    float exitTime = 0.0f;
};

struct ORunnerMoveInfo {
    E_PLAYER_POSITION runnerRole = E_PLAYER_POSITION::ePP_NONE;
    std::uint8_t moveType = 0;  // an RMoveType
    MBaseType targetBase = MBaseType::None;
    float startTime = 0.0f;
    float endTime = 0.0f;
    Engine::Vector3 endPos;
    bool isLookAt = false;
};

struct ORunnerMotionInfo {
    E_PLAYER_POSITION runnerRole = E_PLAYER_POSITION::ePP_NONE;
    std::uint8_t motionType = 0;  // an RMotionType
    float playTime = 0.0f;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

}  // namespace Vesk::Mechanism

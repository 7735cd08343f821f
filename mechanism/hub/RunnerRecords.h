#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Vesk::Mechanism {

// The kind of a runner timeline entry.
VESK_ENUM(RunnerInfoType, int, (None, 0), (State, 1), (Move, 50), (Motion, 75))

// Base of every entry of a runner's state, move and motion timelines. Entries are shared between
// a timeline and the runner's send list.
class InfoBase {
public:
    explicit InfoBase(RunnerInfoType type) : InfoType(type) {}
    virtual ~InfoBase() = default;
    virtual std::string ToString() const { return {}; }

    RunnerInfoType InfoType;
};

// The runner records received from the peer that controls the offence. Values are kept as
// received (a state or move type may be out of range) so the receiver can check them.
struct RunnerStateEvent {
    std::uint8_t attackerRole = 0;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int state = 0;  // a RunnerState, or 17 for a Hold while over-leading
    float enterTime = 0.0f;
    float exitTime = 0.0f;
};

struct RunnerMoveEvent {
    std::uint8_t attackerRole = 0;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int moveType = 0;  // an RMoveType
    MBaseType targetBase = MBaseType::None;
    float startTime = 0.0f;
    float endTime = 0.0f;  // absolute
    Engine::Vector3 endPos;
    bool isLookAt = false;
};

struct RunnerMotionEvent {
    std::uint8_t attackerRole = 0;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int motionType = 0;  // an RMotionType
    float playTime = 0.0f;
    int param = 0;
    int detail = 0;
};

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

#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/EventDefenderThrow.h"

namespace Vesk::Mechanism {

// The runs to a base and tags received from the other client, as value records (the received
// throw is EventDefenderThrow). Times are defence-clock seconds, positions metres.

// A fielder's run to a base with the ball.
struct EventDefenderRunToBase {
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType TargetBase = MBaseType::None;
    float fStartTime = 0.0f;
    float fEndTime = 0.0f;
    float fStartPosX = 0.0f;
    float fStartPosZ = 0.0f;
    float fEndPosX = 0.0f;
    float fEndPosZ = 0.0f;
    int MoveType = 0;
};

// One step of a tag (cast 1, action 2, cancel 3).
struct EventDefenderTag {
    E_PLAYER_POSITION tagPlayer = E_PLAYER_POSITION::ePP_NONE;
    MBaseType tagBase = MBaseType::None;
    int tagType = 0;
    E_PLAYER_POSITION tagTargetPlayer = E_PLAYER_POSITION::ePP_NONE;
    float startTime = 0.0f;
    float endTime = 0.0f;
    int motionParameter = 0;
};

// Plays a received throw: the throw module implements it. The defence replays a reserved throw
// through it once its thrower holds the ball.
class IDefenderThrowReceiver {
public:
    virtual ~IDefenderThrowReceiver() = default;
    virtual void OnDefenderThrow(const EventDefenderThrow& packet) = 0;
};

}  // namespace Vesk::Mechanism

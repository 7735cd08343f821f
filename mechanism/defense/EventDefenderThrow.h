#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

// A throw received from the controlling client, copied whole into a reservation when its thrower
// does not hold the ball yet. Times are defence-clock seconds; catchMotionParameter is the flag
// word of the throw and its reception.
struct EventDefenderThrow {
    E_PLAYER_POSITION throwPlayerRole = E_PLAYER_POSITION::ePP_NONE;
    E_PLAYER_POSITION throwTargetRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType targetBase = MBaseType::None;
    Engine::Vector3 targetPosition;
    float fThrowStartTime = 0.0f;
    float fBallStartTime = 0.0f;
    float fBallReachTime = 0.0f;
    float WaitTime = 0.0f;
    float fThrowAngle = 0.0f;
    float fThrowSpeed = 0.0f;
    bool bThrowWide = false;
    bool bThrowBound = false;
    bool bOnBaseCatch = false;
    bool bTargetRunCatch = false;
    int motionParameter = 0;
    int catchMotionParameter = 0;
    bool isRounding = false;
};

}  // namespace Vesk::Mechanism

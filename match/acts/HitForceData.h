#pragma once

#include "engine/math/Vector3.h"

namespace Match {

// A scripted batted ball: contact point, launch angles and force, or a forced miss.
struct HitForceData {
    void Reset() { *this = HitForceData{}; }

    Engine::Vector3 hitPosition;
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    bool isForceHit = false;
    bool isHitMiss = false;
};

}  // namespace Match

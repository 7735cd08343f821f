#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Match {

// How the ball leaves the bat: contact point, angles, raw force and slice.
struct HitInfo {
    void Reset() { *this = HitInfo{}; }
    std::string ToString() const;

    bool active = false;
    bool hitSlice = false;
    Engine::Vector3 hitPos;
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    float sliceAngle = 0.0f;
    // Fraction of the flight after which the slice bends the ball.
    float slicePoint = 0.0f;
    float hitTiming = 0.0f;
};

}  // namespace Match

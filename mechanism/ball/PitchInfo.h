#pragma once

#include "base/play/CarelessPitchType.h"
#include "base/play/PitchRelease.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Match {

// What is pitched and where; the match state keeps one and resets it between pitches.
struct PitchInfo {
    // The target and indicator at the strike zone's centre; the indicator's start stays at zero.
    void Reset();
    std::string ToString() const;

    int pitchTID = 0;
    // x and height in the strike-zone plane.
    Engine::Vector2 pitchPos;
    Engine::Vector2 indicatorPos;
    Engine::Vector2 indicatorStartPos;
    PitchRelease pitchRelease = PitchRelease::Max;
    CarelessPitchType carelessPitch = CarelessPitchType::Max;
    float ballSpeedRatio = 0.0f;
    float ballReachTime = 0.0f;
    float ballMovement = 0.0f;
};

}  // namespace Match

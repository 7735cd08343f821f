#pragma once

#include "base/play/PitchRelease.h"
#include "engine/math/Vector3.h"
#include "tables/card/PlayerStat.h"

namespace Match {

// A scripted pitch: release, pitch slot and position, hit-by-pitch and ball four.
struct PitchForceData {
    void Reset() { *this = PitchForceData{}; }

    PitchRelease pitchRelease = PitchRelease::Bad;
    PitchType pitchType = PitchType::Pitch01;
    Engine::Vector3 pitchPosition;
    bool isForceRelease = false;
    bool isForcePitch = false;
    bool isHitByPitch = false;
    bool isBalls = false;
};

}  // namespace Match

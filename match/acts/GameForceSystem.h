#pragma once

#include "match/acts/HitForceData.h"
#include "match/acts/PitchForceData.h"
#include "match/acts/RunForceData.h"
#include "match/acts/StatForceData.h"

namespace Match {

// Scripted outcomes of the next plays: while active, the batting and pitching acts take these
// values instead of drawing their own. Owned by the match manager; nothing starts it in this
// build, so every consumer sees it inactive.
class GameForceSystem {
public:
    void Start() { isActive = true; }
    // After every foul ball and every change of play module.
    void End() { isActive = false; }
    // Inactive, and the hit, pitch, run and defence records reset; the statistics stay.
    void Reset();

    HitForceData hitForce;
    PitchForceData pitchForce;
    RunForceData runForce;
    DefenseForceData defenseForce;
    StatForceData statForce;
    bool isActive = false;
};

}  // namespace Match

#pragma once

#include "base/play/MatchTypes.h"
#include "base/play/PitchRelease.h"
#include "tables/GameGlobal.h"

#include <array>

namespace Match {

// The values of the live match the commentary conditions read, taken when a request is made.
// Filled by whoever links commentary to the running match; the conditions only read it.
struct CommentaryMatchView {
    int balls = 0;
    int strikes = 0;
    int outs = 0;
    int inning = 1;
    bool isTop = true;
    int homeRuns = 0;
    int awayRuns = 0;
    bool homeIsMyTeam = false;
    int inningScore = 0;  // runs of this half-inning by the batting side
    int stadiumTID = 0;   // of the match set-up
    std::array<bool, 3> runnerOn{};  // first, second, third

    bool hasBatter = false;
    int batterPlayerNO = 0;
    int batterAtBats = 0;  // in this match
    int batterHits = 0;

    HitResult hitResult = HitResult::None;
    bool swing = false;
    PitchRelease pitchRelease = PitchRelease::Normal;
    BaseType holdBase = BaseType::None;
    TurnResult turnResult = TurnResult::Max;

    float LRValue = 0.0f;  // horizontal launch angle, degrees, signed
    float LHValue = 0.0f;  // vertical launch angle, degrees
    float hitForce = 0.0f;
    float impactDistance = 0.0f;
    int ballType = 0;  // the ball manager's: 1 thrown, 2 batted
    bool firstBounceAtFence = false;

    int deadRunners = 0;    // runners out, the batter-runner included
    int normalRunners = 0;  // on base before the batter

    // Steals of second, third and home, and whether each stealing runner is out (or missing).
    std::array<bool, 3> steal{};
    std::array<bool, 3> stealRunnerOut{};

    float outFieldDistance = GameGlobal::outFieldDistance;
    float bigHitDistance = GameGlobal::bigHitDistance;
};

}  // namespace Match

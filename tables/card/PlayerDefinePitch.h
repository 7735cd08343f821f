#pragma once

#include "tables/card/BallKind.h"

#include <array>
#include <cstdint>
#include <string>

// The definition of one pitch, by the pitch id that card slots carry. The pitch-direction
// indicator of the match reads the turn, the stat thresholds and the distance offset.
struct PlayerDefinePitch {
    int tID = 0;
    BallKind ballKind = BallKind::None;
    int ballString = 0;    // string id of the pitch's name
    int commonString = 0;  // string id of its English name
    std::string animation;
    std::uint8_t pitchTurn = 0;
    std::array<std::uint8_t, 6> pitchStatSection{};  // ascending thresholds on a slot's average
    float pitchStartX100 = 0;
    float pitchStartX40 = 0;
    float pitchStartY100 = 0;
    float pitchStartY40 = 0;
    float pitchDistanceOffset = 0;
};

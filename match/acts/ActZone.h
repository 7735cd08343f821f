#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "match/hub/MatchUtility.h"

namespace Match {

// A pitch counts as a strike inside the zone with its left and bottom edges, not its right and
// top ones, so a point on the boundary between two neighbouring cells is counted once.
inline bool IsStrikePitch(Engine::Vector2 p) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    return zone.xMin() <= p.x && p.x < zone.xMax() && zone.yMin() <= p.y && p.y < zone.yMax();
}

inline Engine::Vector2 StrikeZoneCenter2D() {
    const Engine::Vector3 c = MatchUtility::strikeZoneCenter();
    return {c.x, c.y};
}

}  // namespace Match

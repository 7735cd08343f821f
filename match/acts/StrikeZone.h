#pragma once

#include "engine/math/Vector2.h"
#include "match/acts/GameAct.h"

namespace Match {

// A rectangle in the plate plane (metres) around which the batting act checks contact.
class GameAct::StrikeZone {
public:
    // Bounds included.
    bool CheckPosInZone(float x, float y) const { return fMinX <= x && x <= fMaxX && fMinY <= y && y <= fMaxY; }
    // The full size, and the bounds around the current centre.
    void SetSize(float width, float height) {
        fWidth = width;
        fHeight = height;
        fMinX = centerPos.x - width / 2.0f;
        fMaxX = centerPos.x + width / 2.0f;
        fMinY = centerPos.y - height / 2.0f;
        fMaxY = centerPos.y + height / 2.0f;
    }

    Engine::Vector2 centerPos;
    float fHeight = 0.0f;
    float fWidth = 0.0f;
    float fMaxX = 0.0f;
    float fMinX = 0.0f;
    float fMaxY = 0.0f;
    float fMinY = 0.0f;
};

}  // namespace Match

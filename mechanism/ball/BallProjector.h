#pragma once

#include "engine/object/MonoBehaviour.h"

// The projector under the ball (its shadow, the landing marker). Nothing draws: the projection
// size and kind are recorded for whoever shows them. Stands in for an engine projector.
class BallProjector : public Engine::MonoBehaviour {
public:
    bool orthographic = true;
    float orthographicSize = 0.5f;
    float fieldOfView = 30.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
};

#pragma once

#include "engine/loop/Time.h"

// Unscaled time: what the game-time scale does not slow down or stop.
struct RealTime {
    // Seconds since start.
    static float time() { return Engine::Time::unscaledTime(); }
    // Duration of the last frame.
    static float deltaTime() { return Engine::Time::unscaledDeltaTime(); }
};

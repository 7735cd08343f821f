#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Match {

// How a wild pitch gets away from the catcher; launched like a batted ball without slice.
struct WildPitchInfo {
    void Reset() { *this = WildPitchInfo{}; }
    std::string ToString() const;

    bool active = false;
    float lh = 0.0f;
    float lr = 0.0f;
    float power = 0.0f;
    Engine::Vector3 pos;
};

}  // namespace Match

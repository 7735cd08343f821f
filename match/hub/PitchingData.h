#pragma once

#include "base/play/MatchTypes.h"
#include "engine/math/Vector2.h"

namespace Match {

// One pitch of a plate appearance: its result and where it crossed the plate.
struct PitchingData {
    HitResult result = HitResult::None;
    Engine::Vector2 pitchPos;
    bool operator==(const PitchingData&) const = default;
};

}  // namespace Match

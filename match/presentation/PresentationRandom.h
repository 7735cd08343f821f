#pragma once

#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <functional>
#include <memory>

namespace Match {

// A draw of the presentation (which cut-scene, which commentary file), an integer in [min, max),
// from its own copy of the match's random stream taken when the part is made: the same seed
// shows the same match, and what is shown or said never moves a draw of the play itself.
inline std::function<int(int, int)> PresentationRandomRange() {
    auto generator = std::make_shared<Engine::RandomGenerator>(Engine::Random::state());
    return [generator](int min, int max) { return generator->Range(min, max); };
}

}  // namespace Match

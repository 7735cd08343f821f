#pragma once

#include "match/acts/GameAct.h"

namespace Match {

// The steal act; its flags and delays come with the steal rules and live on the match state.
class GameAct::Steal : public GameAct::Act {
public:
    using Act::Act;
};

}  // namespace Match

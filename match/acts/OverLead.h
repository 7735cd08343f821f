#pragma once

#include "match/acts/GameAct.h"

namespace Match {

// The over-lead act; its flags come with the pick-off rules and live on the match state.
class GameAct::OverLead : public GameAct::Act {
public:
    using Act::Act;
};

}  // namespace Match

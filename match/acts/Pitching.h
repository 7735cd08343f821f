#pragma once

#include "match/acts/GameAct.h"

namespace Match {

// Pitch choice and placement. Its state is the pitch resolution's; here the act exists, is
// reset with the others and has none yet.
class GameAct::Pitching : public GameAct::Act {
public:
    using Act::Act;
    void Reset() {}
};

}  // namespace Match

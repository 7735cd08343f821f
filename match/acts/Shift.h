#pragma once

#include "match/acts/GameAct.h"

namespace Match {

// The defensive shift act: the formation chosen for this plate appearance, 0 for none.
class GameAct::Shift : public GameAct::Act {
public:
    using Act::Act;

    int shiftFormTID = 0;
};

}  // namespace Match

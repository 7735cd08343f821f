#pragma once

#include "match/acts/GameAct.h"
#include "match/state/MatchTypes.h"

namespace Match {

// The pick-off act: the base of the attempt before this pitch, Max for none.
class GameAct::Hold : public GameAct::Act {
public:
    using Act::Act;

    BaseType holdBase = BaseType::Max;
};

}  // namespace Match

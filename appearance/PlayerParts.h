#pragma once

#include "core/EnumNames.h"

// A player's tree of part objects. Here: the duties of its parts and the parts source with its
// analyst; the tree itself comes with the parts model.
class PlayerParts {
public:
    // A bit number in a 32-bit role set; none is never set.
    VESK_ENUM_NESTED(PartsRole, int, (none, -1), (common, 0), (offense, 1), (batter, 2), (runner, 3), (defense, 4),
                     (pitcher, 5), (infielder, 6), (infielder_1B, 7), (outfielder, 8), (catcher, 9))

    struct CardInfo;
    struct PartsSource;
    class Analyst;
};

#pragma once

#include "base/play/PlayerPosition.h"

#include <string>

namespace Manage {

// The slot functions used with rosters: default positions, halves and names of the 26 slots.
class LineupSlotUtility {
public:
    // The slot's default field position; None outside 0..25.
    static PlayerPosition GetPlayerPosition(int lineupIndex);
    static bool IsPitcher(int lineupIndex) { return lineupIndex >= 14 && lineupIndex <= 25; }
    // The slot's short or full name; "-" without a name row.
    static std::string GetLineupIndexName(int index, bool isShort);
    // Starting batters (0..8) are named by the position they play, every other slot by its own name.
    static std::string GetLineupPositionName(PlayerPosition position, int lineupIndex, bool isShort);
};

}  // namespace Manage

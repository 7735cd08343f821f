#pragma once

#include "club/collection/PlayerBaseList.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TeamCreateLineupData;

namespace Manage {

// The preset lineup cards of team creation, built from the club's team-creation lineup rows.
class PresetLineupUtility {
public:
    // One card per row with a player TID above 0, in row order; a row whose card cannot be built
    // is skipped (the build logs it).
    static PlayerBaseList GetPlayers(const std::vector<const TeamCreateLineupData*>& rows);
    // Empty when the club has no rows.
    static PlayerBaseList GetPlayersByTeamGroupTID(std::uint8_t teamGroupTID);
    // None when the club has no rows.
    static std::optional<PlayerBaseList> GetPitchersByTeamGroupTID(std::uint8_t teamGroupTID);
    static std::optional<PlayerBaseList> GetBattersByTeamGroupTID(std::uint8_t teamGroupTID);
};

}  // namespace Manage

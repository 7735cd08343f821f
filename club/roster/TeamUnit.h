#pragma once

#include <optional>

namespace Unit {

// A team reference for team emblems and names on screens.
struct TeamUnit {
    // All zeros for 0; else the team-list row's ids and the season year (team id / 100); none
    // without a row.
    static std::optional<TeamUnit> Build(int teamTID);
    // Build with the newest team of the group; none without one.
    static std::optional<TeamUnit> BuildByGroupTID(int teamGroupTID);

    int teamTID = 0;
    int teamGroupTID = 0;
    int year = 0;
};

}  // namespace Unit

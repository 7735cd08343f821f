/*
 * Builds emblem references from the team list; a group is first resolved to a team id.
 */
#include "club/roster/TeamUnit.h"

#include "tables/content/TeamListTBL.h"

namespace Unit {

std::optional<TeamUnit> TeamUnit::Build(int teamTID) {
    if (teamTID == 0) return TeamUnit{};
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    if (!row) return std::nullopt;
    // The division drops the last two digits: team id 202407 gives year 2024.
    return TeamUnit{row->teamTID, row->teamGroupTID, row->teamTID / 100};
}

std::optional<TeamUnit> TeamUnit::BuildByGroupTID(int teamGroupTID) {
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    if (!row) return std::nullopt;
    return Build(row->teamTID);
}

}  // namespace Unit

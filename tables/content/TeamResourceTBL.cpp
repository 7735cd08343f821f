/*
 * Reads the emblem names of a team and finds a team's row by its club.
 */
#include "tables/content/TeamResourceTBL.h"

#include "tables/TableUtil.h"

const TeamResourceData* TeamResourceTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    // The rows are keyed by teamTID, so a search by club has to walk them and stops at the first
    // match.
    for (const auto& [id, row] : Inst().rows_) {
        if (row.teamGroupTID == teamGroupTID) return &row;
    }
    return nullptr;
}

TeamResourceData TeamResourceTBL::ReadRow(const TableRow& row) const {
    TeamResourceData data;
    data.teamTID = row.Int(0);
    data.teamGroupTID = row.Int(1);
    data.emblem_32 = row.Text(2);
    data.emblem_64 = row.Text(3);
    data.emblem_256 = row.Text(4);
    data.emblem_256_P = row.Text(5);
    return data;
}

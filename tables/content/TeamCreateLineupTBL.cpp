/*
 * Groups lineup rows into one list per club and splits a list into pitchers and batters. Join
 * fills the lists row by row, and the getters return pointers into them, so those are good only
 * while the list is unchanged.
 */
#include "tables/content/TeamCreateLineupTBL.h"

const TeamCreateLineupData* TeamCreateLineupDataList::operator[](int index) const {
    // The index is the place in file order, not the row's lineupIndex.
    if (index < 0 || index >= Count()) return nullptr;
    return &lstLineupData[static_cast<size_t>(index)];
}

std::vector<const TeamCreateLineupData*> TeamCreateLineupDataList::GetPitcherDatas() const {
    std::vector<const TeamCreateLineupData*> rows;
    for (const TeamCreateLineupData& row : lstLineupData) {
        // Positions SP, C, BENCH, CP give rows 0 and 3 here and row 1 in GetBatterDatas; the bench
        // row is in neither, so the two lists can add up to less than Count().
        if (IsPitcher(row.position)) rows.push_back(&row);
    }
    return rows;
}

std::vector<const TeamCreateLineupData*> TeamCreateLineupDataList::GetBatterDatas() const {
    std::vector<const TeamCreateLineupData*> rows;
    for (const TeamCreateLineupData& row : lstLineupData) {
        if (IsBatter(row.position)) rows.push_back(&row);
    }
    return rows;
}

bool TeamCreateLineupDataList::IsPitcher(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP: return true;
        default: return false;
    }
}

bool TeamCreateLineupDataList::IsBatter(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::DH:
        case PlayerPosition::C:
        case PlayerPosition::FB:
        case PlayerPosition::SB:
        case PlayerPosition::TB:
        case PlayerPosition::SS:
        case PlayerPosition::LF:
        case PlayerPosition::CF:
        case PlayerPosition::RF:
        case PlayerPosition::Max: return true;  // Max counts as a batter, BENCH does not
        default: return false;
    }
}

TeamCreateLineupData TeamCreateLineupTBL::ReadRow(const TableRow& row) {
    TeamCreateLineupData data;
    // No cell sets isOpen, so it stays true.
    data.teamGroupTID = row.Int(0);
    data.playerTID = row.Int(1);
    data.lineupIndex = row.Byte(2);
    data.position = static_cast<PlayerPosition>(row.Int(3));
    return data;
}

void TeamCreateLineupTBL::Join(TeamCreateLineupDataList& club, TeamCreateLineupData&& row) {
    // Rows are grouped by this id, so writing it again for later rows changes nothing.
    club.teamGroupTID = row.teamGroupTID;
    club.lstLineupData.push_back(row);
}

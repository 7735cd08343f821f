#pragma once

#include "base/GroupedTable.h"
#include "base/TableRow.h"
#include "base/play/PlayerPosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One player of a new club's starting lineup.
struct TeamCreateLineupData {
    int teamGroupTID = 0;
    int playerTID = 0;  // 0 or less: no card
    std::uint8_t lineupIndex = 0;
    PlayerPosition position = PlayerPosition::None;
    bool isOpen = true;
};

// The lineup rows of one club, in file order.
class TeamCreateLineupDataList {
public:
    int teamGroupTID = 0;
    std::vector<TeamCreateLineupData> lstLineupData;

    int Count() const { return static_cast<int>(lstLineupData.size()); }
    // Null outside 0..Count-1.
    const TeamCreateLineupData* operator[](int index) const;
    std::vector<const TeamCreateLineupData*> GetPitcherDatas() const;
    std::vector<const TeamCreateLineupData*> GetBatterDatas() const;

    // P, SP, RP, CP.
    static bool IsPitcher(PlayerPosition position);
    // DH, C to RF, and Max; BENCH, None and unknown values are neither.
    static bool IsBatter(PlayerPosition position);
};

// "TeamCreateLineUp" grouped by club; rows of one club join its list even when other clubs'
// rows lie between them.
class TeamCreateLineupTBL : public GroupedTable<TeamCreateLineupTBL, int, TeamCreateLineupDataList> {
public:
    static constexpr std::string_view fileName = "TeamCreateLineUp";
    static constexpr std::string_view description = "TeamCreateLineupTBL({0})";  // the clubs held
    static constexpr std::string_view missFormat = "[TBL] {0} : team.No({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static TeamCreateLineupData ReadRow(const TableRow& row);
    static int KeyOf(const TeamCreateLineupData& row) { return row.teamGroupTID; }
    static void Join(TeamCreateLineupDataList& club, TeamCreateLineupData&& row);

    static int Count() { return static_cast<int>(rows().size()); }

protected:
    TeamCreateLineupTBL() = default;
};

#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// The emblem images of one team at their sizes; emblem_256_P is the team-select theme.
struct TeamResourceData {
    int teamTID = 0;
    int teamGroupTID = 0;
    std::string emblem_32;
    std::string emblem_64;
    std::string emblem_256;
    std::string emblem_256_P;
};

// "TeamResource" by team id, in file order.
class TeamResourceTBL : public KeyedTable<TeamResourceTBL, int, TeamResourceData> {
public:
    static constexpr std::string_view fileName = "TeamResource";
    static constexpr std::string_view description = "TeamResourceTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : team.id({1}) is not exists!";

    // The first row in file order of the club; null without a log.
    static const TeamResourceData* GetDataByTeamGroupTID(int teamGroupTID);
    static int Count() { return static_cast<int>(Inst().rows_.size()); }

    TeamResourceData ReadRow(const TableRow& row) const;
    static int KeyOf(const TeamResourceData& data) { return data.teamTID; }

protected:
    TeamResourceTBL() = default;
};

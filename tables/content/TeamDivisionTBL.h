#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// The team of one division.
struct TeamDivisionData {
    int teamDivision = 0;
    int teamTID = 0;
};

// "TeamDivision" by division, at most one row each.
class TeamDivisionTBL : public KeyedTable<TeamDivisionTBL, int, TeamDivisionData> {
public:
    static constexpr std::string_view fileName = "TeamDivision";
    static constexpr std::string_view description = "TeamDivisionTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : team({1}) is not exists!";

    // Null without a log below 1, else null after the miss line.
    static const TeamDivisionData* GetData(int division);

    TeamDivisionData ReadRow(const TableRow& row) const;
    static int KeyOf(const TeamDivisionData& data) { return data.teamDivision; }

protected:
    TeamDivisionTBL() { rows_.reserve(2); }
};

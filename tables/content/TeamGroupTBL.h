#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// One club: its name texts, colours and images.
struct TeamGroupData {
    int teamGroupNo = 0;
    int teamNameFullNo = 0;
    int teamNameShortNo = 0;
    int teamHometownNo = 0;
    int teamTeamNameNo = 0;     // the nickname
    int teamMainColorTID = 0;
    int teamSubColorTID = 0;    // an id of the UI colour theme
    int teamSymbolColorTID = 0; // an id of the UI colour theme
    int needTeamChangeCount = 0;
    std::string largeImgName;   // sprites of the team-buff atlas
    std::string smallImgName;
};

// "TeamGroup" by team group id, its rows in file order.
class TeamGroupTBL : public KeyedTable<TeamGroupTBL, int, TeamGroupData> {
public:
    static constexpr std::string_view fileName = "TeamGroup";
    static constexpr std::string_view description = "TeamGroupTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : team({1}) is not exists!";

    static TeamGroupData ReadRow(const TableRow& row);
    static int KeyOf(const TeamGroupData& row) { return row.teamGroupNo; }

    // Null without a log for ids below 1, else null after the miss line.
    static const TeamGroupData* GetData(int teamGroupTID);
    static const RowMap& GetData() { return rows(); }
    // A team group id drawn uniformly from the rows; 0 after the miss line when there is none.
    static int GetRandomKey();

protected:
    TeamGroupTBL() { rows_.reserve(36); }
};

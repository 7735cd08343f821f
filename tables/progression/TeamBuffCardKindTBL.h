#pragma once

#include "base/GroupedTable.h"
#include "tables/progression/TeamBuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One card kind of a deck: its background on the buff screens and how it opens.
struct TeamBuffCardKindData {
    int teamID = 0;  // the team group id
    int cardKind = 0;
    std::string imgName;
    TeamBuff::CardKindOpenType openType = TeamBuff::CardKindOpenType::None;
    int openValue = 0;     // completed buffs of the counted kinds that open it
    int openStringID = 0;  // shown with openValue
};

// The card kinds of one deck in file order.
struct TeamBuffCardKindListData {
    int teamID = 0;
    std::vector<TeamBuffCardKindData> lstData;

    void Add(const TeamBuffCardKindData* data) {
        if (data) lstData.push_back(*data);
    }
    // The first row of the card kind, or null.
    const TeamBuffCardKindData* GetData(int cardKind) const;
};

// "TeamBuffCardKind": rows grouped per deck.
class TeamBuffCardKindTBL : public GroupedTable<TeamBuffCardKindTBL, int, TeamBuffCardKindListData> {
public:
    static constexpr std::string_view fileName = "TeamBuffCardKind";
    static constexpr std::string_view description = "TeamBuffCardKindTBL({0})";  // the decks held
    static constexpr std::string_view missFormat = "[TBL] {0} : teamID({1}) is not exists!";

    // Null, and the miss logged.
    static const TeamBuffCardKindListData* GetDataListByTeamID(int teamID) { return GroupedTable::GetData(teamID); }
    // Null after that log for a missing deck, or without a log for a kind the deck lacks.
    static const TeamBuffCardKindData* GetData(int teamID, int cardKind);
    const RowMap& dicData() const { return rows_; }

    TeamBuffCardKindData ReadRow(const TableRow& row) const;
    static int KeyOf(const TeamBuffCardKindData& data) { return data.teamID; }
    static void Join(TeamBuffCardKindListData& list, TeamBuffCardKindData&& data) {
        list.teamID = data.teamID;
        list.Add(&data);
    }

protected:
    TeamBuffCardKindTBL() = default;
};

#pragma once

#include "base/GroupedTable.h"
#include "base/TableRow.h"
#include "tables/progression/AddStatData.h"
#include "tables/progression/TeamBuffTypes.h"
#include "tables/progression/TermsInfo.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One effect of a buff: a bonus for the players of a club (any club below 1) of a kind.
struct TeamBuffEffectData {
    AddStatData addStat;
    int teamGroupTID = 0;
    TeamBuff::BuffPlayerType targetType = TeamBuff::BuffPlayerType::None;
};

// One team buff of a deck. It acts once conditionValue lineup players of conditionType match
// its terms.
struct TeamBuffData {
    int buffTID = 0;
    int nameTID = 0;
    int descTID = 0;
    int prevBuffTID = 0;  // 0 or less: the first of its chain
    TeamBuff::TermsInfo termsInfo;
    int year = 0;  // the season of a Year group
    int conditionValue = 0;
    TeamBuff::BuffPlayerType conditionType = TeamBuff::BuffPlayerType::None;
    std::array<TeamBuffEffectData, 2> effectData{};
    int completeCostType = 0;  // MoneyType numbers
    int completeCostValue = 0;
    int upgradeCostType = 0;
    int upgradeCostValue = 0;
    int upgradeRemainTime = 0;  // seconds
    int TRating = 0;
    int PRating = 0;

    int teamGroupTID() const { return termsInfo.teamGroupTID; }
    int cardKind() const { return termsInfo.cardKind; }
    TeamBuff::GroupType groupType() const { return termsInfo.groupType; }
    int groupID() const { return termsInfo.groupID; }
};

// The distinct group ids of one card kind's buffs, in the order first seen.
struct TeamBuffSortData {
    int cardKind = 0;
    std::vector<int> lstGroupID;

    void SetCardKind(int kind) { cardKind = kind; }
    void AddGroupID(int groupID);
    std::size_t groupCount() const { return lstGroupID.size(); }
};

// One deck's buffs in file order, with their card kinds and groups in the order first seen.
struct TeamBuffListData {
    int teamID = 0;  // the team group id
    std::vector<TeamBuffData> lstData;
    std::vector<TeamBuffSortData> lstSortData;

    std::size_t count() const { return lstData.size(); }
    const TeamBuffData* GetData(int buffTID) const;
    const TeamBuffSortData* GetSortData(int cardKind) const;
    void Add(const TeamBuffData* data);
    void AddSortData(int cardKind, int groupID);
};

// "TeamBuff": the buffs grouped per deck.
class TeamBuffTBL : public GroupedTable<TeamBuffTBL, int, TeamBuffListData> {
public:
    static constexpr std::string_view fileName = "TeamBuff";
    static constexpr std::string_view description = "TeamBuffTBL({0})";  // the decks held
    static constexpr std::string_view missFormat = "[TBL] {0} : teamID({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static TeamBuffData ReadRow(const TableRow& row);
    static int KeyOf(const TeamBuffData& row) { return row.teamGroupTID(); }
    static void Join(TeamBuffListData& deck, TeamBuffData&& row);

    // Null, and the miss logged.
    static const TeamBuffListData* GetDataListByTeamID(int teamID) { return GroupedTable::GetData(teamID); }
    // The first buff of the id over the decks in file order; null without a log.
    static const TeamBuffData* GetData(int buffTID);

    const RowMap& dicData() const { return rows_; }

protected:
    TeamBuffTBL() = default;
};

/*
 * Builds the decks of team buffs from the file's lines and finds buffs in them. ReadRow makes a
 * row and derives its group id, then Join hands it to its deck, where Add stores a copy and notes
 * its card kind and group. Rows must go in through Add to keep the sort data in step with them.
 */
#include "tables/progression/TeamBuffTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>
#include <iterator>

void TeamBuffSortData::AddGroupID(int groupID) {
    // Groups 1, 2, 1 added in turn leave the list as 1, 2.
    if (std::find(lstGroupID.begin(), lstGroupID.end(), groupID) == lstGroupID.end()) lstGroupID.push_back(groupID);
}

const TeamBuffData* TeamBuffListData::GetData(int buffTID) const {
    return FirstRow(std::span<const TeamBuffData>(lstData),
                    [buffTID](const TeamBuffData& row) { return row.buffTID == buffTID; });
}

const TeamBuffSortData* TeamBuffListData::GetSortData(int cardKind) const {
    return FirstRow(std::span<const TeamBuffSortData>(lstSortData),
                    [cardKind](const TeamBuffSortData& row) { return row.cardKind == cardKind; });
}

void TeamBuffListData::Add(const TeamBuffData* data) {
    if (!data) return;
    lstData.push_back(*data);
    AddSortData(data->cardKind(), data->groupID());
}

void TeamBuffListData::AddSortData(int cardKind, int groupID) {
    auto it = std::find_if(lstSortData.begin(), lstSortData.end(),
                           [cardKind](const TeamBuffSortData& row) { return row.cardKind == cardKind; });
    if (it == lstSortData.end()) {
        lstSortData.emplace_back().SetCardKind(cardKind);
        // Growing the vector invalidates its iterators, so the new last element is looked up
        // afresh.
        it = std::prev(lstSortData.end());
    }
    it->AddGroupID(groupID);
}

const TeamBuffData* TeamBuffTBL::GetData(int buffTID) {
    // Buff ids are not the table's key, so the search walks the decks one by one.
    for (const auto& [teamID, deck] : rows()) {
        if (const TeamBuffData* row = deck.GetData(buffTID)) return row;
    }
    return nullptr;
}

namespace {

// An effect takes four cells: stat type, club, target and stat value. The stat's two parts are
// therefore three columns apart, as 10 and 13 for the first effect.
TeamBuffEffectData ReadEffect(const TableRow& row, size_t firstCol) {
    TeamBuffEffectData effect;
    effect.addStat = AddStatData(static_cast<AddStatType>(row.Int(firstCol)), row.Int(firstCol + 3));
    effect.teamGroupTID = row.Int(firstCol + 1);
    effect.targetType = static_cast<TeamBuff::BuffPlayerType>(row.Int(firstCol + 2));
    return effect;
}

// Pitchers and batters are groups 1 and 2, a season its year, anything else no group.
int GroupID(TeamBuff::GroupType type, int year) {
    switch (type) {
        case TeamBuff::GroupType::Pitcher: return 1;
        case TeamBuff::GroupType::Batter: return 2;
        case TeamBuff::GroupType::Year: return year;
        default: return 0;
    }
}

}  // namespace

TeamBuffData TeamBuffTBL::ReadRow(const TableRow& row) {
    TeamBuffData data;
    data.buffTID = row.Int(0);
    data.nameTID = row.Int(1);
    data.descTID = row.Int(2);
    data.prevBuffTID = row.Int(3);
    data.termsInfo.teamGroupTID = row.Int(4);
    data.termsInfo.cardKind = row.Int(5);
    data.termsInfo.groupType = static_cast<TeamBuff::GroupType>(row.Int(6));
    data.year = row.Int(7);
    data.conditionValue = row.Int(8);
    data.conditionType = static_cast<TeamBuff::BuffPlayerType>(row.Int(9));
    data.effectData = {ReadEffect(row, 10), ReadEffect(row, 14)};
    data.completeCostType = row.Int(18);
    data.completeCostValue = row.Int(19);
    data.upgradeCostType = row.Int(20);
    data.upgradeCostValue = row.Int(21);
    data.upgradeRemainTime = row.Int(22);
    data.TRating = row.Int(23);
    data.PRating = row.Int(24);
    // Derived from the group type and year, so both must be read first; a Year row with 2015 gets
    // group 2015.
    data.termsInfo.groupID = GroupID(data.termsInfo.groupType, data.year);
    return data;
}

void TeamBuffTBL::Join(TeamBuffListData& deck, TeamBuffData&& row) {
    // Set again with each row, but to the same value, since KeyOf groups the rows by this very id.
    deck.teamID = row.teamGroupTID();
    deck.Add(&row);
}

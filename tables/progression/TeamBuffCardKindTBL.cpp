/*
 * Reads card kind lines and looks them up in two steps, first the deck by team id, then the kind
 * within that deck's list.
 */
#include "tables/progression/TeamBuffCardKindTBL.h"

#include "tables/TableUtil.h"

const TeamBuffCardKindData* TeamBuffCardKindListData::GetData(int cardKind) const {
    return FirstRow(std::span<const TeamBuffCardKindData>(lstData),
                    [cardKind](const TeamBuffCardKindData& row) { return row.cardKind == cardKind; });
}

const TeamBuffCardKindData* TeamBuffCardKindTBL::GetData(int teamID, int cardKind) {
    const TeamBuffCardKindListData* list = GetDataListByTeamID(teamID);
    // A missing deck ends the lookup here, so the kind is searched only in a list that exists.
    return list ? list->GetData(cardKind) : nullptr;
}

TeamBuffCardKindData TeamBuffCardKindTBL::ReadRow(const TableRow& row) const {
    TeamBuffCardKindData data;
    data.teamID = row.Int(0);
    data.cardKind = row.Int(1);
    data.imgName = row.Text(2);
    data.openType = static_cast<TeamBuff::CardKindOpenType>(row.Int(3));
    data.openValue = row.Int(4);
    data.openStringID = row.Int(5);
    return data;
}

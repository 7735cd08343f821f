#include "tables/progression/TeamBuffCardKindTBL.h"

#include "tables/TableUtil.h"

const TeamBuffCardKindData* TeamBuffCardKindListData::GetData(int cardKind) const {
    return FirstRow(std::span<const TeamBuffCardKindData>(lstData),
                    [cardKind](const TeamBuffCardKindData& row) { return row.cardKind == cardKind; });
}

std::string TeamBuffCardKindTBL::ToString() const { return Text::Format("TeamBuffCardKindTBL({0})", dicData_.size()); }

bool TeamBuffCardKindTBL::Initialize() { return LoadData("TBL", "TeamBuffCardKind"); }

const TeamBuffCardKindListData* TeamBuffCardKindTBL::GetDataListByTeamID(int teamID) {
    return FindRowOrLog(Inst().dicData_, teamID, Inst(), "[TBL] {0} : teamID({1}) is not exists!");
}

const TeamBuffCardKindData* TeamBuffCardKindTBL::GetData(int teamID, int cardKind) {
    const TeamBuffCardKindListData* list = GetDataListByTeamID(teamID);
    return list ? list->GetData(cardKind) : nullptr;
}

bool TeamBuffCardKindTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamBuffCardKindData data;
        data.teamID = row.Int(0);
        data.cardKind = row.Int(1);
        data.imgName = row.Text(2);
        data.openType = static_cast<TeamBuff::CardKindOpenType>(row.Int(3));
        data.openValue = row.Int(4);
        data.openStringID = row.Int(5);
        TeamBuffCardKindListData& list = dicData_[data.teamID];
        list.teamID = data.teamID;
        list.Add(&data);
    });
}

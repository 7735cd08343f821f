#include "tables/content/TeamResourceTBL.h"

#include "tables/TableUtil.h"

std::string TeamResourceTBL::ToString() const { return Text::Format("TeamResourceTBL({0})", dicData_.size()); }

bool TeamResourceTBL::Initialize() { return LoadData("TBL", "TeamResource"); }

const TeamResourceData* TeamResourceTBL::GetData(int teamTID) {
    const TeamResourceTBL& self = Inst();
    return FindRowOrLog(self.dicData_, teamTID, self, "[TBL] {0} : team.id({1}) is not exists!");
}

const TeamResourceData* TeamResourceTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    for (const auto& [id, row] : Inst().dicData_) {
        if (row.teamGroupTID == teamGroupTID) return &row;
    }
    return nullptr;
}

bool TeamResourceTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamResourceData data;
        data.teamTID = row.Int(0);
        data.teamGroupTID = row.Int(1);
        data.emblem_32 = row.Text(2);
        data.emblem_64 = row.Text(3);
        data.emblem_256 = row.Text(4);
        data.emblem_256_P = row.Text(5);
        AddUniqueRow(dicData_, data.teamTID, std::move(data), row);
    });
}

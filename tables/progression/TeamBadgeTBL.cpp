#include "tables/progression/TeamBadgeTBL.h"

#include "tables/TableUtil.h"

std::string TeamBadgeTBL::ToString() const { return Text::Format("TeamEmblemTBL({0})", dicData_.size()); }

bool TeamBadgeTBL::Initialize() { return LoadData("TBL", "TeamBadge"); }

const TeamBadgeData* TeamBadgeTBL::GetData(int badgeID) {
    return FindRowOrLog(Inst().dicData_, badgeID, Inst(), "[TBL] {0} : emblemID({1}) is not exists!");
}

bool TeamBadgeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamBadgeData data;
        data.badgeID = row.Int(0);
        data.rescName = row.Text(1);
        data.nameID = row.Int(2);
        data.descID = row.Int(3);
        data.costType = row.Int(4);
        data.costValue = row.Int(5);
        const int id = data.badgeID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}

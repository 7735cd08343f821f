#include "tables/content/TeamDivisionTBL.h"

#include "tables/TableUtil.h"

std::string TeamDivisionTBL::ToString() const { return Text::Format("TeamDivisionTBL({0})", dicData_.size()); }

bool TeamDivisionTBL::Initialize() { return LoadData("TBL", "TeamDivision"); }

const TeamDivisionData* TeamDivisionTBL::GetData(int division) {
    if (division < 1) return nullptr;
    const TeamDivisionTBL& self = Inst();
    return FindRowOrLog(self.dicData_, division, self, "[TBL] {0} : team({1}) is not exists!");
}

bool TeamDivisionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamDivisionData data;
        data.teamDivision = row.Int(0);
        data.teamTID = row.Int(1);
        AddUniqueRow(dicData_, data.teamDivision, data, row);
    });
}

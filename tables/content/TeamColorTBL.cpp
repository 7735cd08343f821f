#include "tables/content/TeamColorTBL.h"

#include "tables/TableUtil.h"

std::string TeamColorTBL::ToString() const { return Text::Format("TeamColorTBL({0})", dicData_.size()); }

bool TeamColorTBL::Initialize() { return LoadData("TBL", "TeamColor"); }

const TeamColorData* TeamColorTBL::GetData(int colorTID) {
    if (colorTID == 0) return nullptr;
    const TeamColorTBL& self = Inst();
    return FindRowOrLog(self.dicData_, colorTID, self, "[TBL] {0} : color({1}) is not exists!");
}

bool TeamColorTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamColorData data;
        data.nColorTID = row.Int(0);
        data.szColorName = row.Text(1);
        data.color = Engine::Color(row.Float(2), row.Float(3), row.Float(4), 1.0f);
        AddUniqueRow(dicData_, data.nColorTID, std::move(data), row);
    });
}

#include "tables/content/ContentsShadowTBL.h"

#include "tables/TableUtil.h"

std::string ContentsShadowTBL::ToString() const {
    return Text::Format("ContentsShadowTBL({0})", dicData_.size());
}

bool ContentsShadowTBL::Initialize() { return LoadData("TBL", "ContentsShadow"); }

const ContentsShadowData* ContentsShadowTBL::GetData(int id) {
    const ContentsShadowTBL& self = Inst();
    return FindRowOrLog(self.dicData_, id, self, "[TBL] {0} : ContentsShadowData({1}) is not exists!");
}

bool ContentsShadowTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        ContentsShadowData data;
        data.TID = row.Int(0);
        data.colorTID = row.Int(1);
        data.distance = {row.Int(2), row.Int(3)};
        AddUniqueRow(dicData_, data.TID, data, row);
    });
}

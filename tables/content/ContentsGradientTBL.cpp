#include "tables/content/ContentsGradientTBL.h"

#include "tables/TableUtil.h"

std::string ContentsGradientTBL::ToString() const {
    return Text::Format("ContentsGradientTBL({0})", dicData_.size());
}

bool ContentsGradientTBL::Initialize() { return LoadData("TBL", "ContentsGradient"); }

const ContentsGradientData* ContentsGradientTBL::GetData(int id) {
    const ContentsGradientTBL& self = Inst();
    return FindRowOrLog(self.dicData_, id, self, "[TBL] {0} : ContentsGradientData({1}) is not exists!");
}

bool ContentsGradientTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        ContentsGradientData data;
        data.TID = row.Int(0);
        data.colorTID_Top = row.Int(1);
        data.colorTID_Bottom = row.Int(2);
        AddUniqueRow(dicData_, data.TID, data, row);
    });
}

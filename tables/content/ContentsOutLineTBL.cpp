#include "tables/content/ContentsOutLineTBL.h"

#include "tables/TableUtil.h"

std::string ContentsOutLineTBL::ToString() const {
    return Text::Format("ContentsOutLineTBL({0})", dicData_.size());
}

bool ContentsOutLineTBL::Initialize() { return LoadData("TBL", "ContentsOutLine"); }

const ContentsOutLineData* ContentsOutLineTBL::GetData(int id) {
    const ContentsOutLineTBL& self = Inst();
    return FindRowOrLog(self.dicData_, id, self, "[TBL] {0} : ContentsOutLineData({1}) is not exists!");
}

bool ContentsOutLineTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        ContentsOutLineData data;
        data.TID = row.Int(0);
        data.colorTID = row.Int(1);
        data.distance = {row.Int(2), row.Int(3)};
        AddUniqueRow(dicData_, data.TID, data, row);
    });
}

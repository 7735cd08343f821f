#include "tables/content/PatchListTBL.h"

#include "tables/TableUtil.h"

bool PatchListTBL::Initialize() { return LoadData("TBL", "PatchList"); }

const PatchListData* PatchListTBL::GetData(int id) {
    const PatchListTBL& self = Inst();
    return FindRowOrLog(self.dicData_, id, self, "[TBL] {0} : TID({1}) is not exists!");
}

bool PatchListTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PatchListData data;
        data.TID = row.Int(0);
        data.nameTID = row.Int(1);
        data.descTID = row.Int(2);
        data.resIcon = row.Text(3);
        AddUniqueRow(dicData_, data.TID, std::move(data), row);
    });
}

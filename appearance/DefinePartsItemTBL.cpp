#include "appearance/DefinePartsItemTBL.h"

#include "tables/TableUtil.h"

std::string DefinePartsItemTBL::ToString() const { return Text::Format("DefinePatsItemTBL({0})", dicData_.size()); }

bool DefinePartsItemTBL::Initialize() { return LoadData("TBL", "DefinePatsItem"); }

void DefinePartsItemTBL::Destroy() { dicData_.clear(); }

const DefinePartsItemData* DefinePartsItemTBL::GetData(int tid) {
    const auto& rows = Inst().dicData_;
    const auto it = rows.find(tid);
    return it == rows.end() ? nullptr : &it->second;
}

const OrderedMap<int, DefinePartsItemData>& DefinePartsItemTBL::GetDicData() { return Inst().dicData_; }

bool DefinePartsItemTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        DefinePartsItemData d;
        d.TID = row.Int(0);
        d.name = row.Text(1);
        d.type = static_cast<partsType>(row.Int(2));
        d.race = row.Int(3);
        d.resource = row.Text(4);
        const int key = d.TID;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}

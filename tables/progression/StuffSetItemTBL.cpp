#include "tables/progression/StuffSetItemTBL.h"

#include "tables/TableUtil.h"

std::string StuffSetItemTBL::ToString() const { return Text::Format("StuffSetItemTBL({0})", lstData_.size()); }

bool StuffSetItemTBL::Initialize() { return LoadData("TBL", "StuffSetItem"); }

const StuffSetData* StuffSetItemTBL::GetData(int setID) {
    return FirstRow(std::span<const StuffSetData>(Inst().lstData_),
                    [setID](const StuffSetData& row) { return row.setID == setID; });
}

std::vector<const StuffSetData*> StuffSetItemTBL::GetListData(int setID) {
    std::vector<const StuffSetData*> rows;
    for (const StuffSetData& row : Inst().lstData_) {
        if (row.setID == setID) rows.push_back(&row);
    }
    return rows;
}

bool StuffSetItemTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        StuffSetData data;
        data.setID = row.Int(0);
        data.nameStr = row.Int(1);
        data.count = row.Int(2);
        data.addStat = AddStatData(static_cast<AddStatType>(row.Int(3)), row.Int(4));
        lstData_.push_back(data);
    });
}

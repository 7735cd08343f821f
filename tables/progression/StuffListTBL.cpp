#include "tables/progression/StuffListTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

std::string StuffListTBL::ToString() const { return Text::Format("StuffListTBL({0})", dicData_.size()); }

bool StuffListTBL::Initialize() { return LoadData("TBL", "StuffList"); }

void StuffListTBL::Destroy() {
    dicSetData_.clear();
    dicData_.clear();
}

const StuffData* StuffListTBL::GetData(int stuffID) {
    return FindRowOrLog(Inst().dicData_, stuffID, Inst(), "[TBL] {0} : stuffID({1}) is not exists!");
}

const StuffListTBL::StuffList& StuffListTBL::GetSetDataList(int setID) {
    static const StuffList empty;
    StuffListTBL& self = Inst();
    const auto it = self.dicSetData_.find(setID);
    if (it == self.dicSetData_.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : setID({1}) is not exists!", self.ToString(), setID));
        return empty;
    }
    std::stable_sort(it->second.begin(), it->second.end(), StuffData::CompareBySlotIndex);
    return it->second;
}

StuffListTBL::StuffList StuffListTBL::GetDataListByKind(StuffKind kind) {
    StuffList pieces;
    for (const auto& [id, row] : Inst().dicData_) {
        if (row.kind == kind) pieces.push_back(&row);
    }
    return pieces;
}

StuffData StuffListTBL::ReadRow(const TableRow& row) {
    StuffData data;
    data.stuffID = row.Int(0);
    data.kind = static_cast<StuffKind>(row.Int(1));
    data.grade = static_cast<StuffGrade>(row.Int(2));
    data.position = static_cast<StuffPosition>(row.Int(3));
    data.index = row.Int(4);
    data.nameStr = row.Int(5);
    data.icon = row.Text(6);
    data.partsItem_L = row.Int(7);
    data.partsItem_R = row.Int(8);
    data.partsItem_LS = row.Int(9);
    data.partsItem_RS = row.Int(10);
    data.setID = row.Int(11);
    data.iconBG = row.Text(12);
    return data;
}

bool StuffListTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        StuffData data = ReadRow(row);
        const int id = data.stuffID;
        AddUniqueRow(dicData_, id, std::move(data), row);
        const StuffData& added = dicData_.at(id);
        if (added.setID > 0) dicSetData_[added.setID].push_back(&added);
    });
}

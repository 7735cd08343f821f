/*
 * Holds the stuff rows by id, plus an index from set id to pointers at those same rows. RowAdded
 * fills the index, so it is valid only as long as the rows stay in place.
 */
#include "tables/progression/StuffListTBL.h"

#include "engine/log/Debug.h"

#include <algorithm>

// The index goes first, so that it never points at rows the base has dropped.
void StuffListTBL::Destroy() {
    dicSetData_.clear();
    KeyedTable::Destroy();
}

const StuffListTBL::StuffList& StuffListTBL::GetSetDataList(int setID) {
    static const StuffList empty;
    StuffListTBL& self = Inst();
    const auto it = self.dicSetData_.find(setID);
    if (it == self.dicSetData_.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : setID({1}) is not exists!", self.ToString(), setID));
        return empty;
    }
    // Sorts the stored list in place on each call, so the order changes for holders of an earlier
    // reference too.
    std::stable_sort(it->second.begin(), it->second.end(), StuffData::CompareBySlotIndex);
    return it->second;
}

// Builds a new list by walking every row; a kind without rows gives an empty one, unlogged.
StuffListTBL::StuffList StuffListTBL::GetDataListByKind(StuffKind kind) {
    StuffList pieces;
    for (const auto& [id, row] : rows()) {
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

void StuffListTBL::RowAdded(const StuffData& row) {
    // A setID of 0 or below means the piece belongs to no set.
    if (row.setID > 0) dicSetData_[row.setID].push_back(&row);
}

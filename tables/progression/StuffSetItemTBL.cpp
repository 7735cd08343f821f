/*
 * Reads set bonus lines and finds them by set id, either the first row or all of them.
 */
#include "tables/progression/StuffSetItemTBL.h"

const StuffSetData* StuffSetItemTBL::GetData(int setID) {
    return FindFirst([setID](const StuffSetData& row) { return row.setID == setID; });
}

std::vector<const StuffSetData*> StuffSetItemTBL::GetListData(int setID) {
    std::vector<const StuffSetData*> rows;
    // The loop variable must stay a reference: the list keeps its address, and a copy's would
    // dangle.
    for (const StuffSetData& row : Inst().lstData) {
        if (row.setID == setID) rows.push_back(&row);
    }
    return rows;
}

StuffSetData StuffSetItemTBL::ReadRow(const TableRow& row) {
    StuffSetData data;
    data.setID = row.Int(0);
    data.nameStr = row.Int(1);
    data.count = row.Int(2);
    data.addStat = AddStatData(static_cast<AddStatType>(row.Int(3)), row.Int(4));
    return data;
}

/*
 * Loads pairs of an id and a string id into dicData_, keyed by the id in the first column.
 */
#include "tables/PlayerDefineGroupTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineGroupTBL::ToString() const { return Text::Format("PlayerDefineGroupTBL({0})", dicData_.size()); }

bool PlayerDefineGroupTBL::Initialize() { return LoadData("TBL", "PlayerDefineGroup"); }

bool PlayerDefineGroupTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineGroupData data;
        data.tID = row.Int(0);
        data.groupStringID = row.Int(1);
        // The key and the row's own tID come from the same cell, so they agree.
        AddUniqueRow(dicData_, data.tID, data, row);
    });
}

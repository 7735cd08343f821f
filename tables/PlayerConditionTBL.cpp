/*
 * Loads the condition rows by id and logs a lookup that finds none. The map is not cleared by
 * loading, so Destroy has to run before the same ids are read again.
 */
#include "tables/PlayerConditionTBL.h"

#include "tables/TableUtil.h"

std::string PlayerConditionTBL::ToString() const { return Text::Format("PlayerConditionTBL({0})", dicData_.size()); }

bool PlayerConditionTBL::Initialize() { return LoadData("TBL", "PlayerCondition"); }

const PlayerConditionData* PlayerConditionTBL::GetData(int tID) {
    const PlayerConditionTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tID, self, "[TBL] {0} : id({1}) is not exists!");
}

bool PlayerConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerConditionData data;
        data.tID = row.Int(0);
        // Columns 1 to 5 are entries 0 to 4; entries 5 and 6 have no column.
        ReadIntCells(row, 1, std::span<int>(data.rate).first(5));
        // Entries 5 and 6 are stored as the 0 they were initialised with.
        AddUniqueRow(dicData_, data.tID, data, row);
    });
}

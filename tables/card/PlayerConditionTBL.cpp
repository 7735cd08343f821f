#include "tables/card/PlayerConditionTBL.h"

#include "tables/TableUtil.h"

PlayerConditionData PlayerConditionTBL::ReadRow(const TableRow& row) const {
    PlayerConditionData data;
    data.tID = row.Int(0);
    // Columns 1 to 5 are entries 0 to 4; entries 5 and 6 have no column.
    ReadIntCells(row, 1, std::span<int>(data.rate).first(5));
    return data;
}

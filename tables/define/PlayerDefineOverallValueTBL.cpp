/*
 * Reads the position number from column 0 and the weights from column 1 on; defenseValue keeps its
 * 0.
 */
#include "tables/define/PlayerDefineOverallValueTBL.h"

#include "tables/TableUtil.h"

PlayerDefineOverallValueData PlayerDefineOverallValueTBL::ReadRow(const TableRow& row) const {
    PlayerDefineOverallValueData data;
    data.positionID = row.Int(0);
    ReadFloatCells(row, 1, std::span<float>(data.statWeight));
    return data;
}

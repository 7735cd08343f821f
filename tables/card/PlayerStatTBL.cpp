/*
 * Reads the id, rating and gap, then ten statistics from columns 3 to 12.
 */
#include "tables/card/PlayerStatTBL.h"

#include "tables/TableUtil.h"

PlayerStatData PlayerStatTBL::ReadRow(const TableRow& row) const {
    PlayerStatData data;
    data.cardTID = row.Int(0);
    data.rating = row.Int(1);
    data.ratingGap = row.Int(2);
    ReadIntCells(row, 3, std::span<int>(data.stats));
    return data;
}

/*
 * Reads a badge line by column position; the cost type stays a plain number, not cast to
 * MoneyType.
 */
#include "tables/progression/TeamBadgeTBL.h"

#include "tables/TableUtil.h"

TeamBadgeData TeamBadgeTBL::ReadRow(const TableRow& row) {
    TeamBadgeData data;
    data.badgeID = row.Int(0);
    data.rescName = row.Text(1);
    data.nameID = row.Int(2);
    data.descID = row.Int(3);
    data.costType = row.Int(4);
    data.costValue = row.Int(5);
    return data;
}

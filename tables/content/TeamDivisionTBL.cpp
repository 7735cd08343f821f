/*
 * Reads the team of each division and looks it up, with divisions starting at 1.
 */
#include "tables/content/TeamDivisionTBL.h"

#include "tables/TableUtil.h"

const TeamDivisionData* TeamDivisionTBL::GetData(int division) {
    if (division < 1) return nullptr;
    // Named through the base, since GetData alone would recurse.
    return KeyedTable::GetData(division);
}

TeamDivisionData TeamDivisionTBL::ReadRow(const TableRow& row) const {
    TeamDivisionData data;
    data.teamDivision = row.Int(0);
    data.teamTID = row.Int(1);
    return data;
}

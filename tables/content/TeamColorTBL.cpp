/*
 * Reads club colours and looks them up, treating id 0 as no colour.
 */
#include "tables/content/TeamColorTBL.h"

#include "tables/TableUtil.h"

const TeamColorData* TeamColorTBL::GetData(int colorTID) {
    if (colorTID == 0) return nullptr;
    // The qualifier is needed: a plain GetData would call this method again.
    return KeyedTable::GetData(colorTID);
}

TeamColorData TeamColorTBL::ReadRow(const TableRow& row) const {
    TeamColorData data;
    data.nColorTID = row.Int(0);
    data.szColorName = row.Text(1);
    data.color = Engine::Color(row.Float(2), row.Float(3), row.Float(4), 1.0f);
    return data;
}

/*
 * Reads a shadow's id, its colour id and its x and y offset, in that order.
 */
#include "tables/content/ContentsShadowTBL.h"

#include "tables/TableUtil.h"

ContentsShadowData ContentsShadowTBL::ReadRow(const TableRow& row) const {
    ContentsShadowData data;
    data.TID = row.Int(0);
    data.colorTID = row.Int(1);
    data.distance = {row.Int(2), row.Int(3)};
    return data;
}

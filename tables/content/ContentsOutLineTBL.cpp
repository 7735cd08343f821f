/*
 * Reads an outline's id, its colour id and its x and y offset, in that order.
 */
#include "tables/content/ContentsOutLineTBL.h"

#include "tables/TableUtil.h"

ContentsOutLineData ContentsOutLineTBL::ReadRow(const TableRow& row) const {
    ContentsOutLineData data;
    data.TID = row.Int(0);
    data.colorTID = row.Int(1);
    data.distance = {row.Int(2), row.Int(3)};
    return data;
}

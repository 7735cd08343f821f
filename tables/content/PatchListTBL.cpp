/*
 * Reads one entry: its id, name and description ids, then its icon.
 */
#include "tables/content/PatchListTBL.h"

PatchListData PatchListTBL::ReadRow(const TableRow& row) const {
    PatchListData data;
    data.TID = row.Int(0);
    data.nameTID = row.Int(1);
    data.descTID = row.Int(2);
    data.resIcon = row.Text(3);
    return data;
}

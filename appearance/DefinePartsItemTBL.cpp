/*
 * Turns one table row into a part definition, reading its five columns by position.
 */
#include "appearance/DefinePartsItemTBL.h"

DefinePartsItemData DefinePartsItemTBL::ReadRow(const TableRow& row) const {
    DefinePartsItemData d;
    d.TID = row.Int(0);
    d.name = row.Text(1);
    d.type = static_cast<partsType>(row.Int(2));
    d.race = row.Int(3);
    d.resource = row.Text(4);
    return d;
}

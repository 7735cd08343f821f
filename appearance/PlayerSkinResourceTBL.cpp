/*
 * Turns one table row into a skin id and resource name.
 */
#include "appearance/PlayerSkinResourceTBL.h"

PlayerSkinResourceData PlayerSkinResourceTBL::ReadRow(const TableRow& row) const {
    PlayerSkinResourceData d;
    d.skinID = row.Int(0);
    d.resource = row.Text(1);
    return d;
}

/*
 * Turns one table row into a part item, reading the columns by fixed position, so the order here
 * must match the order of the table's columns.
 */
#include "appearance/PlayerDefinePartsItemTBL.h"

#include "base/TableRow.h"

namespace {

PartsItemOption ReadOption(const TableRow& row, size_t col) {
    PartsItemOption o;
    o.eOption = static_cast<GameSetting::GraphicQuality>(row.Int(col));
    o.nMaterialCount = row.Int(col + 1);
    o.szMaterial1 = row.Text(col + 2);
    o.szNormal1 = row.Text(col + 3);
    o.szCube1 = row.Text(col + 4);
    o.szTexture1Path = row.Text(col + 5);
    o.szTexture1 = row.Text(col + 6);
    o.nColor1 = row.Int(col + 7);
    o.szMaterial2 = row.Text(col + 8);
    o.szNormal2 = row.Text(col + 9);
    o.szCube2 = row.Text(col + 10);
    o.szTexture2Path = row.Text(col + 11);
    o.szTexture2 = row.Text(col + 12);
    o.nColor2 = row.Int(col + 13);
    return o;
}

}  // namespace

PartsItemData_old PlayerDefinePartsItemTBL::ReadRow(const TableRow& row) {
    PartsItemData_old d;
    d.nPartsTID = row.Int(0);
    d.szName = row.Text(1);
    d.eType = static_cast<partsType>(row.Int(2));
    d.nSex = row.Int(3);
    d.szMesh = row.Text(4);
    // Each option takes 14 consecutive columns after the 5 common ones: the three blocks start at
    // columns 5, 19 and 33, and the last column read is 33 + 13 = 46.
    for (size_t i = 0; i < d.option.size(); ++i) d.option[i] = ReadOption(row, 5 + 14 * i);
    return d;
}

/*
 * Turns a row of the layout file into the offsets, sizes and scales of the back name, back number
 * and front number, which PartsSettingTBL copies into shader values.
 */
#include "appearance/PartsRanderTextureTBL.h"

#include "base/TableRow.h"
#include "base/text/NumberParse.h"

namespace {

// The front number's cells may be left empty: they read as 0.
float FloatOr0(const TableRow& row, size_t col) { return Text::ParseFloat(row.Text(col)).value_or(0.0f); }

}  // namespace

PartsRanderTexture PartsRanderTextureTBL::ReadRow(const TableRow& row) {
    // The highest cell read is 14, hence 15 cells; cells 1, 7 and 11 are skipped, and the tex
    // slots keep their defaults.
    if (row.size() < 15) row.FailRow(Text::Format("a layout needs 15 cells, the row has {0}", row.size()));
    PartsRanderTexture d;
    d.tID = row.Int(0);
    d.nameBack.offsetX = row.Float(2);
    d.nameBack.offsetY = row.Float(3);
    d.nameBack.width = row.Float(4);
    d.nameBack.height = row.Float(5);
    d.nameBack.bend = row.Float(6);
    d.noBack.offsetX = row.Float(8);
    d.noBack.offsetY = row.Float(9);
    d.noBack.scale = row.Float(10);
    d.noFront.offsetX = FloatOr0(row, 12);
    d.noFront.offsetY = FloatOr0(row, 13);
    d.noFront.scale = FloatOr0(row, 14);
    return d;
}

/*
 * Fills a ShaderData from fixed columns: the name arrays take columns 3 to 6 and 8 to 10, so
 * resizing either affects the numbering after it.
 */
#include "appearance/ShaderTBL.h"

ShaderData ShaderTBL::ReadRow(const TableRow& row) const {
    ShaderData d;
    d.name = row.Text(0);
    d.textureCount = row.Int(1);
    d.textureColorName = row.Text(2);
    for (size_t i = 0; i < d.textureName.size(); ++i) d.textureName[i] = row.Text(3 + i);
    d.valueCount = row.Int(7);
    for (size_t i = 0; i < d.valueName.size(); ++i) d.valueName[i] = row.Text(8 + i);
    d.useBlendColor = row.Flag(11);
    return d;
}

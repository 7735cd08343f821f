/*
 * Finds match colours by id, or finds the row that has a given colour, reporting a miss through
 * the result.
 */
#include "tables/content/InGameColorTBL.h"

bool InGameColorTBL::GetColor(int id, Engine::Color32& color) {
    const InGameColorData* row = nullptr;
    const bool found = GetData(id, row);
    // The output is written on a miss as well, so callers may use it without testing the result.
    color = found ? row->color : Engine::Color32(255, 255, 255, 255);
    return found;
}

bool InGameColorTBL::GetData(int id, const InGameColorData*& row) {
    row = Find(id);
    return row != nullptr;
}

bool InGameColorTBL::GetData(Engine::Color32 color, const InGameColorData*& row) {
    row = nullptr;
    // Colours are not keys, so this walks the rows.
    for (const auto& [id, data] : rows()) {
        if (data.color == color) {
            row = &data;
            break;
        }
    }
    return row != nullptr;
}

InGameColorData InGameColorTBL::ReadRow(const TableRow& row) const {
    InGameColorData data;
    data.TID = row.Int(0);
    data.desc = row.Text(1);
    data.color = Engine::Color32(row.Byte(2), row.Byte(3), row.Byte(4), row.Byte(5));
    return data;
}

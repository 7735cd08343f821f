/*
 * Looks up part colours by TID and reads their rows; GetColor writes its output even on a miss, so
 * callers may ignore the result.
 */
#include "appearance/PartsColorTBL.h"

#include "base/TableRow.h"

bool PartsColorTBL::GetColor(int tid, Engine::Color32& color) {
    const PartsColorData* row = Find(tid);
    color = row ? row->color : Engine::Color32(255, 255, 255, 255);
    return row != nullptr;
}

PartsColorData PartsColorTBL::ReadRow(const TableRow& row) {
    PartsColorData d;
    d.TID = row.Int(0);
    d.color = Engine::Color32(row.Byte(1), row.Byte(2), row.Byte(3), row.Byte(4));
    return d;
}

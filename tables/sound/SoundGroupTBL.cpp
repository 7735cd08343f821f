/*
 * Reads a row's first two cells as group and percent, and turns a missing group into 0.
 */
#include "tables/sound/SoundGroupTBL.h"

std::pair<SoundGroupType, int> SoundGroupTBL::ReadRow(const TableRow& row) const {
    return {static_cast<SoundGroupType>(row.Int(0)), row.Int(1)};
}

int SoundGroupTBL::GetData(SoundGroupType type) {
    const int* percent = KeyedTable::GetData(type);
    return percent ? *percent : 0;
}

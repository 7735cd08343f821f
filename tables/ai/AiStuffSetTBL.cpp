/*
 * Reads an equipment set, dropping unused entries and bonuses as it goes.
 */
#include "tables/ai/AiStuffSetTBL.h"

#include "base/Format.h"
#include "base/TableRow.h"
#include "tables/TableUtil.h"

void AiStuffData::Add(const AddStatData& bonus) {
    if (static_cast<int>(bonus.statType) >= 0 && bonus.statValue > 0) lstAddStat.push_back(bonus);
}

void AiStuffSetDataList::Add(const AiStuffData& entry) {
    // Dropped entries leave no gap, so a position in the list need not be the entry's number in
    // the file.
    if (entry.isValid()) lstAiStuffs.push_back(entry);
}

AiStuffSetDataList AiStuffSetTBL::ReadRow(const TableRow& row) const {
    AiStuffSetDataList set;
    set.tID = row.Int(0);
    for (size_t k = 0; k < 5; ++k) {
        AiStuffData entry;
        entry.stuffID = row.Int(1 + 5 * k);
        for (size_t b = 0; b < 2; ++b) {
            // Each entry spans five columns: for k = 1 the id is column 6 and the second bonus
            // columns 9 and 10.
            const size_t col = 2 + 5 * k + 2 * b;
            entry.Add(AddStatData(static_cast<AddStatType>(row.Int(col)), row.Int(col + 1)));
        }
        set.Add(entry);
    }
    return set;
}

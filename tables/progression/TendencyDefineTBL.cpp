/*
 * Reads tendency lines and finds one by a walk in file order, so the first of repeated ids wins
 * and an unknown id is logged.
 */
#include "tables/progression/TendencyDefineTBL.h"

const PlayerTendencyDefineData* TendencyDefineTBL::GetData(int tendencyID) {
    return FindFirstOrLog([tendencyID](const PlayerTendencyDefineData& row) { return row.tendencyID == tendencyID; },
                          "[TBL] {0} : tendencyID({1}) is not exists!", tendencyID);
}

PlayerTendencyDefineData TendencyDefineTBL::ReadRow(const TableRow& row) {
    PlayerTendencyDefineData data;
    data.tendencyID = row.Int(0);
    data.tendencyName = row.Text(1);
    data.tendencyPrefab = row.Text(2);
    return data;
}

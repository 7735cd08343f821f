/*
 * Turns each line of the shift rules into a record and finds rules by id or by formation group.
 * Loading goes through ReadRow, one row at a time. The lookups then scan the list from the front,
 * so with duplicates the earliest row wins.
 */
#include "tables/ai/AutoDefenseFormationTBL.h"

AutoFormationData AutoDefenseFormationTBL::ReadRow(const TableRow& row) const {
    AutoFormationData data;
    data.TID = row.Int(0);
    data.formationGroupTID = row.Int(1);
    int* const ranges[] = {
        &data.scoreMin,         &data.scoreMax,         &data.inningMin,        &data.inningMax,
        &data.outCountMin,      &data.outCountMax,      &data.strikeCountMin,   &data.strikeCountMax,
        &data.ballCountMin,     &data.ballCountMax,     &data.runnerEmpty,      &data.runner1B,
        &data.runner2B,         &data.runner3B,         &data.runner1B2B,       &data.runner1B3B,
        &data.runner2B3B,       &data.runnerFull,       &data.runner1BSpeedMin, &data.runner1BSpeedMax,
        &data.runner2BSpeedMin, &data.runner2BSpeedMax, &data.runner3BSpeedMin, &data.runner3BSpeedMax,
        &data.HitType,          &data.hitterSpeedMin,   &data.hitterSpeedMax,   &data.hitterPowerMin,
        &data.hitterPowerMax,
    };
    // Cells 2 to 30 in this order.
    size_t cell = 2;
    // The cell number follows from the position in the array: scoreMin is cell 2, runnerEmpty,
    // eleventh in the list, cell 12, and hitterPowerMax cell 30. Moving one entry shifts the
    // meaning of the cells after it.
    for (int* field : ranges) *field = row.Int(cell++);
    data.isAutoIcon = row.Int(31) != 0;
    return data;
}

bool AutoDefenseFormationTBL::TryGetData(int TID, const AutoFormationData*& data) const {
    // A miss sets the caller's pointer to null as well, without a log line.
    data = FindFirst([TID](const AutoFormationData& rule) { return rule.TID == TID; });
    return data != nullptr;
}

const AutoFormationData* AutoDefenseFormationTBL::GetFormationData(int TID) {
    return FindFirstOrLog([TID](const AutoFormationData& rule) { return rule.TID == TID; },
                          "[TBL] {0} : Formation({1}) is not exists!", TID);
}

const AutoFormationData* AutoDefenseFormationTBL::GetDataFromGroupTID(int formGroupTID) {
    return FindFirst([formGroupTID](const AutoFormationData& rule) { return rule.formationGroupTID == formGroupTID; });
}

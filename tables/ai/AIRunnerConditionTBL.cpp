/*
 * Reads the steal-try rows and finds one by linear search, the first match in file order winning.
 * Both lookups return a pointer into the table's own list, or null.
 */
#include "tables/ai/AIRunnerConditionTBL.h"

AIRunnerConditionData AIRunnerConditionTBL::ReadRow(const TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Float(4), row.Float(5), row.Int(6)};
}

// Leaves the situation out, so among rows differing only in situationID the earliest is returned.
const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance) {
    for (const AIRunnerConditionData& row : Inst().lstData) {
        if (row.runnerBase == runnerBase && row.stealChance == stealChance) return &row;
    }
    return nullptr;
}

const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance, int situationID) {
    for (const AIRunnerConditionData& row : Inst().lstData) {
        if (row.runnerBase == runnerBase && row.stealChance == stealChance && row.situationID == situationID)
            return &row;
    }
    return nullptr;
}

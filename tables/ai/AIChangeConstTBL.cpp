/*
 * Turns one line of each computer substitution table into a plain record, strictly by column
 * position, so a cell moved in the file lands in another field without complaint.
 */
#include "tables/ai/AIChangeConstTBL.h"

AIPlayerChangeData AIPlayerChangeConstTBL::ReadRow(const TableRow& row) {
    AIPlayerChangeData d;
    // The array order is the column order: mode is column 0, BSD column 11, which leaves stamina
    // at 12 and pitcherType at 16 to 21.
    int* const ints[] = {&d.mode,  &d.position, &d.inning, &d.outCount, &d.strikeCount, &d.ballCount,
                         &d.runnerState, &d.lead, &d.scoreGap, &d.hits, &d.homerun, &d.BSD};
    size_t col = 0;
    for (int* field : ints) *field = row.Int(col++);
    d.stamina = row.Float(col++);
    d.inningRuns = row.Int(col++);
    d.runs = row.Int(col++);
    d.outs = row.Int(col++);
    for (int& type : d.pitcherType) type = row.Int(col++);
    return d;
}

AIBatterChangeData AIBatterChangeConstTBL::ReadRow(const TableRow& row) {
    return {row.Flag(0), row.Int(1), row.Int(2), row.Flag(3), row.Int(4), row.Int(5)};
}

AIDefenseChangeData AIDefenseChangeConstTBL::ReadRow(const TableRow& row) {
    return {row.Int(0), row.Int(1), row.Flag(2), row.Int(3), row.Int(4)};
}

AIRunnerChangeData AIRunnerChangeConstTBL::ReadRow(const TableRow& row) {
    return {row.Int(0), row.Int(1), row.Flag(2), row.Int(3), row.Int(4)};
}

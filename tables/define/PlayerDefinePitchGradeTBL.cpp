/*
 * Reads pitch grade bands and finds the one that covers a value.
 */
#include "tables/define/PlayerDefinePitchGradeTBL.h"

#include "tables/TableUtil.h"

const PlayerDefinePitchGradeData* PlayerDefinePitchGradeTBL::GetDataByValue(int value) {
    for (const auto& [tID, row] : Inst().rows_) {
        // Where bands touch, the earlier row wins: with 0 to 50 loaded before 50 to 80, the value
        // 50 gets the first.
        if (row.statMin <= value && value <= row.statMax) return &row;
    }
    return nullptr;
}

PlayerDefinePitchGradeData PlayerDefinePitchGradeTBL::ReadRow(const TableRow& row) const {
    PlayerDefinePitchGradeData data;
    data.tID = row.Int(0);
    data.statMin = row.Int(1);
    data.statMax = row.Int(2);
    data.gradeStringID = row.Text(3);
    data.gradeColorID = row.Int(4);
    return data;
}

/*
 * Reads grade bands and answers with the name or colour of the band that covers a value, both
 * through GetData, so the two come from the same row.
 */
#include "tables/define/PlayerDefinePositionGradeTBL.h"

#include "tables/TableUtil.h"

std::optional<std::string> PlayerDefinePositionGradeTBL::GetGradeName(int value) {
    const PlayerDefinePositionGradeData* row = GetData(value);
    // The name is copied into the result, which therefore does not depend on the row staying in
    // the table.
    return row ? std::optional<std::string>(row->gradeName) : std::nullopt;
}

int PlayerDefinePositionGradeTBL::GetGradeColorID(int value) {
    const PlayerDefinePositionGradeData* row = GetData(value);
    return row ? row->gradeColorID : 0;
}

PlayerDefinePositionGradeData PlayerDefinePositionGradeTBL::ReadRow(const TableRow& row) const {
    PlayerDefinePositionGradeData data;
    data.tID = row.Int(0);
    data.minValue = row.Int(1);
    data.maxValue = row.Int(2);
    data.gradeName = row.Text(3);
    data.gradeColorID = row.Int(4);
    return data;
}

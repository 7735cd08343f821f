/*
 * Reads one condition row by cell position; enum cells are cast unchanged, so their numbers must
 * match SkillTypes.h.
 */
#include "tables/progression/SkillConditionTBL.h"

SkillConditionData SkillConditionTBL::ReadRow(const TableRow& row) const {
    SkillConditionData data;
    data.conditionID = row.Int(0);
    data.situationType = static_cast<Skill::SituationType>(row.Int(1));
    data.situationValue = row.Int(2);
    data.situationSymbolType = static_cast<Skill::SituationSymbolType>(row.Int(3));
    return data;
}

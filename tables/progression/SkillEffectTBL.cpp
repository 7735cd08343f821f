/*
 * Reads one effect row by cell position; a kind cell of 0 is B_Contact, and None is -1.
 */
#include "tables/progression/SkillEffectTBL.h"

SkillEffectData SkillEffectTBL::ReadRow(const TableRow& row) const {
    SkillEffectData data;
    data.effectID = row.Int(0);
    data.targetType = static_cast<Skill::TargetType>(row.Int(1));
    data.kindType = static_cast<Skill::EffectKindType>(row.Int(2));
    data.kindValue = row.Int(3);
    return data;
}

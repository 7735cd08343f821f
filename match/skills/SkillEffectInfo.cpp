/*
 * Holds the target list of one effect and reads its kind and amount from the row, with None and 0
 * standing in for a null row.
 */
#include "match/skills/SkillEffectInfo.h"

#include "tables/progression/SkillEffectTBL.h"

namespace Match {

SkillEffectInfo::SkillEffectInfo(const SkillEffectData* data) : data(data) {}

void SkillEffectInfo::Apply(SkillTargetList list) {
    if (list) lstTargetPlayer = std::move(list);
}

void SkillEffectInfo::Clear() { lstTargetPlayer->clear(); }

Skill::EffectKindType SkillEffectInfo::kindType() const {
    return data ? data->kindType : Skill::EffectKindType::None;
}

int SkillEffectInfo::kindValue() const { return data ? data->kindValue : 0; }

}  // namespace Match

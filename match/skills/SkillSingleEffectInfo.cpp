/*
 * Wraps an effect together with an optional counter taken from the skill row. Without a counter
 * the setters do nothing and the type reads None.
 */
#include "match/skills/SkillSingleEffectInfo.h"

#include "match/skills/SkillInfo.h"
#include "tables/progression/SkillListTBL.h"

namespace Match {

SkillSingleEffectInfo::SkillSingleEffectInfo(Player* player, const SkillEffectData* data, const SkillInfo* info)
    : player_(player), skillTID_(info ? info->skillTID() : 0), effectInfo_(std::make_unique<SkillEffectInfo>(data)) {
    // The counter exists only with a skill row: its unit is the row's actionType and its limit the
    // row's actionValue. Without it no refresh counts this record.
    if (info && info->data) {
        actionInfo_.emplace();
        actionInfo_->actionType = info->data->actionType;
        actionInfo_->maxValue = info->data->actionValue;
    }
}

void SkillSingleEffectInfo::AddActionValue(int n) {
    if (actionInfo_) actionInfo_->AddValue(n);
}

void SkillSingleEffectInfo::SetActionValue(int n) {
    if (actionInfo_) actionInfo_->SetValue(n);
}

void SkillSingleEffectInfo::SetActionCurr(int n) {
    if (actionInfo_) actionInfo_->SetCurr(n);
}

Skill::ActionType SkillSingleEffectInfo::actionType() const {
    return actionInfo_ ? actionInfo_->actionType : Skill::ActionType::None;
}

bool SkillSingleEffectInfo::isValid() const { return actionInfo_ && actionInfo_->isValid(); }

}  // namespace Match

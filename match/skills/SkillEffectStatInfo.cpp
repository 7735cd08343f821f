/*
 * Adds the row's amount to one statistic of each target that has a skill layer and subtracts it
 * again on Clear. The statistic is fixed at construction from the kind, and both directions share
 * AddToTargets.
 */
#include "match/skills/SkillEffectStatInfo.h"

#include "club/card/PlayerBase.h"
#include "match/state/Player.h"
#include "tables/card/StatUnit.h"

namespace Match {

SkillEffectStatInfo::SkillEffectStatInfo(const SkillEffectData* data)
    : SkillEffectInfo(data), statType(ConvertStatType(kindType())) {}

PlayerStat SkillEffectStatInfo::ConvertStatType(Skill::EffectKindType kind) {
    using K = Skill::EffectKindType;
    const int value = static_cast<int>(kind);
    if (value >= static_cast<int>(K::B_Contact) && value <= static_cast<int>(K::P_Movement)) {
        return static_cast<PlayerStat>(value);
    }
    return kind == K::P_Mental ? PlayerStat::P_Mental : PlayerStat::Max;
}

void SkillEffectStatInfo::Apply(SkillTargetList list) {
    SkillEffectInfo::Apply(std::move(list));
    // Runs after the base call, so the amount reaches the new targets.
    AddToTargets(kindValue());
}

void SkillEffectStatInfo::Clear() {
    // Must precede the base call, which empties the list: an amount of 5 is taken back as -5 from
    // the targets still held.
    AddToTargets(-kindValue());
    SkillEffectInfo::Clear();
}

// A card without a skill layer has nothing to change.
void SkillEffectStatInfo::AddToTargets(int amount) const {
    for (Player* target : *lstTargetPlayer) {
        if (target == nullptr || !target->playerBase()) continue;
        if (StatUnit* layer = target->playerBase()->skillStatus()) layer->Add(statType, amount);
    }
}

}  // namespace Match

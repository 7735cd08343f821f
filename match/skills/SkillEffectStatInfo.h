#pragma once

#include "match/skills/SkillEffectInfo.h"
#include "tables/card/PlayerStat.h"

namespace Match {

// The statistic-changing effect: adds its amount to one statistic of each target card's skill
// layer and takes it back on clear.
class SkillEffectStatInfo : public SkillEffectInfo {
public:
    explicit SkillEffectStatInfo(const SkillEffectData* data);

    // A null list applies to the targets already held.
    void Apply(SkillTargetList list) override;
    void Clear() override;

    // Kinds 0..7 keep their value, P_Mental is 9 (the kinds have no physical statistic), any
    // other kind is Max.
    static PlayerStat ConvertStatType(Skill::EffectKindType kind);

    PlayerStat statType = PlayerStat::Max;

private:
    void AddToTargets(int amount) const;
};

}  // namespace Match

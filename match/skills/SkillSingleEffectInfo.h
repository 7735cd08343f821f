#pragma once

#include "match/skills/ISkillEffect.h"
#include "match/skills/SkillActionInfo.h"

#include <memory>
#include <optional>

struct SkillEffectData;

namespace Match {

class SkillInfo;

// The effect record of a single-play match, with a duration counter in the skill's unit.
class SkillSingleEffectInfo : public ISkillEffect {
public:
    SkillSingleEffectInfo(Player* player, const SkillEffectData* data, const SkillInfo* info);

    Player* player() const override { return player_; }
    int skillTID() const override { return skillTID_; }
    SkillEffectInfo* effectInfo() const override { return effectInfo_.get(); }
    void Apply(SkillTargetList list) override { effectInfo_->Apply(std::move(list)); }
    void Clear() override { effectInfo_->Clear(); }

    void AddActionValue(int n);
    void SetActionValue(int n);
    void SetActionCurr(int n);
    // None without a counter.
    Skill::ActionType actionType() const;
    // The counter has passed its limit.
    bool isValid() const;
    // Null without a skill row.
    const SkillActionInfo* actionInfo() const { return actionInfo_ ? &*actionInfo_ : nullptr; }

private:
    Player* player_ = nullptr;
    int skillTID_ = 0;
    std::unique_ptr<SkillEffectInfo> effectInfo_;
    std::optional<SkillActionInfo> actionInfo_;
};

}  // namespace Match

#pragma once

#include "match/skills/ISkillEffect.h"

#include <memory>

struct SkillEffectData;

namespace Match {

class SkillInfo;

// The effect record of a versus match: no duration counter, so no refresh ever ends it.
class SkillNetEffectInfo : public ISkillEffect {
public:
    SkillNetEffectInfo(Player* player, const SkillEffectData* data, const SkillInfo* info);

    Player* player() const override { return player_; }
    int skillTID() const override { return skillTID_; }
    SkillEffectInfo* effectInfo() const override { return effectInfo_.get(); }
    void Apply(SkillTargetList list) override { effectInfo_->Apply(std::move(list)); }
    void Clear() override { effectInfo_->Clear(); }

private:
    Player* player_ = nullptr;
    int skillTID_ = 0;
    std::unique_ptr<SkillEffectInfo> effectInfo_;
};

}  // namespace Match

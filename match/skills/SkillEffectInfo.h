#pragma once

#include "tables/progression/SkillTypes.h"

#include <memory>
#include <vector>

struct SkillEffectData;

namespace Match {

class Player;

// The players an effect reaches. A list handed to Apply becomes the effect's own list (shared,
// not copied). The match players belong to their teams, which outlive every effect.
using SkillTargetList = std::shared_ptr<std::vector<Player*>>;

// The effect of one effect row: its targets, kind and amount. It changes no statistic; the row
// belongs to the skill effect table.
class SkillEffectInfo {
public:
    explicit SkillEffectInfo(const SkillEffectData* data);
    virtual ~SkillEffectInfo() = default;

    // A null list keeps the targets as they are.
    virtual void Apply(SkillTargetList list);
    virtual void Clear();

    Skill::EffectKindType kindType() const;
    int kindValue() const;

    const SkillEffectData* data = nullptr;
    SkillTargetList lstTargetPlayer = std::make_shared<std::vector<Player*>>();
};

}  // namespace Match

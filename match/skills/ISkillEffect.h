#pragma once

#include "match/skills/SkillEffectInfo.h"

namespace Match {

class Player;

// One effect record of a skill that took hold: its holder, its skill and its effect. The
// match's effect list owns the records (shared with the lists handed to its clear callback).
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;

    virtual Player* player() const = 0;
    virtual int skillTID() const = 0;
    virtual SkillEffectInfo* effectInfo() const = 0;
    virtual void Apply(SkillTargetList list) = 0;
    virtual void Clear() = 0;
};

}  // namespace Match

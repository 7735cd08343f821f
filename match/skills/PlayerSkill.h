#pragma once

#include "match/skills/SkillInfo.h"

#include <vector>

class PlayerBase;
struct SkillData;

namespace Match {

class Player;

// The skills a match player holds: the card's valid skills as skill-list rows, in the card's
// slot order. One per match player, living as long as it.
class PlayerSkill {
public:
    explicit PlayerSkill(const Player* player);
    PlayerSkill() = default;

    // The card's skills above level 0 that have a row; the others are skipped.
    void Add(const Player* player);
    void Add(const PlayerBase* card);
    void Add(const SkillData* data);
    void Reset();
    // The first skill of that id (a skill without a row counts as id 0); null when none.
    SkillInfo* GetInfo(int skillTID);

    std::vector<SkillInfo> lstInfo;
};

}  // namespace Match

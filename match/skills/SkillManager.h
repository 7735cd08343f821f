#pragma once

#include "match/skills/SkillCondition.h"
#include "match/skills/SkillEffectListInfo.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;
class ISkillMatchLink;
class ISkillEffect;
class Player;
class SkillInfo;

// Decides once per pitch which skills take hold, and passes every entered game state on to the
// effect list, whose ended records it clears. One per match; the game manager and the link
// belong to the match and outlive it.
class SkillManager {
public:
    SkillManager(GameManager* gameMgr, ISkillMatchLink* link);
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // The current batter, the runners on first, second and third, then the defending fielders.
    void ApplySkill();
    // Each skill: takes hold when its condition holds and it was not active; then the active
    // flag follows the condition.
    void ApplySkill(Player* player);
    void ApplySkill(Player* player, SkillInfo* info);
    // Applies a skill without its condition.
    void AddSkill(int playerTID, bool isHome, int skillTID);
    // The entered game state's value.
    void Refresh(int state);
    void Clear(const SkillEffectListInfo::EffectList& list);
    void Clear(const std::shared_ptr<ISkillEffect>& effect);
    void Clear(int playerTID, bool isHome, int skillTID);

    const ISkillMatchLink* link() const { return link_; }

    GameManager* gameMgr = nullptr;
    SkillCondition condition;
    SkillEffectListInfo effectListInfo;

private:
    ISkillMatchLink* link_ = nullptr;
};

}  // namespace Match

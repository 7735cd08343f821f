#pragma once

#include "match/skills/ISkillEffect.h"
#include "match/skills/SkillEffectInfo.h"
#include "tables/progression/SkillTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SkillData;
struct SkillEffectListData;

namespace Match {

class GameManager;
class ISkillMatchLink;
class Player;
class SkillInfo;
class SkillSingleEffectInfo;

// Every effect record of one match, in the order built: builds the records of a skill that
// takes hold and writes its log, and at the entered game states counts the records' units and
// hands those that ended to its clear callback. Owned by the skill manager.
class SkillEffectListInfo {
public:
    using EffectList = std::vector<std::shared_ptr<ISkillEffect>>;
    using SingleList = std::vector<std::shared_ptr<SkillSingleEffectInfo>>;

    // The game-state values that count units.
    static constexpr int StateBatterAdmission = 6;
    static constexpr int StateReady2Hit = 8;
    static constexpr int StateThrowWait = 10;
    static constexpr int StateChangeInning = 22;
    static constexpr int StateGameEnd = 31;

    SkillEffectListInfo(const GameManager* gameMgr, ISkillMatchLink* link) : gameMgr_(gameMgr), link_(link) {}

    // One record per effect row of the skill, with its targets, then the skill log.
    void Apply(Player* holder, const SkillInfo* info);
    SkillTargetList GetTargetPlayers(Skill::TargetType targetType, Player* holder) const;
    // Nothing for a null holder, skill row or rows.
    void OnLog(const Player* holder, const SkillData* skill, const SkillEffectListData* rows) const;
    // The entered game state's value; only the five counting states do anything.
    void Refresh(int state);
    void SetRefreshEffect(SingleList& list, int state) const;
    SingleList GetRefreshEffectInfos(Skill::ActionType actionType) const;
    std::shared_ptr<ISkillEffect> GetEffectInfo(int playerTID, bool isHome, int skillTID) const;
    // Removes the first occurrence.
    void Clear(const ISkillEffect* record);

    EffectList lstInfo;
    std::function<void(const EffectList&)> onClear;

private:
    // The records of that unit whose last seen value differs from now; each takes the new value.
    void SelectChanged(SingleList& list, Skill::ActionType actionType, int now) const;

    const GameManager* gameMgr_ = nullptr;
    ISkillMatchLink* link_ = nullptr;
};

}  // namespace Match

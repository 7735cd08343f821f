#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/card/IRating.h"
#include "tables/progression/SkillTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One level of one skill. The three sprites are in the player-skill atlas.
struct SkillData : IRating {
    int skillID = 0;
    int skillLevel = 0;
    int skillNameStringID = 0;
    int skillDescStringID = 0;
    int conditionID = 0;  // in SkillConditionTBL
    int effectID = 0;     // in SkillEffectTBL
    Skill::ActionType actionType = Skill::ActionType::None;
    int actionValue = 0;
    std::string skillIcon;
    std::string skillBG;
    std::string skillEdge;
    int rating = 0;

    int GetRating() const override { return rating; }
    void SetRating(int points) { rating = points; }
};

// The level rows of one skill in file order.
struct SkillDataList {
    int skillID = 0;
    int maxLevel = 0;
    std::vector<SkillData> lstData;

    // The first row of the level, or null.
    const SkillData* GetData(int skillLevel) const;
};

// "SkillList": every skill's level rows; a level repeated within a skill is dropped.
class SkillListTBL : public Singleton<SkillListTBL>, public ITable {
public:
    std::string ToString() const override;  // "SkillList(40)", without "TBL"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const SkillDataList* GetDataList(int skillID);
    // Null for a level the skill lacks, without a log.
    static const SkillData* GetData(int skillID, int skillLevel);

    const OrderedMap<int, SkillDataList>& dicData() const { return dicData_; }

protected:
    SkillListTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, SkillDataList> dicData_;
};

#pragma once

#include "base/GroupedTable.h"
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
class SkillListTBL : public GroupedTable<SkillListTBL, int, SkillDataList> {
public:
    static constexpr std::string_view fileName = "SkillList";
    static constexpr std::string_view description = "SkillList({0})";  // without "TBL"
    static constexpr std::string_view missFormat = "[TBL] {0} : skillID({1}) is not exists!";

    // Null, and the miss logged.
    static const SkillDataList* GetDataList(int skillID) { return GroupedTable::GetData(skillID); }
    // Null for a level the skill lacks, without a log.
    static const SkillData* GetData(int skillID, int skillLevel);
    const RowMap& dicData() const { return rows_; }

    SkillData ReadRow(const TableRow& row) const;
    static int KeyOf(const SkillData& data) { return data.skillID; }
    // A level the skill already holds is logged and dropped.
    static void Join(SkillDataList& list, SkillData&& data);

protected:
    SkillListTBL() = default;
};

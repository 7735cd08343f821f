#pragma once

#include "base/GroupedTable.h"
#include "tables/progression/SkillTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One effect of a skill: a statistic change for a group of players.
struct SkillEffectData {
    int effectID = 0;
    Skill::TargetType targetType = Skill::TargetType::None;
    Skill::EffectKindType kindType = Skill::EffectKindType::None;
    int kindValue = 0;
};

// An effect list: every row applies, in file order.
struct SkillEffectListData {
    int effectID = 0;
    std::vector<SkillEffectData> lstData;
};

// "SkillEffect": rows grouped by effect id; repeated rows all stay.
class SkillEffectTBL : public GroupedTable<SkillEffectTBL, int, SkillEffectListData> {
public:
    static constexpr std::string_view fileName = "SkillEffect";
    static constexpr std::string_view description = "SkillEffectTBL({0})";  // the ids held
    static constexpr std::string_view missFormat = "[TBL] {0} : effectID({1}) is not exists!";

    // Null, and the miss logged.
    static const SkillEffectListData* GetDataList(int effectID) { return GetData(effectID); }
    const RowMap& dicData() const { return rows_; }

    SkillEffectData ReadRow(const TableRow& row) const;
    static int KeyOf(const SkillEffectData& data) { return data.effectID; }
    static void Join(SkillEffectListData& list, SkillEffectData&& data) {
        list.effectID = data.effectID;
        list.lstData.push_back(data);
    }

protected:
    SkillEffectTBL() = default;
};

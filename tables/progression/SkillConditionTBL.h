#pragma once

#include "base/GroupedTable.h"
#include "tables/progression/SkillTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One situation test of a skill's condition list.
struct SkillConditionData {
    int conditionID = 0;
    Skill::SituationType situationType = Skill::SituationType::eSituation_Inning;
    int situationValue = 0;
    Skill::SituationSymbolType situationSymbolType = Skill::SituationSymbolType::None;
};

// A condition list: every row must hold, tested in file order.
struct SkillConditionListData {
    int conditionID = 0;
    std::vector<SkillConditionData> lstData;
};

// "SkillCondition": rows grouped by condition id; repeated rows all stay.
class SkillConditionTBL : public GroupedTable<SkillConditionTBL, int, SkillConditionListData> {
public:
    static constexpr std::string_view fileName = "SkillCondition";
    static constexpr std::string_view description = "SkillConditionTBL({0})";  // the ids held
    static constexpr std::string_view missFormat = "[TBL] {0} : conditionID({1}) is not exists!";

    // Null, and the miss logged.
    static const SkillConditionListData* GetDataList(int conditionID) { return GetData(conditionID); }
    const RowMap& dicData() const { return rows_; }

    SkillConditionData ReadRow(const TableRow& row) const;
    static int KeyOf(const SkillConditionData& data) { return data.conditionID; }
    static void Join(SkillConditionListData& list, SkillConditionData&& data) {
        list.conditionID = data.conditionID;
        list.lstData.push_back(data);
    }

protected:
    SkillConditionTBL() = default;
};

#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class SkillConditionTBL : public Singleton<SkillConditionTBL>, public ITable {
public:
    std::string ToString() const override;  // "SkillConditionTBL(12)", the ids held
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const SkillConditionListData* GetDataList(int conditionID);

    const OrderedMap<int, SkillConditionListData>& dicData() const { return dicData_; }

protected:
    SkillConditionTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, SkillConditionListData> dicData_;
};

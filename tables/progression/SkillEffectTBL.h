#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class SkillEffectTBL : public Singleton<SkillEffectTBL>, public ITable {
public:
    std::string ToString() const override;  // "SkillEffectTBL(12)", the ids held
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const SkillEffectListData* GetDataList(int effectID);

    const OrderedMap<int, SkillEffectListData>& dicData() const { return dicData_; }

protected:
    SkillEffectTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, SkillEffectListData> dicData_;
};

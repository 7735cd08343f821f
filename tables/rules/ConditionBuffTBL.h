#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(ConditionBuffData, int,
          (Pitcher_Condition_Best_Control, 0), (Pitcher_Condition_Good_Control), (Pitcher_Condition_Normal_Control),
          (Pitcher_Condition_Bad_Control), (Pitcher_Condition_Worst_Control), (Pitcher_Condition_Best_Breaking),
          (Pitcher_Condition_Good_Breaking), (Pitcher_Condition_Normal_Breaking), (Pitcher_Condition_Bad_Breaking),
          (Pitcher_Condition_Worst_Breaking), (Batter_Condition_Best_BattingEye),
          (Batter_Condition_Good_BattingEye), (Batter_Condition_Normal_BattingEye),
          (Batter_Condition_Bad_BattingEye), (Batter_Condition_Worst_BattingEye), (Batter_Condition_Best_Contact),
          (Batter_Condition_Good_Contact), (Batter_Condition_Normal_Contact), (Batter_Condition_Bad_Contact),
          (Batter_Condition_Worst_Contact), (Max))

// One number per day-condition grade, best to worst, of the pitcher's control and breaking balls
// and the batter's batting eye and contact.
class ConditionBuffTBL : public RuleVectorTBL<ConditionBuffTBL, ConditionBuffData> {
public:
    static constexpr RuleVectorSpec spec{"ConditionBuff", "ConditionBuffTBL({0})", 0, "rule"};
    static constexpr int Count = static_cast<int>(ConditionBuffData::Max);

protected:
    ConditionBuffTBL() = default;
};

#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(IngameCommonData, int,
          (VsUser_ActionLimitTime, 0), (VsUser_SubstituteCount), (VsUser_SubstituteTime), (Team_LimitScore),
          (VsUser_WatchGame_ConversionTime), (NetworkLaytencyTime_WarningPing),
          (NetworkLaytencyTime_ForceMovePing), (NetworkLaytency_CheckTime), (Longhit_Checker),
          (Inn3_SaveCondition), (AIPiching_DelayTime), (AIPiching_DelayTime_Runner), (Limint_MaxInning),
          (PlayTimeOver), (PitchInfoTime), (ReadayTime), (VsUser_PlayerInfoTime), (Max))

// Match-wide values of play: action time limits, substitutions, the score limit, network
// latency thresholds and the pitch and ready times.
class IngameCommonTBL : public RuleVectorTBL<IngameCommonTBL, IngameCommonData> {
public:
    static constexpr RuleVectorSpec spec{"IngameCommon", "IngameCommonTBL({0})", 0, "rule"};
    static constexpr int Count = static_cast<int>(IngameCommonData::Max);

protected:
    IngameCommonTBL() = default;
};

#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(CorrectionStatValueData, int,
          (Stat_Variation_Max, 0), (Stat_Variation_Min), (HittedFastBallSpeed_Limit), (HittedBreakingBallSpeed_Limit),
          (NormalPitchTension_Limit), (NormalPitchDirection_Limit), (NormalGuessRange_Limit),
          (PinchPitchTension_Limit), (PinchPitchDirection_Limit), (PinchGuessRange_Limit), (CareLessPitch_Limit),
          (HBPPitch_Limit), (PastPitch_Limit), (Max))

// The limits and ranges the match applies to statistic gaps and pitch values. Stat_Variation_Max
// is the low end of the gap, Stat_Variation_Min the high end.
class CorrectionStatValueTBL : public RuleVectorTBL<CorrectionStatValueTBL, CorrectionStatValueData> {
public:
    static constexpr RuleVectorSpec spec{"CorrectionStatValue", "CorrectionStatValueTBL({0})", 0, "rule"};
    static constexpr int Count = static_cast<int>(CorrectionStatValueData::Max);

protected:
    CorrectionStatValueTBL() = default;
};

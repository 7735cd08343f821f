#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(DefaultCommonData, int,
          (Stat_Max, 0), (Stat_Min), (Pitching_Distance), (Szone_Width), (Szone_Height), (Szone_YPos),
          (SwingZone_Width), (SwingZone_Height), (PitchingZone_Width), (PitchingZone_Height),
          (Distance_Pull_Foul_Max), (Distance_Pull_Foul_Min), (Distance_Pull_Hit), (Distance_Push_Hit),
          (Distance_Push_Foul_Min), (Distance_Push_Foul_Max), (Ball_Distance_Area1), (Ball_Distance_Area2),
          (Ball_Distance_Area3), (Ball_Distance_Area4), (Ball_Area1_Decrease), (Ball_Area2_Decrease),
          (Ball_Area3_Decrease), (Ball_Area4_Decrease), (Ball_Area5_Decrease), (Throw_Deceleration),
          (Batting_Deceleration), (DefaultShowRatio), (BallTracking_UI), (BallTracking_Timing_UI),
          (Joystick_CenterRange), (CONDITION_EFFECT_WORST), (CONDITION_EFFECT_BAD), (CONDITION_EFFECT_NORMAL),
          (CONDITION_EFFECT_GOOD), (CONDITION_EFFECT_BEST), (Max))

// Match-wide base values: the statistic limits, the pitching distance, the strike, swing and
// pitching zones, hit distances, ball decelerations and condition effects.
class DefaultCommonTBL : public RuleVectorTBL<DefaultCommonTBL, DefaultCommonData> {
public:
    static constexpr RuleVectorSpec spec{"DefaultCommon", "DefaultCommonTBL({0})", 0, "rule"};
    static constexpr int Count = static_cast<int>(DefaultCommonData::Max);

protected:
    DefaultCommonTBL() = default;
};

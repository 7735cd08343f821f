/*
 * Names the lines of the pitching adjustment table, pairing the two ends of each rule. The Max end
 * comes first up to Add_Mental_Stat_Control_Gauge_Speed_Min at 35; from
 * Pitchig_Control_Min_Add_Good_Range at 36 the Min end does. The last eight names combine two
 * ends: the stamina end changes fastest, then the velocity end, then SP or Relief.
 * Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN is thus 48 + 2 + 1 = 51, and its Relief
 * counterpart lies four further on, at 55.
 */
#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(AddPitcherData, int,
          (Add_NormalTensionValue_Max, 0), (Add_NormalTensionValue_Min),
          (Add_ScoringPositionTensionValue_Max), (Add_ScoringPositionTensionValue_Min),
          (Add_NormalControlDirection_Max), (Add_NormalControlDirection_Min),
          (Add_ScoringPositionControlDirection_Max), (Add_ScoringPositionControlDirection_Min),
          (Add_PitchingBallPowerRand_Max), (Add_PitchingBallPowerRand_Min), (Add_CarelessPitch_Max),
          (Add_CarelessPitch_Min), (Add_HitByPitch_Max), (Add_HitByPitch_Min), (Add_Pastball_Max),
          (Add_Pastball_Min), (Add_FastBallPower_Max), (Add_FastBallPower_Min), (Add_BreakingBallPower_Max),
          (Add_BreakingBallPower_Min), (Add_Control_Max_Section_Center), (Add_Control_Min_Section_Center),
          (Add_Control_Max_Section_Out), (Add_Control_Min_Section_Out), (Add_Control_Max_Perfect_Section),
          (Add_Control_Min_Perfect_Section), (Add_Control_Max_Good_Section), (Add_Control_Min_Good_Section),
          (Add_Normal_Control_Max_Perfect_Section_Ratio), (Add_Normal_Control_Min_Perfect_Section_Ratio),
          (Add_Normal_Control_Max_Good_Section_Ratio), (Add_Normal_Control_Min_Good_Section_Ratio),
          (Add_Good_Control_Max_Perfect_Section_Ratio), (Add_Good_Control_Min_Perfect_Section_Ratio),
          (Add_Mental_Stat_Control_Gauge_Speed_Max), (Add_Mental_Stat_Control_Gauge_Speed_Min),
          (Pitchig_Control_Min_Add_Good_Range), (Pitchig_Control_Max_Add_Good_Range),
          (Pitchig_Control_Min_Add_Normal_Range), (Pitchig_Control_Max_Add_Normal_Range),
          (Add_Control_Min_Pitchig_Best_Ratio), (Add_Control_Max_Pitchig_Best_Ratio),
          (Add_Control_Min_Pitchig_Good_Ratio), (Add_Control_Max_Pitchig_Good_Ratio),
          (Add_Control_Min_Pitchig_Normal_Ratio), (Add_Control_Max_Pitchig_Normal_Ratio),
          (Add_Mantal_Min_Gauge_Speed_modify), (Add_Mantal_Max_Gauge_Speed_modify),
          (Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX), (Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX),
          (Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN), (Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN),
          (Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX),
          (Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX),
          (Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN),
          (Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN), (Max))

// Pitching rules interpolated by a pitcher's statistics: tension, control sections and
// ratios, careless pitches, hit-by-pitch and pastball chances, ball power and stamina loss.
class AddPitcherTBL : public RuleVectorTBL<AddPitcherTBL, AddPitcherData> {
public:
    // A static constexpr member is implicitly inline, so this header can be included in many
    // places without a separate definition in a source file.
    static constexpr RuleVectorSpec spec{"AddPitcher", "AddPitcherTBL({0})", 0, "rule"};
    // Max lands on 56, so the rules run from 0 to 55. Taking the count from the enum, not from a
    // written number, keeps the two in step when a rule is added before Max.
    static constexpr int Count = static_cast<int>(AddPitcherData::Max);

protected:
    AddPitcherTBL() = default;
};

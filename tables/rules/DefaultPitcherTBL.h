/*
 * Gives the pitching constants their numbering and binds that numbering to a table type, leaving
 * the loading and lookup to RuleVectorTBL. The class passes itself and its enum to that base,
 * which ties the shared code to this table's spec and Count. A member's number is also the number
 * of its line in the data, counted from 0, so enum and data have to change together. A member
 * inserted in the middle moves the later ones down a line, and values would land under the wrong
 * names without an error from the compiler.
 */
#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(DefaultPitcherData, int,
          (PitchingSpeedControl, 0), (PitchingTensionValueCenter), (PitchingTensionValueBorder),
          (PitchingTensionValueOutMost), (PitchingTensionBoundary1), (PitchingTensionBoundary2),
          (PitchingTensionBoundary3), (PitchingTensionBoundary4), (PitchingTensionBoundary5),
          (PitchingControlDirectionCenter), (PitchingControlDirectionBorder),
          (PitchingControlDirectionOutMost), (PitchingTensionBoundary1Prob), (PitchingTensionBoundary2Prob),
          (PitchingTensionBoundary3Prob), (PitchingTensionBoundary4Prob), (PitchingTensionBoundary5Prob),
          (PitchingCarelessPitchDefault), (PitchingHitByPitchDefault), (PitchingPastballDefault),
          (PitchingCarelessPitchBallPower), (PitchingCarelessPitchBallSpeed),
          (PitchingCarelessPitchBallBreaking), (PitchingFastBallPowerDefault),
          (PitchingBreakingBallPowerDefault), (PitchingBallPowerRand), (PitchingBallSpeedRand),
          (PitchingDecreaseStamina), (PitchingDecreaseStaminaOther), (PitchingPickOffDecreaseStamina),
          (PitchingPickOffLimit), (PitchingFatigueLimit), (PitchingFatigueOwn), (PitchingFatigueOther),
          (PitchingStaminaRecovery), (PitchingFatigueRecovery1), (PitchingFatigueRecovery2),
          (PitchingFatiguePanelty1), (PitchingFatiguePanelty2), (PitchingFatiguePanelty3),
          (PitchingFatiguePanelty4), (PitchingFatiguePanelty5), (PitchingFatiguePaneltyValue1),
          (PitchingFatiguePaneltyValue2), (PitchingFatiguePaneltyValue3), (PitchingFatiguePaneltyValue4),
          (PitchingFatiguePaneltyValue5), (PitchingPastballLocationHeight),
          (PitchingHitByPitchLocationIncourse), (PitchingPastballHAngle_Max), (PitchingPastballHAngle_Min),
          (PitchingPastballLAngle), (PitchingPastballRAngle), (PitchingPastballPower_Max),
          (PitchingPastballPower_Min), (Stamina_100_Perfect_Gauge), (Stamina_100_Good_Gauge),
          (Stamina_100_Normal_Gauge), (Perfect_Fade_Stamina_Scetion), (Good_Fade_Stamina_Scetion),
          (Normal_Fade_Stamina_Scetion), (SP_Pitching_Decrease_Stamina_Max),
          (SP_Pitching_Decrease_Stamina_Min), (RP_Pitching_Decrease_Stamina_Max),
          (RP_Pitching_Decrease_Stamina_Min), (Pitchig_Target_Range_Best), (Pitchig_Extend_Center_Good_Range),
          (Pitchig_Extend_Side_Good_Range), (Pitchig_Extend_Center_Normal_Range),
          (Pitchig_Extend_Side_Normal_Range), (Pitchig_Target_Ratio), (Stamina_Panelty_1_Area),
          (Stamina_Panelty_2_Area), (Stamina_Panelty_3_Area), (Stamina_Panelty_4_Area),
          (Stamina_Panelty_5_Area), (Stamina_Panelty_1_Area_Stuff), (Stamina_Panelty_2_Area_Stuff),
          (Stamina_Panelty_3_Area_Stuff), (Stamina_Panelty_4_Area_Stuff), (Stamina_Panelty_5_Area_Stuff),
          (Stamina_Panelty_1_Area_Move), (Stamina_Panelty_2_Area_Move), (Stamina_Panelty_3_Area_Move),
          (Stamina_Panelty_4_Area_Move), (Stamina_Panelty_5_Area_Move), (Stamina_Panelty_1_Area_Con),
          (Stamina_Panelty_2_Area_Con), (Stamina_Panelty_3_Area_Con), (Stamina_Panelty_4_Area_Con),
          (Stamina_Panelty_5_Area_Con), (Pitching_Gauge_Normal_Speed), (Stamina_MAX_Value), (Max))

// Base values of pitching: tension and control boundaries, careless and wild pitches, ball
// power, stamina, fatigue and their penalties.
class DefaultPitcherTBL : public RuleVectorTBL<DefaultPitcherTBL, DefaultPitcherData> {
public:
    // The 0 is the cell that holds the value, so a line starts with its number; a table whose
    // lines open with two label cells gives 2 here. The {0} is a placeholder for Text::Format, as
    // in the other tables' descriptions.
    static constexpr RuleVectorSpec spec{"DefaultPitcher", "DefaultPitcherTBL({0})", 0, "rule"};
    // Max follows the last real member, so its number equals how many there are:
    // PitchingSpeedControl is 0, Stamina_MAX_Value is 92 and Count is 93. This holds while the
    // numbering starts at 0 without gaps and Max stays last.
    static constexpr int Count = static_cast<int>(DefaultPitcherData::Max);

protected:
    // Protected, so outside code cannot declare a table of its own beside the shared one.
    DefaultPitcherTBL() = default;
};

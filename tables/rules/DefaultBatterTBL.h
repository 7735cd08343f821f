/*
 * Names the lines of the base batting table, where single values are mixed with small groups, so
 * no one pattern gives a position. Names ending in MIN and MAX put the minimum first, but the
 * bunted angles run from VMax through VCenter to VMin. Colour steps are consecutive:
 * PitchPerColor1 is 102, so PitchPerColor4 is 102 + 3 = 105, and the hot-cold steps follow from
 * 108. The power steps at 90 to 101 are uneven: HitBallVAnglePowerMinus10 is 94 and
 * HitBallVAnglePowerPlus30 is 95, so a position cannot be worked out from the power by a single
 * division.
 */
#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(DefaultBatterData, int,
          (GuessBallRange, 0), (HitZoneWidth), (HitZoneHeight), (CutZoneWidth), (CutZoneHeight),
          (PowerZoneWidth), (PowerZoneHeight), (CutZoneHitRate), (CutZoneFoulRate), (CutZoneHitPower),
          (CutZoneSpotHeightUp_V_MIN), (CutZoneSpotHeightUp_V_MAX), (CutZoneSpotHeightUp_H_MIN),
          (CutZoneSpotHeightUp_H_MAX), (CutZoneSpotWidth_L_V_MIN), (CutZoneSpotWidth_L_V_MAX),
          (CutZoneSpotWidth_L_H_MIN), (CutZoneSpotWidth_L_H_MAX), (CutZoneSpotWidth_R_V_MIN),
          (CutZoneSpotWidth_R_V_MAX), (CutZoneSpotWidth_R_H_MIN), (CutZoneSpotWidth_R_H_MAX),
          (CutZoneSpotHeightDown_V_MIN), (CutZoneSpotHeightDown_V_MAX), (CutZoneSpotHeightDown_H_MIN),
          (CutZoneSpotHeightDown_H_MAX), (HitzoneHitPower), (SweetSpot_Heightup_V), (SweetSpot_HeightDown_V),
          (HitzoneSpot_H_MIN), (HitzoneSpot_H_MAX), (HitzoneSpot_Topup_V_Up), (HitzoneSpot_Topup_V_Down),
          (HitzoneSpot_TopDown_V_Up), (HitzoneSpot_TopDown_V_Down), (HitzoneSpot_Centerup_V_Up),
          (HitzoneSpot_Centerup_V_Down), (HitzoneSpot_Centerdown_V_Up), (HitzoneSpot_Centerdown_V_Down),
          (HitzoneSpot_Lowerup_V_Up), (HitzoneSpot_Lowerup_V_Down), (HitzoneSpot_Lowerdown_V_Up),
          (HitzoneSpot_Lowerdown_V_Down), (PowerZoneHitPower), (Normal_HitPower), (GuessBallHitSpeed),
          (GuessBallBuntedSpeed), (GuessBallBuntedAngleL), (GuessBallBuntedAngleR),
          (GuessBallBuntedAngleVMax), (GuessBallBuntedAngleVCenter), (GuessBallBuntedAngleVMin),
          (NormalBuntedSpeed), (NormalBuntedAngleL), (NormalBuntedAngleR), (NormalBuntedAngleVMax),
          (NormalBuntedAngleVCenter), (NormalBuntedAngleVMin), (NormalBuntedFoulPorb), (ChaseAccelRate),
          (ChaseAccuracy), (NormalZoneHittingProb), (NormalZoneFoulProb), (NormalZoneFoulProbBackNet),
          (FoulBackNetPlusAngleDefaultV), (FoulBackNetPlusAngleVMax), (FoulPullPlusAngleDefaultH),
          (FoulPullPlusAngleHMax), (FoulPushPlusAngleDefaultH), (FoulPushPlusAngleHMax),
          (HitBallPowerPullBatting), (HitBallPowerPushBatting), (HitBallPowerSpot),
          (HitBallPowerSpotWidthOut), (HitBallPowerSpotWidthIn), (HitBallPowerSpotHeight),
          (HitBallPowerNormalWidthOut), (HitBallPowerNormalWidthIn), (HitBallPowerNormalHeight),
          (HitTimingPull), (HitTimingPush), (HitBallVAngleSpot), (HitBallHAngleSpotWidthOut),
          (HitBallHAngleSpotWidthIn), (HitBallVAngleSpotHeightUp), (HitBallVAngleSpotHeightDown),
          (HitBallHAngleNormalWidthOut), (HitBallHAngleNormalWidthIn), (HitBallVAngleNormalHeightUp),
          (HitBallVAngleNormalHeightDown), (HitBallVAnglePowerMinus50), (HitBallVAnglePowerMinus40),
          (HitBallVAnglePowerMinus30), (HitBallVAnglePowerMinus20), (HitBallVAnglePowerMinus10),
          (HitBallVAnglePowerPlus30), (HitBallVAnglePowerPlus40), (HitBallVAnglePowerPlus50),
          (HitBallVAnglePowerPlus60), (HitBallVAnglePowerPlus70), (HitBallVAnglePowerPlus80),
          (HitBallVAnglePowerPlus90), (PitchPerColor1), (PitchPerColor2), (PitchPerColor3), (PitchPerColor4),
          (PitchPerColor5), (PitchPerColor6), (HotColdPerColor1), (HotColdPerColor2), (HotColdPerColor3),
          (HotColdPerColor4), (HotColdPerColor5), (HotColdPerColor6), (HitTimingPull_HitPower),
          (HitTimingPush_HitPower), (Normal_BuntPower), (Szone_Bunt_V_MIN), (Szone_Bunt_V_MAX),
          (Szone_Bunt_H_MIN), (Szone_Bunt_H_MAX), (SwingZone_L_Bunt_V_MIN), (SwingZone_L_Bunt_V_MAX),
          (SwingZone_L_Bunt_H_MIN), (SwingZone_L_Bunt_H_MAX), (SwingZone_R_Bunt_V_MIN),
          (SwingZone_R_Bunt_V_MAX), (SwingZone_R_Bunt_H_MIN), (SwingZone_R_Bunt_H_MAX), (Joystick_Move),
          (HitzoneSpot_Random_Min), (HitzoneSpot_Random_Max), (Max))

// Base values of batting: zone sizes, cut and sweet spots, bunt and foul angles, hit powers
// and angles, the pitch and hot-cold colour steps.
class DefaultBatterTBL : public RuleVectorTBL<DefaultBatterTBL, DefaultBatterData> {
public:
    // This table and AddBatterTBL share many rule names but not their positions. ChaseAccuracy is
    // 60 here, while Add_ChaseAccuracy_Max is 48 there, so a number from one enum must not be used
    // to index the other.
    static constexpr RuleVectorSpec spec{"DefaultBatter", "DefaultBatterTBL({0})", 0, "rule"};
    // Max equals 132, and HitzoneSpot_Random_Max at 131 is the last rule. Removing a name shifts
    // the ones behind it: without PitchPerColor6, HotColdPerColor1 would drop from 108 to 107 and
    // so name a different line unless the table lost the same line.
    static constexpr int Count = static_cast<int>(DefaultBatterData::Max);

protected:
    // The defaulted constructor gives no rule a fallback value of its own at this level.
    DefaultBatterTBL() = default;
};

/*
 * Gives each line of the batting adjustment table a name whose value is the line's position,
 * counted from 0. The rules come in pairs, but the order inside a pair changes partway: up to
 * Add_HitBallPowerNormalHeight_Min at 67 the maximum comes first, and from Add_HitPowerMin_StatMin
 * at 68 the minimum does. Code that needs one end of a pair must therefore go by name, not by even
 * and odd positions. The class declares no loading or lookup of its own, so both are left to
 * RuleVectorTBL.
 */
#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(AddBatterData, int,
          (Add_GuessBallRange_Max, 0), (Add_GuessBallRange_Min), (Add_GuessBallHitSpeed_Max),
          (Add_GuessBallHitSpeed_Min), (Add_GuessBallBuntedSpeedMin_Max), (Add_GuessBallBuntedSpeedMin_Min),
          (Add_GuessBallBuntedAngleLMin_Max), (Add_GuessBallBuntedAngleLMin_Min),
          (Add_GuessBallBuntedAngleRMin_Max), (Add_GuessBallBuntedAngleRMin_Min),
          (Add_GuessBallBuntedAngleVMax_Max), (Add_GuessBallBuntedAngleVMax_Min),
          (Add_GuessBallBuntedAngleVCenter_Max), (Add_GuessBallBuntedAngleVCenter_Min),
          (Add_GuessBallBuntedAngleVMin_Max), (Add_GuessBallBuntedAngleVMin_Min),
          (Add_NormalBuntedSpeedMin_Max), (Add_NormalBuntedSpeedMin_Min), (Add_NormalBuntedAngleLMin_Max),
          (Add_NormalBuntedAngleLMin_Min), (Add_NormalBuntedAngleRMin_Max), (Add_NormalBuntedAngleRMin_Min),
          (Add_NormalBuntedAngleVMax_Max), (Add_NormalBuntedAngleVMax_Min),
          (Add_NormalBuntedAngleVCenter_Max), (Add_NormalBuntedAngleVCenter_Min),
          (Add_NormalBuntedAngleVMin_Max), (Add_NormalBuntedAngleVMin_Min), (Add_NormalBuntedFoulPorb_Max),
          (Add_NormalBuntedFoulPorb_Min), (Add_HitBallHAngleSpotWidthOut_Max),
          (Add_HitBallHAngleSpotWidthOut_Min), (Add_HitBallHAngleSpotWidthIn_Max),
          (Add_HitBallHAngleSpotWidthIn_Min), (Add_HitBallVAngleSpotHeightUp_Max),
          (Add_HitBallVAngleSpotHeightUp_Min), (Add_HitBallVAngleSpotHeightDown_Max),
          (Add_HitBallVAngleSpotHeightDown_Min), (Add_HitBallHAngleNormalWidthOut_Max),
          (Add_HitBallHAngleNormalWidthOut_Min), (Add_HitBallHAngleNormalWidthIn_Max),
          (Add_HitBallHAngleNormalWidthIn_Min), (Add_HitBallVAngleNormalHeightUp_Max),
          (Add_HitBallVAngleNormalHeightUp_Min), (Add_HitBallVAngleNormalHeightDown_Max),
          (Add_HitBallVAngleNormalHeightDown_Min), (Add_ChaseAccelRate_Max), (Add_ChaseAccelRate_Min),
          (Add_ChaseAccuracy_Max), (Add_ChaseAccuracy_Min), (Add_NormalZoneHittingProb_Max),
          (Add_NormalZoneHittingProb_Min), (Add_NormalZoneFoulProb_Max), (Add_NormalZoneFoulProb_Min),
          (Add_HitBallPowerSpot_Max), (Add_HitBallPowerSpot_Min), (Add_HitBallPowerSpotWidthOut_Max),
          (Add_HitBallPowerSpotWidthOut_Min), (Add_HitBallPowerSpotWidthIn_Max),
          (Add_HitBallPowerSpotWidthIn_Min), (Add_HitBallPowerSpotHeight_Max),
          (Add_HitBallPowerSpotHeight_Min), (Add_HitBallPowerNormalWidthOut_Max),
          (Add_HitBallPowerNormalWidthOut_Min), (Add_HitBallPowerNormalWidthIn_Max),
          (Add_HitBallPowerNormalWidthIn_Min), (Add_HitBallPowerNormalHeight_Max),
          (Add_HitBallPowerNormalHeight_Min), (Add_HitPowerMin_StatMin), (Add_HitPowerMin_StatMax),
          (Add_HitPowerMax_StatMin), (Add_HitPowerMax_StatMax), (Add_CutZone_HitRate_Min),
          (Add_CutZone_HitRate_Max), (Add_CutZone_FoulRate_Min), (Add_CutZone_FoulRate_Max),
          (Add_HitZoneWidth_Min), (Add_HitZoneWidth_Max), (Add_HitZoneHeight_Min), (Add_HitZoneHeight_Max),
          (Add_BuntPowerMin_StatMin), (Add_BuntPowerMin_StatMax), (Add_BuntPowerMax_StatMin),
          (Add_BuntPowerMax_StatMax), (Max))

// Batting rules that the match interpolates by a batter's statistics, mostly as pairs of a
// maximum and a minimum: guess-ball and bunt ranges, hit angles and powers, chase and zones.
class AddBatterTBL : public RuleVectorTBL<AddBatterTBL, AddBatterData> {
public:
    // The base takes this class as its template argument, so it can reach these constants without
    // a virtual call. It can do so only inside its member functions, because this class is still
    // incomplete while the base is being instantiated. The strings are plain literals, so renaming
    // the class changes neither of them.
    static constexpr RuleVectorSpec spec{"AddBatter", "AddBatterTBL({0})", 0, "rule"};
    // Max follows 42 pairs and so equals 84, with 83 the last rule. A rule added just before Max
    // raises the count by itself; one added in the middle also moves each later rule down a line,
    // and the table's lines have to move with it.
    static constexpr int Count = static_cast<int>(AddBatterData::Max);

protected:
    // Being protected, it stops ordinary code from declaring a separate table.
    AddBatterTBL() = default;
};

/*
 * Names the lines of the fielding adjustment table in strict pairs, maximum first, so an even
 * value is a maximum and the next odd value is its minimum: Add_ThrowSpeed_Max is 20 and
 * Add_ThrowSpeed_Min is 21. Positions 0 to 17 repeat the safe, tough and dynamic zones for catch
 * chance, then speed, then start speed. The class hands its enum and its own type to RuleVectorTBL
 * and adds two constants that describe the table.
 */
#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(AddDefenderData, int,
          (Add_CatchProbablitySafeZone_Max, 0), (Add_CatchProbablitySafeZone_Min),
          (Add_CatchProbablityToughZone_Max), (Add_CatchProbablityToughZone_Min),
          (Add_CatchProbablityDynamicZone_Max), (Add_CatchProbablityDynamicZone_Min), (Add_SpeedSafeZone_Max),
          (Add_SpeedSafeZone_Min), (Add_SpeedToughZone_Max), (Add_SpeedToughZone_Min),
          (Add_SpeedDynamicZone_Max), (Add_SpeedDynamicZone_Min), (Add_StartSpeedSafeZone_Max),
          (Add_StartSpeedSafeZone_Min), (Add_StartSpeedToughZone_Max), (Add_StartSpeedToughZone_Min),
          (Add_StartSpeedDynamicZone_Max), (Add_StartSpeedDynamicZone_Min), (Add_FullSpeedReachDist_Max),
          (Add_FullSpeedReachDist_Min), (Add_ThrowSpeed_Max), (Add_ThrowSpeed_Min),
          (Add_ThrowSpeedDeviationRate_Max), (Add_ThrowSpeedDeviationRate_Min), (Add_ThrowSpeedFrontRate_Max),
          (Add_ThrowSpeedFrontRate_Min), (Add_ThrowSpeedBackRate_Max), (Add_ThrowSpeedBackRate_Min),
          (Add_ThrowSpeedForehandRate_Max), (Add_ThrowSpeedForehandRate_Min),
          (Add_ThrowSpeedBackhandRate_Max), (Add_ThrowSpeedBackhandRate_Min),
          (Add_ThrowMotionTwoStepProb_Max), (Add_ThrowMotionTwoStepProb_Min), (Add_ThrowWideProb_Max),
          (Add_ThrowWideProb_Min), (Add_ThrowCatchDelayCancel_Max), (Add_ThrowCatchDelayCancel_Min),
          (Add_PastballBlockPerStability_Max), (Add_PastballBlockPerStability_Min),
          (Add_PastballBlockPerCompetence_Max), (Add_PastballBlockPerCompetence_Min),
          (Add_FencePlayDelay_Max), (Add_FencePlayDelay_Min), (Add_CatchProbablityLineDrive_Max),
          (Add_CatchProbablityLineDrive_Min), (Add_FumbleProb_Max), (Add_FumbleProb_Min),
          (Add_JuggleProb_Max), (Add_JuggleProb_MIn), (Add_Outfielder_Diving_Fail_Max),
          (Add_Outfielder_Diving_Fail_Min), (Add_Outfielder_Throw_OffTarget_Prob_Max),
          (Add_Outfielder_Throw_OffTarget_Prob_Min), (Max))

// Fielding rules interpolated by a fielder's statistics, as maximum and minimum pairs: catch
// chances and speeds by zone, throw speeds and rates, blocks, fence plays and error chances.
class AddDefenderTBL : public RuleVectorTBL<AddDefenderTBL, AddDefenderData> {
public:
    // The first string lacks the TBL ending that the second carries. They are separate literals,
    // so changing one leaves the other as it was.
    static constexpr RuleVectorSpec spec{"AddDefender", "AddDefenderTBL({0})", 0, "rule"};
    // The 27 pairs give 54, with 53 the last rule. A new rule has to come as a pair to keep
    // maximums on even positions, and has to stand before Max to be counted.
    static constexpr int Count = static_cast<int>(AddDefenderData::Max);

protected:
    AddDefenderTBL() = default;
};

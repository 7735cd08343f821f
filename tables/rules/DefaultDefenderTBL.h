#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(DefaultDefenderData, int,
          (CatchProbablitySafeZone, 0), (CatchProbablityToughZone), (CatchProbablityDynamicZone),
          (SpeedSafeZone), (StartSpeedSafeZone), (SpeedToughZone), (StartSpeedToughZone), (SpeedDynamicZone),
          (StartSpeedDynamicZone), (FullSpeedReachDist), (ThrowSpeed), (ThrowSpeedDeviationRate),
          (ThrowSpeedFrontRate), (ThrowSpeedBackRate), (ThrowSpeedForehandRate), (ThrowSpeedBackhandRate),
          (ThrowMotionTwoStepProb), (ThrowWideProb), (ThrowCatchDelayCancelProb),
          (DefensePositionPenalty_Swift_Max), (DefensePositionPenalty_Swift_Min),
          (DefensePositionPenalty_ThrowBallance_Max), (DefensePositionPenalty_ThrowBallance_Min),
          (CatcherPastballBlockPer), (FencePlayDelay), (CatchProbablityLineDrive), (FumbleProbability),
          (JuggleProbability), (Outfielder_Diving_Fail_Prob), (Outfielder_Throw_OffTarget_Prob),
          (DefensePositionPenalty_Zero_Speed), (DefensePositionPenalty_Zero_Fumble),
          (DefensePositionPenalty_Zero_TwoStepThrow), (DefensePositionPenalty_Zero_Juggle),
          (DefensePositionPenalty_Zero_ThrowWide), (DefensePositionPenalty_Zero_OffTargetThrow),
          (CatcherPositionPenalty_Zero_StealThrowDelay), (Max))

// Base values of fielding: catch chances and speeds by zone, throw speeds and rates, error
// chances and the penalties of a fielder out of his position.
class DefaultDefenderTBL : public RuleVectorTBL<DefaultDefenderTBL, DefaultDefenderData> {
public:
    static constexpr RuleVectorSpec spec{"DefaultDefender", "DefaultDefenderTBL({0})", 0, "rule"};
    static constexpr int Count = static_cast<int>(DefaultDefenderData::Max);

protected:
    DefaultDefenderTBL() = default;
};

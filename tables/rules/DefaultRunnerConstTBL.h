#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(DefaultRunnerConstType, int,
          (BaseSpeedMPS_MAX, 0), (BaseSpeedMPS_MIN), (BaseStartDelay_Spurt), (BaseStartDelay_Normal),
          (BaseStartDelay_GiveUp), (BaseAdvCheckTime), (BaseReturnCheckTime), (BaseAdvCheckTimeGroundBall),
          (BaseAdvCheckDistanceFlyBall), (BaseLeadOffDistance), (ReturnInputLength), (Advance_Input_Length),
          (Steel_Success_Protage), (BaseRun_SlidingJudge_MAX), (BaseRun_SlidingJudge_MIN),
          (Steal_Judgement_Delay), (Steal_Return_Delay), (Steal_ReverseReturn_Protage),
          (Steal_ReverseReturn_Delay), (StealBase_SlidingJudge_MAX), (StealBase_SlidingJudge_MIN),
          (Steal_Acceleration_Length), (Steal_DelayTime), (AccelRunDefaultDistance), (AccelRunDefaultSpeed),
          (SecondLeadingTime), (SecondLeadRunnerSpeed), (StealFakeLeadSpeed), (RunnerOverLeadDist),
          (OverLeadHoldSafeReturnTime), (OverLeadHoldOutReturnTime), (total))

// Base values of base running and steals. Each line carries its value in the third cell; the
// first two only label it for the designers.
class DefaultRunnerConstTBL : public RuleVectorTBL<DefaultRunnerConstTBL, DefaultRunnerConstType> {
public:
    static constexpr RuleVectorSpec spec{"DefaultRunnerConstTBL", "DefaultRunnerConstTBL({0})", 2, "type"};
    static constexpr int Count = static_cast<int>(DefaultRunnerConstType::total);

protected:
    DefaultRunnerConstTBL() = default;
};

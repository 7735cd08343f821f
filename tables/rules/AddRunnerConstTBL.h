#pragma once

#include "base/EnumNames.h"
#include "tables/rules/RuleVectorTBL.h"

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(AddRunnerConstType, int,
          (ADD_BaseRunMPS_Spurt_MAX, 0), (ADD_BaseRunMPS_Spurt_MIN), (ADD_BaseRunMPS_Normal_MAX),
          (ADD_BaseRunMPS_Normal_MIN), (ADD_BaseRunMPS_GiveUp_MAX), (ADD_BaseRunMPS_GiveUp_MIN),
          (ADD_BaseRun_Ratio_Adv1), (ADD_BaseRun_Ratio_Adv2), (ADD_BaseRun_Ratio_Adv3),
          (ADD_AdvCheckTimeGroundBall_MAX), (ADD_AdvCheckTimeGroundBall_MIN), (ADD_AdvCheckTimeFlyBall_MAX),
          (ADD_AdvCheckTimeFlyBall_MIN), (ADD_HalfwayDistance_MAX), (ADD_HalfwayDistance_MIN),
          (ADD_BaseRun_CurvedRatio_MAX), (ADD_BaseRun_CurvedRatio_MIN), (ADD_BaseRunSense_MAX),
          (ADD_BaseRunSense_MIN), (ADD_LeadOffDistance_MAX), (ADD_LeadOffDistance_MIN),
          (ADD_Steal_Judgement_Delay_MAX), (ADD_Steal_Judgement_Delay_MIN), (ADD_Steal_Return_Protage_MAX),
          (ADD_Steal_Return_Protage_MIN), (ADD_Steal_ReverseReturn_Delay_MAX),
          (ADD_Steal_ReverseReturn_Delay_MIN), (ADD_Steal_Return_Delay_MAX), (ADD_Steal_Return_Delay_MIN),
          (ADD_Steal_Acceleration_Length_MAX), (ADD_Steal_Acceleration_Length_MIN), (ADD_Steal_DelayTime_MAX),
          (ADD_Steal_DelayTime_MIN), (ADD_Hold_Out_Protage_MAX), (ADD_Hold_Out_Protage_MIN), (total))

// Base-running rules interpolated by a runner's statistics: run speeds, advance and halfway
// checks, curved running, lead-offs and steal timings.
class AddRunnerConstTBL : public RuleVectorTBL<AddRunnerConstTBL, AddRunnerConstType> {
public:
    static constexpr RuleVectorSpec spec{"AddRunner", "AddRunner({0})", 0, "type"};
    static constexpr int Count = static_cast<int>(AddRunnerConstType::total);

protected:
    AddRunnerConstTBL() = default;
};

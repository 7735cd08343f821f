#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Vesk::Mechanism {

VESK_ENUM(ActorAttributeType, int, (D_Position, 0), (C_Position, 1), (Safe_Zone_Speed, 2),
          (Safe_Zone_Start_Speed, 3), (Tough_Zone_Speed, 4), (Tough_Zone_Start_Speed, 5), (Dynamic_Zone_Speed, 6),
          (Dynamic_Zone_Start_Speed, 7), (Full_Speed_Reach_Dist, 8), (Tough_Zone_Chance, 9),
          (Dynamic_Zone_Chance, 10), (Linedrive_Chance, 11), (Fence_Play_Delay, 12), (Base_Throw_Speed_KPH, 13),
          (Base_Throw_Speed, 14), (Throw_Speed_Deviation, 15), (Throw_Front_Speed_Rate, 16),
          (Throw_Back_Speed_Rate, 17), (Throw_ForeHand_Speed_Rate, 18), (Throw_BackHand_Speed_Rate, 19),
          (Throw_TwoStep_Motion_Probability, 20), (Throw_CancelDelay_Probability, 21),
          (Outfielder_Throw_OffTarget_Prob, 22), (Catcher_Block_Probability, 23), (Catcher_Steal_Throw_Delay, 24),
          (EasyCatch_Fumble_Probability, 25), (Throw_Juggle_Probability, 26), (Throw_Wide_Probability, 27),
          (Outfielder_Diving_Fail_Prob, 28), (R_Default_Speed, 29), (R_Default_LeadDistance, 30),
          (R_Default_SlidingJudge, 31), (R_Default_StealBase_SlidingJudge, 32), (R_AddRun_Spurt, 33),
          (R_AddRun_Normal, 34), (R_AddRun_Giveup, 35), (R_AddTime_Groundball, 36), (R_AddTime_Flyball, 37),
          (R_AddDist_Halfway, 38), (R_AddDist_Lead, 39), (R_AddRatio_CurvedMove, 40), (R_AddStat_RunSense, 41),
          (R_AddStat_Steal_Judge_Delay, 42), (R_AddStat_Steal_Return_Protage, 43),
          (R_AddStat_Steal_ReverseReturn_Delay, 44), (R_AddStat_Steal_Return_Delay, 45),
          (R_AddStat_Steal_Accel_Length, 46), (R_AddStat_Steal_DelayTime, 47), (R_Hold_Out_Protage, 48),
          (B_ChaseAccelRate, 49), (Max, 50))

// The fifty play values of one actor, each placed between a low and a high design-table value
// by a ratio of one statistic; fielding values are then shaped by the proficiency at the
// position played. Owned by its actor for the whole match.
class ActorAttribute {
public:
    static constexpr int Count = static_cast<int>(ActorAttributeType::Max);

    // slot = mult x (the slot's rule at ratio); a slot outside 0..49 is ignored.
    void SetAttrib(ActorAttributeType type, float ratio, float mult);
    // slot = value, no rule (the two proficiency slots).
    void SetPositionStat(ActorAttributeType type, float value);
    // 0 for a slot outside 0..49.
    float GetAttrib(ActorAttributeType type) const;

    void SetIsDefenseRefresh(bool bRefresh) {
        IsDefenseRefresh_ = bRefresh;
        if (bRefresh && refreshListener_) refreshListener_();
    }
    bool IsDefenseRefresh() const { return IsDefenseRefresh_; }
    // Called at every mark as it is made, so whoever reads the marks need not look each frame.
    static void SetRefreshListener(void (*listener)()) { refreshListener_ = listener; }

    // The catcher's steal-throw delay: the zero-proficiency row when ratio is 0 or less, else 0.
    static float CalcCatcherDelay(float ratio);

    const std::array<float, Count>& attributeValue() const { return attributeValue_; }

private:
    float Rule(ActorAttributeType type, float ratio) const;
    float FieldingRule(ActorAttributeType type, float ratio) const;

    std::array<float, Count> attributeValue_{};
    bool IsDefenseRefresh_ = false;
    static inline void (*refreshListener_)() = nullptr;
};

}  // namespace Vesk::Mechanism

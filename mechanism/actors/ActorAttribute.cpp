/*
 * Turns a 0 to 1 stat ratio into the playing values of an actor, using minimum and maximum rows of
 * the rule tables. SetAttrib asks Rule for a value, scales it and stores it; Rule sends fielding
 * types to FieldingRule, mixes runner pairs directly and handles the few others in a switch. Some
 * rules read slots stored earlier, so order matters: the position proficiencies go in first
 * through SetPositionStat, then the safe-zone speeds, then the speeds of the harder zones.
 */
#include "mechanism/actors/ActorAttribute.h"

#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddDefenderTBL.h"
#include "tables/rules/AddRunnerConstTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultDefenderTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Vesk::Mechanism {

namespace {

using A = ActorAttributeType;
using D = DefaultDefenderData;
using AD = AddDefenderData;
using DR = DefaultRunnerConstType;
using AR = AddRunnerConstType;

// The ratio is clamped, so results never leave the span between a and b: from 2 to 6, 0.25 gives 3
// and 1.4 gives 6. A pair with a above b works too and falls as the ratio rises.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float Z(D row) { return DefaultDefenderTBL::GetData(row); }

// The min and max rows are additions to the base row, not finished values.
struct FieldingSlot {
    A slot;
    D row;
    AD min;
    AD max;
};

// The order of the entries is free, because lookups go through FieldingPlaces. The number of the
// base row is not: FieldingRule picks the proficiency treatment by it, so a new entry has to be
// checked against the ranges there.
constexpr FieldingSlot FieldingSlots[] = {
    {A::Safe_Zone_Speed, D::SpeedSafeZone, AD::Add_SpeedSafeZone_Min, AD::Add_SpeedSafeZone_Max},
    {A::Safe_Zone_Start_Speed, D::StartSpeedSafeZone, AD::Add_StartSpeedSafeZone_Min, AD::Add_StartSpeedSafeZone_Max},
    {A::Tough_Zone_Speed, D::SpeedToughZone, AD::Add_SpeedToughZone_Min, AD::Add_SpeedToughZone_Max},
    {A::Tough_Zone_Start_Speed, D::StartSpeedToughZone, AD::Add_StartSpeedToughZone_Min, AD::Add_StartSpeedToughZone_Max},
    {A::Dynamic_Zone_Speed, D::SpeedDynamicZone, AD::Add_SpeedDynamicZone_Min, AD::Add_SpeedDynamicZone_Max},
    {A::Dynamic_Zone_Start_Speed, D::StartSpeedDynamicZone, AD::Add_StartSpeedDynamicZone_Min,
     AD::Add_StartSpeedDynamicZone_Max},
    {A::Full_Speed_Reach_Dist, D::FullSpeedReachDist, AD::Add_FullSpeedReachDist_Min, AD::Add_FullSpeedReachDist_Max},
    {A::Tough_Zone_Chance, D::CatchProbablityToughZone, AD::Add_CatchProbablityToughZone_Min,
     AD::Add_CatchProbablityToughZone_Max},
    {A::Dynamic_Zone_Chance, D::CatchProbablityDynamicZone, AD::Add_CatchProbablityDynamicZone_Min,
     AD::Add_CatchProbablityDynamicZone_Max},
    {A::Linedrive_Chance, D::CatchProbablityLineDrive, AD::Add_CatchProbablityLineDrive_Min,
     AD::Add_CatchProbablityLineDrive_Max},
    {A::Fence_Play_Delay, D::FencePlayDelay, AD::Add_FencePlayDelay_Min, AD::Add_FencePlayDelay_Max},
    {A::Base_Throw_Speed_KPH, D::ThrowSpeed, AD::Add_ThrowSpeed_Min, AD::Add_ThrowSpeed_Max},
    {A::Throw_Speed_Deviation, D::ThrowSpeedDeviationRate, AD::Add_ThrowSpeedDeviationRate_Min,
     AD::Add_ThrowSpeedDeviationRate_Max},
    {A::Throw_Front_Speed_Rate, D::ThrowSpeedFrontRate, AD::Add_ThrowSpeedFrontRate_Min, AD::Add_ThrowSpeedFrontRate_Max},
    {A::Throw_Back_Speed_Rate, D::ThrowSpeedBackRate, AD::Add_ThrowSpeedBackRate_Min, AD::Add_ThrowSpeedBackRate_Max},
    {A::Throw_ForeHand_Speed_Rate, D::ThrowSpeedForehandRate, AD::Add_ThrowSpeedForehandRate_Min,
     AD::Add_ThrowSpeedForehandRate_Max},
    {A::Throw_BackHand_Speed_Rate, D::ThrowSpeedBackhandRate, AD::Add_ThrowSpeedBackhandRate_Min,
     AD::Add_ThrowSpeedBackhandRate_Max},
    {A::Throw_TwoStep_Motion_Probability, D::ThrowMotionTwoStepProb, AD::Add_ThrowMotionTwoStepProb_Min,
     AD::Add_ThrowMotionTwoStepProb_Max},
    {A::Throw_CancelDelay_Probability, D::ThrowCatchDelayCancelProb, AD::Add_ThrowCatchDelayCancel_Min,
     AD::Add_ThrowCatchDelayCancel_Max},
    {A::Outfielder_Throw_OffTarget_Prob, D::Outfielder_Throw_OffTarget_Prob, AD::Add_Outfielder_Throw_OffTarget_Prob_Min,
     AD::Add_Outfielder_Throw_OffTarget_Prob_Max},
    {A::EasyCatch_Fumble_Probability, D::FumbleProbability, AD::Add_FumbleProb_Min, AD::Add_FumbleProb_Max},
    {A::Throw_Juggle_Probability, D::JuggleProbability, AD::Add_JuggleProb_MIn, AD::Add_JuggleProb_Max},
    {A::Throw_Wide_Probability, D::ThrowWideProb, AD::Add_ThrowWideProb_Min, AD::Add_ThrowWideProb_Max},
    {A::Outfielder_Diving_Fail_Prob, D::Outfielder_Diving_Fail_Prob, AD::Add_Outfielder_Diving_Fail_Min,
     AD::Add_Outfielder_Diving_Fail_Max},
};

struct RunnerSlot {
    A slot;
    bool fromDefault;  // the pair is in the default runner table, else in the add table
    // Plain ints because the pair comes from one of two enums; fromDefault tells RunnerValue which
    // one to cast back to. A wrong flag would read an unrelated row of the other table.
    int min;
    int max;
};

// These pairs are the end points themselves: the ADD rows are mixed as they stand, with no base
// row added here.
constexpr RunnerSlot RunnerSlots[] = {
    {A::R_Default_Speed, true, int(DR::BaseSpeedMPS_MIN), int(DR::BaseSpeedMPS_MAX)},
    {A::R_Default_SlidingJudge, true, int(DR::BaseRun_SlidingJudge_MIN), int(DR::BaseRun_SlidingJudge_MAX)},
    {A::R_Default_StealBase_SlidingJudge, true, int(DR::StealBase_SlidingJudge_MIN), int(DR::StealBase_SlidingJudge_MAX)},
    {A::R_AddRun_Spurt, false, int(AR::ADD_BaseRunMPS_Spurt_MIN), int(AR::ADD_BaseRunMPS_Spurt_MAX)},
    {A::R_AddRun_Normal, false, int(AR::ADD_BaseRunMPS_Normal_MIN), int(AR::ADD_BaseRunMPS_Normal_MAX)},
    {A::R_AddRun_Giveup, false, int(AR::ADD_BaseRunMPS_GiveUp_MIN), int(AR::ADD_BaseRunMPS_GiveUp_MAX)},
    {A::R_AddTime_Groundball, false, int(AR::ADD_AdvCheckTimeGroundBall_MIN), int(AR::ADD_AdvCheckTimeGroundBall_MAX)},
    {A::R_AddTime_Flyball, false, int(AR::ADD_AdvCheckTimeFlyBall_MIN), int(AR::ADD_AdvCheckTimeFlyBall_MAX)},
    {A::R_AddDist_Halfway, false, int(AR::ADD_HalfwayDistance_MIN), int(AR::ADD_HalfwayDistance_MAX)},
    {A::R_AddDist_Lead, false, int(AR::ADD_LeadOffDistance_MIN), int(AR::ADD_LeadOffDistance_MAX)},
    {A::R_AddRatio_CurvedMove, false, int(AR::ADD_BaseRun_CurvedRatio_MIN), int(AR::ADD_BaseRun_CurvedRatio_MAX)},
    {A::R_AddStat_RunSense, false, int(AR::ADD_BaseRunSense_MIN), int(AR::ADD_BaseRunSense_MAX)},
    {A::R_AddStat_Steal_Judge_Delay, false, int(AR::ADD_Steal_Judgement_Delay_MIN), int(AR::ADD_Steal_Judgement_Delay_MAX)},
    {A::R_AddStat_Steal_Return_Protage, false, int(AR::ADD_Steal_Return_Protage_MIN), int(AR::ADD_Steal_Return_Protage_MAX)},
    {A::R_AddStat_Steal_ReverseReturn_Delay, false, int(AR::ADD_Steal_ReverseReturn_Delay_MIN),
     int(AR::ADD_Steal_ReverseReturn_Delay_MAX)},
    {A::R_AddStat_Steal_Return_Delay, false, int(AR::ADD_Steal_Return_Delay_MIN), int(AR::ADD_Steal_Return_Delay_MAX)},
    {A::R_AddStat_Steal_Accel_Length, false, int(AR::ADD_Steal_Acceleration_Length_MIN),
     int(AR::ADD_Steal_Acceleration_Length_MAX)},
    {A::R_AddStat_Steal_DelayTime, false, int(AR::ADD_Steal_DelayTime_MIN), int(AR::ADD_Steal_DelayTime_MAX)},
    {A::R_Hold_Out_Protage, false, int(AR::ADD_Hold_Out_Protage_MIN), int(AR::ADD_Hold_Out_Protage_MAX)},
};

constexpr bool InRange(A type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < ActorAttribute::Count; }
// Does no check of its own, so a type that comes from a caller has to pass InRange first.
constexpr std::size_t Index(A type) { return static_cast<std::size_t>(type); }

// Each attribute's place in a slot list (its first, should it come twice), -1 for none: made once
// from the list, so a rule finds its slot without walking the lists at every refresh.
template <class Slot, std::size_t N>
constexpr std::array<int, ActorAttribute::Count> PlacesOf(const Slot (&slots)[N]) {
    std::array<int, ActorAttribute::Count> places{};
    // 0 is a valid place, so an attribute without a slot needs -1.
    places.fill(-1);
    // Going from the end lets an earlier slot overwrite a later one of the same attribute. The
    // test comes before the decrement takes effect in the body, so three slots are visited as 2,
    // 1, 0 and the unsigned index never wraps inside the loop.
    for (std::size_t i = N; i-- > 0;) {
        if (InRange(slots[i].slot)) places[Index(slots[i].slot)] = static_cast<int>(i);
    }
    return places;
}

constexpr auto FieldingPlaces = PlacesOf(FieldingSlots);
constexpr auto RunnerPlaces = PlacesOf(RunnerSlots);

// Null means the type is out of range or has no slot in this list; Rule relies on that to move on
// to the next kind.
template <class Slot, std::size_t N>
const Slot* Find(const Slot (&slots)[N], const std::array<int, ActorAttribute::Count>& places, A type) {
    const int at = InRange(type) ? places[Index(type)] : -1;
    return at >= 0 ? &slots[static_cast<std::size_t>(at)] : nullptr;
}

float RunnerValue(const RunnerSlot& s, int member) {
    return s.fromDefault ? DefaultRunnerConstTBL::GetData(static_cast<DR>(member))
                         : AddRunnerConstTBL::GetData(static_cast<AR>(member));
}

}  // namespace

// An out-of-range type is ignored. A type without a rule stores 0, so calling this on a
// proficiency slot would wipe what SetPositionStat put there.
void ActorAttribute::SetAttrib(ActorAttributeType type, float ratio, float mult) {
    if (!InRange(type)) return;
    attributeValue_[Index(type)] = mult * Rule(type, ratio);
    if (type == A::Base_Throw_Speed_KPH) {
        // Keeps the metres per second in step with the km/h value: 108 becomes 30. The multiplier
        // is already in the stored speed and is not applied again.
        attributeValue_[Index(A::Base_Throw_Speed)] = attributeValue_[Index(type)] * 1000.0f / 3600.0f;
    }
}

// Stores the value as given, with no rule and no multiplier. Values already worked out from an
// older proficiency stay as they are until SetAttrib is called for them again.
void ActorAttribute::SetPositionStat(ActorAttributeType type, float value) {
    if (InRange(type)) attributeValue_[Index(type)] = value;
}

float ActorAttribute::GetAttrib(ActorAttributeType type) const {
    return InRange(type) ? attributeValue_[Index(type)] : 0.0f;
}

// A threshold, not a slope: a ratio of 0 or less gives the full penalty delay, and 0.01 already
// gives none.
float ActorAttribute::CalcCatcherDelay(float ratio) {
    return ratio <= 0.0f ? Z(D::CatcherPositionPenalty_Zero_StealThrowDelay) : 0.0f;
}

float ActorAttribute::Rule(ActorAttributeType type, float ratio) const {
    if (Find(FieldingSlots, FieldingPlaces, type)) return FieldingRule(type, ratio);
    if (const RunnerSlot* s = Find(RunnerSlots, RunnerPlaces, type)) return Lerp(RunnerValue(*s, s->min), RunnerValue(*s, s->max), ratio);
    switch (type) {
        case A::B_ChaseAccelRate:
            return DefaultBatterTBL::GetData(DefaultBatterData::ChaseAccelRate) +
                   Lerp(AddBatterTBL::GetData(AddBatterData::Add_ChaseAccelRate_Min),
                        AddBatterTBL::GetData(AddBatterData::Add_ChaseAccelRate_Max), ratio);
        // The ratio drives just the stability part. The competence part follows the stored
        // C_Position, which therefore has to be set before this type.
        case A::Catcher_Block_Probability:
            return Z(D::CatcherPastballBlockPer) +
                   Lerp(AddDefenderTBL::GetData(AD::Add_PastballBlockPerStability_Min),
                        AddDefenderTBL::GetData(AD::Add_PastballBlockPerStability_Max), ratio) +
                   Lerp(AddDefenderTBL::GetData(AD::Add_PastballBlockPerCompetence_Min),
                        AddDefenderTBL::GetData(AD::Add_PastballBlockPerCompetence_Max),
                        attributeValue_[Index(A::C_Position)]);
        case A::Catcher_Steal_Throw_Delay: return CalcCatcherDelay(ratio);
        default: return 0.0f;  // the lead distance and the two proficiency slots have no rule
    }
}

float ActorAttribute::FieldingRule(ActorAttributeType type, float ratio) const {
    // Rule calls this only after finding the slot, so the pointer is not null.
    const FieldingSlot& s = *Find(FieldingSlots, FieldingPlaces, type);
    const float base = Z(s.row);
    // With a base of 10 and additions of -2 and 4, low is 8 and high is 14, and a ratio of 0.5
    // gives v = 11.
    const float low = base + AddDefenderTBL::GetData(s.min);
    const float high = base + AddDefenderTBL::GetData(s.max);
    const float v = Lerp(low, high, ratio);
    // Read from the store, so the proficiency has to be set before the fielding values are worked
    // out.
    const float p = attributeValue_[Index(A::D_Position)];
    // The tests below go by the row's number in DefaultDefenderData. Inserting or reordering
    // members of that enum would silently move rows into another group.
    const int d = static_cast<int>(s.row);

    // No proficiency at all: this branch returns in every case, so the swift and balance mixes
    // below apply only above 0.
    if (p <= 0.0f) {
        const float zeroSpeed = Z(D::DefensePositionPenalty_Zero_Speed);
        const float balanceMin = Z(D::DefensePositionPenalty_ThrowBallance_Min);
        if (d == 1 || d == 2 || d == 25) return 0.0f;
        // Starts from low, not v, so the ratio makes no difference: a low of 8 with a factor of
        // 0.5 gives 4. Row 9 is divided instead, and the same numbers give 16.
        if (d >= 3 && d <= 8) return low * zeroSpeed;
        if (d == 9) return low / zeroSpeed;
        // These rows still follow the ratio through v; row 11 is divided where rows 12 to 15 are
        // multiplied, so one factor moves them in opposite directions.
        if (d == 11) return v / balanceMin;
        if (d >= 12 && d <= 15) return v * balanceMin;
        // The named rows are replaced by a fixed penalty row, whatever the ratio; other rows keep
        // v.
        switch (s.row) {
            case D::FumbleProbability: return Z(D::DefensePositionPenalty_Zero_Fumble);
            case D::ThrowMotionTwoStepProb: return Z(D::DefensePositionPenalty_Zero_TwoStepThrow);
            case D::ThrowWideProb: return Z(D::DefensePositionPenalty_Zero_ThrowWide);
            case D::JuggleProbability: return Z(D::DefensePositionPenalty_Zero_Juggle);
            case D::Outfielder_Throw_OffTarget_Prob: return Z(D::DefensePositionPenalty_Zero_OffTargetThrow);
            default: return v;
        }
    }

    // Both factors grow or shrink with proficiency between their two rows: from 0.6 to 1.0, a p of
    // 0.5 gives 0.8. A v of 10 then becomes 8 where it is multiplied and 12.5 where it is divided.
    const float swift = Lerp(Z(D::DefensePositionPenalty_Swift_Min), Z(D::DefensePositionPenalty_Swift_Max), p);
    const float balance =
        Lerp(Z(D::DefensePositionPenalty_ThrowBallance_Min), Z(D::DefensePositionPenalty_ThrowBallance_Max), p);
    if ((d >= 1 && d <= 4) || d == 25) return v * swift;
    // A proficient fielder is never slower in the harder zones than in the safe zone.
    if (d == 5 || d == 7) return std::max(v * swift, attributeValue_[Index(A::Safe_Zone_Speed)]);
    if (d == 6 || d == 8) return std::max(v * swift, attributeValue_[Index(A::Safe_Zone_Start_Speed)]);
    if (d == 9 || d == 26) return v / swift;
    if (d == 11 || d == 16 || d == 17 || d == 27 || d == 29) return v / balance;
    if (d >= 12 && d <= 15) return v * balance;
    // Rows in none of the groups depend on the ratio alone once there is some proficiency.
    return v;
}

}  // namespace Vesk::Mechanism

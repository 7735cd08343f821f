#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The motions with which a runner reaches or returns to a base. `total` closes the list with
// the same number as OverLeadEnd.
VESK_ENUM(RReachMotion, int,
          (None, 0), (Base1Normal), (Base1Compete1), (Base1Compete2), (Base1OverRun1), (Base1OverRun2),
          (Base1Break), (Base23Normal), (Base23Break), (Base23HeadFirst), (Base23LegFirst), (Base23OverRun),
          (Base23LegPopUp), (Base23DynamicHeadFirst), (ReturnHeadFirst), (HomeBaseTouch), (HomeBaseLegFirst),
          (HomeBaseHeadFirst), (HomeBaseStand), (HomeBaseHammering), (HomeBaseClap), (HomeBasePointing),
          (HomeBaseUppercut), (Base1Ceremony1), (Base1Ceremony2), (Base2CeremonyStand), (Base2CeremonySliding),
          (HoldStandReturn), (HoldTurningReturn), (HoldSlidingReturn), (TagUpBase12), (TagUpBase3),
          (HalfWayLook), (LeadEnd_Normal), (LeadEnd_Fake), (OverLeadEnd), (total, 35))

// How a reach motion's lead is measured: metres before the base, or seconds.
VESK_ENUM(REACH_ACT_CHECK_TYPE, int, (DISTANCE, 0), (TIME, 1))

// One row of "RReachMotionData".
struct RReachMotionData {
    RReachMotion motionName = RReachMotion::None;
    int index = 0;
    int param1 = 0;  // the animation's motion parameter
    int param2 = 0;  // and its detail parameter
    REACH_ACT_CHECK_TYPE actCheckType = REACH_ACT_CHECK_TYPE::DISTANCE;
    float actValue = 0.0f;     // seconds for TIME, metres for DISTANCE
    float motionValue = 0.0f;  // seconds

    // When the motion starts, in the same clock as reachTime; speed in metres per second.
    float CalcPlayTime(float reachTime, float speed) const;
};

}  // namespace Vesk::Mechanism

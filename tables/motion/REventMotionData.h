#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The runner states that own an entry motion.
VESK_ENUM(REventMotion, int,
          (None, 0), (Wait, 1), (Lead, 2), (OverLead, 3), (Returnbase, 4), (OverLeadReturn, 5), (Hold, 6),
          (Run, 7), (HalfWay, 8), (HalfWayReturn, 9), (Turn, 10), (MoveStop, 11), (TagUp, 12),
          (MoveDugout, 13), (Out, 14))

// One row of "REventMotionData": the motion a runner plays on entering a state. A motionType
// of -1 serves every variant of the state.
struct REventMotionData {
    int index = 0;
    REventMotion state = REventMotion::None;
    int motionType = 0;
    int param1 = 0;  // the animation's motion parameter
    int param2 = 0;  // and its detail parameter
    float motionTime = 0.0f;  // seconds
};

}  // namespace Vesk::Mechanism

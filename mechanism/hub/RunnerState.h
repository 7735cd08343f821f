#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The state of a batter or runner in his state machine.
VESK_ENUM(RunnerState, int, (none, 0), (Wait, 1), (Lead, 2), (OverLead, 3), (Steal, 4), (Returnbase, 5),
          (OverLeadReturn, 6), (Hold, 7), (stealcancel_return, 8), (Run, 9), (HalfWay, 10), (HalfWayReturn, 11),
          (Reach, 12), (Turn, 13), (MoveStop, 14), (TagUp, 15), (MoveDugOut, 16), (total, 17))

}  // namespace Vesk::Mechanism

#pragma once

#include "base/EnumNames.h"

namespace Match {

// How well a pitch was released: the user's timing, or Normal for the computer.
VESK_ENUM(PitchRelease, int, (Bad, 0), (Normal, 1), (Good, 2), (Perfect, 3), (Max, 4))

}  // namespace Match

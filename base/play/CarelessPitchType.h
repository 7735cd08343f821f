#pragma once

#include "base/EnumNames.h"

// A pitch that got away from the pitcher: over the middle, into the batter, or past the catcher.
VESK_ENUM(CarelessPitchType, int, (CenterPitch, 0), (HitByPitch, 1), (WildPitch, 2), (Max, 3))

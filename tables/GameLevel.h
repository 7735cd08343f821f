#pragma once

#include "base/EnumNames.h"

namespace Match {

// The difficulty of a match; the level matrices keep one column per level up to VeryHard.
VESK_ENUM(GameLevel, int, (VeryEasy, 0), (Easy, 1), (Normal, 2), (Hard, 3), (VeryHard, 4), (Max, 5))

}  // namespace Match

#pragma once

#include "base/EnumNames.h"

// A 3 x 3 grid over the strike zone, row by row from the top, each row from its smaller
// horizontal coordinate. Max is no location.
VESK_ENUM(PitchCourse, int,
          (LeftUp, 0), (Up, 1), (RightUp, 2), (Left, 3), (Center, 4), (Right, 5), (LeftDown, 6), (Down, 7),
          (RightDown, 8), (Max, 9))

#pragma once

#include "base/EnumNames.h"

// The nine swing zones of the strike zone, row by row from the top; left is towards -x.
VESK_ENUM(SwingzoneArea, int,
          (None, 0), (Top_left, 1), (Top_center, 2), (Top_right, 3), (Mid_left, 4), (Mid_center, 5),
          (Mid_right, 6), (Bottom_left, 7), (Bottom_center, 8), (Bottom_right, 9), (Max, 10))

#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// Where a runner is headed or stands, derived from his bases and state.
VESK_ENUM(RunDirection, int, (None, 0), (RunTo1B, 1), (RunTo2B, 2), (RunTo3B, 3), (RunToH, 4), (Return1B, 5),
          (Return2B, 6), (Return3B, 7), (OnBatterBox, 8), (OnBase1B, 9), (OnBase2B, 10), (OnBase3B, 11),
          (OnBaseH, 12), (TOTAL, 13))

}  // namespace Vesk::Mechanism

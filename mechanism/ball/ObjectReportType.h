#pragma once

#include "base/EnumNames.h"

#include <functional>

// The flight events a ball reports to the match flow.
VESK_ENUM(ObjectReportType, int, (BallImpact, 0), (BallEnd, 1), (BallDead, 2), (BallInfieldFlyJudgeTiming, 3),
          (Max, 4))

using BallReportCallBack = std::function<void(ObjectReportType)>;

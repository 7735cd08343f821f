#pragma once

#include "base/EnumNames.h"

// What the match's one ball currently is.
VESK_ENUM(BallType, int, (PitchBall, 0), (ThrowBall, 1), (HitBall, 2), (CatchBall, 3), (DirectionThrowBall, 4),
          (LoseBall, 5), (None, 6))

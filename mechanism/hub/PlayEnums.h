#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// Small enumerations the hub hands to the defence, the runners and the batter.

// Where a fielder holds the ball.
VESK_ENUM(BallAttachType, int, (None, 0), (Glove, 1), (Hand, 2))

// The moment a play is rewound to.
VESK_ENUM(DEFENSE_REWIND_TIMING, int, (None, 0), (Timing_Pitcher_Throw, 1), (Timing_Ball_Hit, 2))

// The steps of the batter's swing.
VESK_ENUM(batter_hitstep, int, (wait, 0), (ready, 1), (hit, 2), (swing, 3), (cancel, 4))

// Which runners a count takes in.
VESK_ENUM(RunnerCountType, int, (normal, 0), (alive, 1), (alive_include_batter, 2), (dead, 3), (score, 4),
          (running, 5))

// A pitcher's delivery.
VESK_ENUM(PlayerPitcherHand, int, (R_Over, 0), (R_Side, 1), (R_Under, 2), (L_Over, 3), (L_Side, 4), (L_Under, 5))

}  // namespace Vesk::Mechanism

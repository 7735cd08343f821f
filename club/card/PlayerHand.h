#pragma once

#include "base/EnumNames.h"

// The batting-hand code of the player table: throwing hand, then batting hand (B bats both ways).
VESK_ENUM(PlayerHand, int, (RTRH, 0), (RTLH, 1), (LTRH, 2), (LTLH, 3), (RTBH, 4), (LTBH, 5), (TOTAL, 6))

// The pitching arm and delivery code of the player table.
VESK_ENUM(PlayerPitcherHand, int,
          (R_Over, 0), (R_Side, 1), (R_Under, 2), (L_Over, 3), (L_Side, 4), (L_Under, 5), (TOTAL, 6))

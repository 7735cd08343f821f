#pragma once

#include "base/EnumNames.h"

// The kinds of equipment piece: five for pitchers, five for batters.
VESK_ENUM(StuffKind, int,
          (None, 0), (PitcherGlove, 1), (PitcherNecklace, 2), (PitcherGoggles, 3), (PitcherRosinbag, 4),
          (PitcherSpikes, 5), (Bat, 6), (BatterGlove, 7), (BatterGoggles, 8), (BatterGuard, 9), (BatterSpikes, 10))

VESK_ENUM(StuffGrade, int, (None, 0), (Normal, 1), (Rare, 2), (Epic, 3), (Legend, 4))

VESK_ENUM(StuffPosition, int, (None, 0), (Pitcher, 1), (Batter, 2))

#pragma once

#include "base/EnumNames.h"

// The ten statistics of a card in their fixed order: 0 to 4 the batter's, 5 to 9 the pitcher's.
// The values index arrays and design-table columns.
VESK_ENUM(PlayerStat, int,
          (B_Contact, 0), (B_Power, 1), (B_Running, 2), (B_Defense, 3), (B_Throw, 4),
          (P_Control, 5), (P_Stuff, 6), (P_Movement, 7), (P_Physical, 8), (P_Mental, 9), (Max, 10))

// The six values of one pitch slot.
VESK_ENUM(PitchStatType, int,
          (Control, 0), (Stuff, 1), (Movement, 2), (Velocity_Min, 3), (Velocity_Avg, 4), (Velocity_Max, 5),
          (Max, 6))

// The eight pitch slots of a card.
VESK_ENUM(PitchType, int,
          (Pitch01, 0), (Pitch02, 1), (Pitch03, 2), (Pitch04, 3), (Pitch05, 4), (Pitch06, 5), (Pitch07, 6),
          (Pitch08, 7), (Max, 8))

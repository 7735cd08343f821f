#pragma once

#include "base/EnumNames.h"

// The index of a card's real-life season record values, in the column order of the real-life
// record table after its card id: the batting line, then the pitching line.
VESK_ENUM(PlayerBaseRecord, int,
          (B_GAME, 0), (B_AB, 1), (B_AVG, 2), (B_HIT, 3), (B_HOMERUN, 4), (B_RBI, 5), (B_Runs, 6), (B_Balls, 7),
          (B_SB, 8), (B_SO, 9), (B_OBP, 10), (B_SLG, 11), (B_OPS, 12), (P_GAME, 13), (P_INNING, 14), (P_ERA, 15),
          (P_WIN, 16), (P_LOSE, 17), (P_HOLD, 18), (P_SAVE, 19), (P_HOMERUN, 20), (P_Runs, 21), (P_SO, 22),
          (P_Balls, 23), (P_AVG, 24), (P_WHIP, 25), (Max, 26))

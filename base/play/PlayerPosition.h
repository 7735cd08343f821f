#pragma once

#include "base/EnumNames.h"

// A field position, or a card's main position. SP, RP and CP are the pitcher roles of a staff;
// the values index the position-fitness arrays.
VESK_ENUM(PlayerPosition, int,
          (None, -1), (DH, 0), (P, 1), (C, 2), (FB, 3), (SB, 4), (TB, 5), (SS, 6), (LF, 7), (CF, 8), (RF, 9),
          (SP, 10), (RP, 11), (CP, 12), (BENCH, 13), (Max, 14))

constexpr bool IsOutfieldPosition(PlayerPosition p) {
    return p == PlayerPosition::LF || p == PlayerPosition::CF || p == PlayerPosition::RF;
}

// A slot of a roster's lineup: the nine fielders and the designated hitter, five substitutes,
// five starters and the bullpen.
VESK_ENUM(PlayerLineupIndexType, int,
          (None, -1), (C, 0), (FB, 1), (SB, 2), (TB, 3), (SS, 4), (LF, 5), (CF, 6), (RF, 7), (DH, 8),
          (SUB1, 9), (SUB2, 10), (SUB3, 11), (SUB4, 12), (SUB5, 13),
          (SP1, 14), (SP2, 15), (SP3, 16), (SP4, 17), (SP5, 18),
          (LR, 19), (MR1, 20), (MR2, 21), (MR3, 22), (MR4, 23), (SU, 24), (CP, 25), (Max, 26))

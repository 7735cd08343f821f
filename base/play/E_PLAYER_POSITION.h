#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The role of a person on the field: fielders 1 to 9, the batter and the three runners by the
// base they started on, the umpires and the base coaches. The last two members only count.
VESK_ENUM(E_PLAYER_POSITION, int,
          (ePP_NONE, 0), (ePP_P, 1), (ePP_C, 2), (ePP_1B, 3), (ePP_2B, 4), (ePP_3B, 5), (ePP_SS, 6),
          (ePP_LF, 7), (ePP_CF, 8), (ePP_RF, 9), (ePP_DEF_MAX, 9), (ePP_BATTER, 10),
          (ePP_RUNNER_1B, 11), (ePP_RUNNER_2B, 12), (ePP_RUNNER_3B, 13),
          (ePP_JUDGE_H, 14), (ePP_JUDGE_1B, 15), (ePP_JUDGE_2B, 16), (ePP_JUDGE_3B, 17),
          (ePP_COACH_1B, 18), (ePP_COACH_3B, 19), (ePP_RUNNER_TOTAL, 20), (TOTAL, 21))

// Fielders are the roles from the pitcher to the right fielder.
constexpr bool IsFielder(E_PLAYER_POSITION role) {
    return role >= E_PLAYER_POSITION::ePP_P && role <= E_PLAYER_POSITION::ePP_RF;
}

}  // namespace Vesk::Mechanism

#pragma once

#include "base/EnumNames.h"

namespace TeamBuff {

// The players a team buff groups: pitchers, batters or one season's cards.
VESK_ENUM(GroupType, int, (None, 0), (Pitcher, 1), (Batter, 2), (Year, 3))

struct Terms {
    int teamGroupTID = 0;
    int cardKind = 0;
    GroupType groupType = GroupType::None;
    // 1 pitchers, 2 batters, a season year (1001 and above) for a year group, else 0.
    int groupID = 0;
};

// The terms of one team buff, filled by the team-buff table from its row.
struct TermsInfo : Terms {};

}  // namespace TeamBuff

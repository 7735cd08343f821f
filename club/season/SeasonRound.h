#pragma once

#include "base/play/MatchDataTypes.h"

#include <optional>
#include <vector>

// The finished games of the season, one entry per side of a game.
class SeasonRound {
public:
    struct Round {
        int matchNo = 0;
        Match::InningType inningType = Match::InningType::Top;  // Top for the side reported first
        int teamID = 0;
        int score = 0;
        int roundResult = 0;  // for this side: 0 win, 1 loss, 2 draw
        int pitcherID = 0;
        int playSecond = 0;
    };

    // Null before the first result or when that side of that game is not held.
    const Round* FindRound(Match::InningType inningType, int matchNo) const;
    // A repeated side of a game is ignored; the first result stays.
    void UpdateRound(const Round& round);
    void Clear() {
        if (lstRound) lstRound->clear();
    }

    std::optional<std::vector<Round>> lstRound;
};

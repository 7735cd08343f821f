#pragma once

#include "tables/card/PlayerStat.h"
#include "tables/card/StatUnit.h"

#include <map>
#include <vector>

namespace Match {

// Per-side statistic and position overrides by card id.
class StatForceData {
public:
    // Ignored for a card id below 1; the card's statistics are made from its rows when missing.
    void SetStat(int cardTID, PlayerStat stat, int value, bool isAway);
    // 0 without an entry.
    int GetStat(int cardTID, PlayerStat stat, bool isAway) const;
    // The first array given for a card is kept.
    void SetPosition(int cardTID, bool isAway, std::vector<int> positions);
    // -1 without an entry or outside the array.
    int GetPosition(int cardTID, int index, bool isAway) const;
    void Reset();

    bool isHomeAdjust = false;
    bool isAwayAdjust = false;
    std::map<int, StatUnit> awayStatData;
    std::map<int, StatUnit> homeStatData;
    std::map<int, std::vector<int>> awayPosition;
    std::map<int, std::vector<int>> homePosition;
    bool isStart = false;
};

}  // namespace Match

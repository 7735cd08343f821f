#pragma once

#include "tables/progression/PlayerLevelupExpData.h"

#include <vector>

// The level rows of one card kind, owned by PlayerLevelupExpTBL. It starts with an implicit
// level-1 row, so a card without experience is at level 1 even when the file omits it.
class PlayerLevelupExpList {
public:
    explicit PlayerLevelupExpList(int cardKind);

    // Keeps the row only when no row answers the level search for its level, that is when
    // its level is above every level held; a refused row is logged as overlapping.
    void Add(const PlayerLevelupExpData* data);
    // A row of the file in file order: added, and the row kept before it (the level below) ends
    // where it starts. Looking the level below up by number would, across a gap in the levels,
    // find the new top row itself and leave the row before the gap without an end.
    void AddNext(const PlayerLevelupExpData& data);

    // The first row of the level or of the highest level, in list order; null when neither.
    const PlayerLevelupExpData* GetDataByLevel(int level) const;
    // The first row with prevExp <= exp < nextExp, or the highest level's row once reached.
    const PlayerLevelupExpData* GetDataByExp(int exp) const;
    // Ascending levels, and isMax on the top row only.
    void SortData();

    int cardKind = 0;
    int maxExp = 0;  // running total of the kept rows' needExp
    int maxLv = 0;   // the implicit level 1 does not count
    std::vector<PlayerLevelupExpData> lstData;
};

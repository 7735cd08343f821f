/*
 * Orders substitutions by sequence number and totals a team's runs over its innings, 0 while none
 * are recorded.
 */
#include "match/data/xTeamLoadInfo.h"

namespace Match {

int xChangeData::Compare(const xChangeData& left, const xChangeData& right) {
    if (left.seqNO < right.seqNO) return -1;
    return left.seqNO > right.seqNO ? 1 : 0;
}

int xTeamLoadInfo::score() const {
    int sum = 0;
    for (const xInningScore& entry : inningScore) sum += entry.score;
    return sum;
}

}  // namespace Match

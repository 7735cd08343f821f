/*
 * Stores finished games keyed by game number and side; the list itself is made by the first
 * UpdateRound, and a later append can invalidate a pointer from FindRound.
 */
#include "club/season/SeasonRound.h"

#include <algorithm>

const SeasonRound::Round* SeasonRound::FindRound(Match::InningType inningType, int matchNo) const {
    if (!lstRound) return nullptr;
    const auto found = std::find_if(lstRound->begin(), lstRound->end(), [&](const Round& r) {
        return r.matchNo == matchNo && r.inningType == inningType;
    });
    return found != lstRound->end() ? &*found : nullptr;
}

void SeasonRound::UpdateRound(const Round& round) {
    if (!lstRound) lstRound.emplace();
    if (FindRound(round.inningType, round.matchNo)) return;
    lstRound->push_back(round);
}

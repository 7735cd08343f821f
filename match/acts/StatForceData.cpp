/*
 * Keeps overrides in separate maps for the home and away sides, keyed by card id, so the same card
 * can differ between sides. Reads never create entries; they return 0 or -1 when nothing is
 * stored.
 */
#include "match/acts/StatForceData.h"

namespace Match {

void StatForceData::SetStat(int cardTID, PlayerStat stat, int value, bool isAway) {
    if (cardTID < 1) return;
    auto& side = isAway ? awayStatData : homeStatData;
    auto it = side.find(cardTID);
    if (it == side.end()) {
        // The first write builds the card's full statistics, so the ones not overridden keep their
        // built values. A failed build adds no entry.
        std::optional<StatUnit> built = StatUnit::Build(cardTID);
        if (!built) return;  // the card's rows are missing and logged
        it = side.emplace(cardTID, std::move(*built)).first;
    }
    it->second.Set(stat, value);
}

int StatForceData::GetStat(int cardTID, PlayerStat stat, bool isAway) const {
    const auto& side = isAway ? awayStatData : homeStatData;
    const auto it = side.find(cardTID);
    return it == side.end() ? 0 : it->second.Get(stat);
}

void StatForceData::SetPosition(int cardTID, bool isAway, std::vector<int> positions) {
    // try_emplace leaves an existing entry alone, so replacing a card's positions needs a Reset
    // first.
    if (cardTID < 1) return;
    (isAway ? awayPosition : homePosition).try_emplace(cardTID, std::move(positions));
}

int StatForceData::GetPosition(int cardTID, int index, bool isAway) const {
    const auto& side = isAway ? awayPosition : homePosition;
    const auto it = side.find(cardTID);
    if (it == side.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return -1;
    return it->second[static_cast<std::size_t>(index)];
}

void StatForceData::Reset() {
    awayStatData.clear();
    homeStatData.clear();
    awayPosition.clear();
    homePosition.clear();
    isHomeAdjust = isAwayAdjust = isStart = false;
}

}  // namespace Match

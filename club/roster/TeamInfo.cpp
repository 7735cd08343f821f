/*
 * Answers questions about a match team by scanning its card array. The slot lookups ask each card
 * for its current lineup index, and the cards are shared, so a change to a card's lineup data
 * elsewhere also changes the answers here.
 */
#include "club/roster/TeamInfo.h"

#include "club/card/PlayerBase.h"

#include <cstdint>

namespace Match {

// The first match in array order wins, whereas the list built by BySlot keeps the last one.
std::shared_ptr<PlayerBase> TeamInfo::GetLineupPitcher(int index) const {
    for (const auto& card : players) {
        if (card && card->pitcherIndex() == index) return card;
    }
    return nullptr;
}

std::shared_ptr<PlayerBase> TeamInfo::GetLineupBatter(int index) const {
    for (const auto& card : players) {
        if (card && card->batterIndex() == index) return card;
    }
    return nullptr;
}

std::shared_ptr<PlayerBase> TeamInfo::startPitcher() const {
    // A starter of 16 becomes pitcher slot 2, and a starter of 2 is used as it is.
    return GetLineupPitcher(starter >= batterCount ? starter - batterCount : starter);
}

int TeamInfo::startPitcherUID() const {
    const auto card = startPitcher();
    return card ? card->uniqueID() : 0;
}

namespace {

std::vector<std::shared_ptr<PlayerBase>> BySlot(const std::vector<std::shared_ptr<PlayerBase>>& players, int count,
                                                bool bPitcher) {
    std::vector<std::shared_ptr<PlayerBase>> slots(static_cast<std::size_t>(count));
    for (const auto& card : players) {
        if (!card) continue;
        const int index = bPitcher ? card->pitcherIndex() : card->batterIndex();
        // Cards whose index falls outside the range are left out, and unfilled slots stay null, so
        // callers must test each entry.
        if (index >= 0 && index < count) slots[static_cast<std::size_t>(index)] = card;
    }
    return slots;
}

}  // namespace

std::vector<std::shared_ptr<PlayerBase>> TeamInfo::GetLineupPitchers() const {
    return BySlot(players, pitcherCount, true);
}

std::vector<std::shared_ptr<PlayerBase>> TeamInfo::GetLineupBatters() const {
    return BySlot(players, batterCount, false);
}

std::shared_ptr<PlayerBase> TeamInfo::FindPlayer(int cardTID) const {
    for (const auto& card : players) {
        if (card && card->playerTID() == cardTID) return card;
    }
    return nullptr;
}

bool TeamInfo::SetLineupPlayer(int index, std::shared_ptr<PlayerBase> player) {
    if (index < 0 || static_cast<std::size_t>(index) >= players.size()) return false;
    players[static_cast<std::size_t>(index)] = std::move(player);
    return true;
}

int TeamInfo::GetLineupTotalOverall(bool bPitcher) const {
    // The 64-bit sum cannot overflow from adding int ratings. Empty slots do not count: 80, 91 and
    // a null give 171 / 2 = 85.
    std::int64_t sum = 0;
    int n = 0;
    for (const auto& card : bPitcher ? GetLineupPitchers() : GetLineupBatters()) {
        if (!card) continue;
        sum += card->overall();
        ++n;
    }
    return n == 0 ? 0 : static_cast<int>(sum / n);
}

}  // namespace Match

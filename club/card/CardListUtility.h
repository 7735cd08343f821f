#pragma once

#include "base/play/PlayerPosition.h"

#include <memory>
#include <vector>

class PlayerBase;

namespace Manage {

// The orderings that sort card lists and the filters that cut them. Every ordering answers a
// negative number when the left card goes first, a positive one when the right card does and 0
// when they tie; a missing card goes after every card. "Higher first" is a descending key.
class CardListUtility {
public:
    using CardPtr = std::shared_ptr<PlayerBase>;
    using CardList = std::vector<CardPtr>;

    CardListUtility() = delete;

    static int CompareByOverRall(const CardPtr& l, const CardPtr& r);       // overall, higher first
    static int CompareByOverRall_Down(const CardPtr& l, const CardPtr& r);  // overall, lower first
    static int ComparePlayerHighOverall(const CardPtr& l, const CardPtr& r) { return CompareByOverRall(l, r); }
    static int CompareByName(const CardPtr& l, const CardPtr& r);
    static int DesCompareByName(const CardPtr& l, const CardPtr& r);
    static int CompareByUniqueID(const CardPtr& l, const CardPtr& r);    // lower first
    static int ComparePlayerLatest(const CardPtr& l, const CardPtr& r);  // unique id, higher first
    static int CompareByCardTID(const CardPtr& l, const CardPtr& r);     // lower first
    static int CompareByTeam(const CardPtr& l, const CardPtr& r);
    static int CompareByPosition(const CardPtr& l, const CardPtr& r);  // lineup position
    static int CompareByMainPosition(const CardPtr& l, const CardPtr& r);
    static int CompareByYear(const CardPtr& l, const CardPtr& r);
    static int CompareByRank(const CardPtr& l, const CardPtr& r);
    static int CompareByLevel(const CardPtr& l, const CardPtr& r);
    static int CompareByRating(const CardPtr& l, const CardPtr& r);
    static int CompareByCardKind(const CardPtr& l, const CardPtr& r);
    static int CompareByLocked(const CardPtr& l, const CardPtr& r);  // unlocked first
    static int CompareByRoster(const CardPtr& l, const CardPtr& r);  // cards in no roster first
    static int CompareByCreateData(const CardPtr& l, const CardPtr& r);  // newest first
    static int CompareToBatterIndex(const CardPtr& l, const CardPtr& r);  // lower first
    static int CompareToPitcherIndex(const CardPtr& l, const CardPtr& r);
    static int CompareBatterContact(const CardPtr& l, const CardPtr& r);
    static int CompareBatterPower(const CardPtr& l, const CardPtr& r);
    static int CompareBatterSpeed(const CardPtr& l, const CardPtr& r);
    static int CompareBatterDefense(const CardPtr& l, const CardPtr& r);
    static int CompareBatterThrow(const CardPtr& l, const CardPtr& r);
    static int ComparePitcherControl(const CardPtr& l, const CardPtr& r);
    static int ComparePitcherStuff(const CardPtr& l, const CardPtr& r);
    static int ComparePitcherMovement(const CardPtr& l, const CardPtr& r);
    static int ComparePitcherPhysical(const CardPtr& l, const CardPtr& r);
    static int ComparePitcherMental(const CardPtr& l, const CardPtr& r);

    // The next key decides only on a tie.
    static int GetMultiCompare(const CardPtr& l, const CardPtr& r);
    static int GetAuctionCompare(const CardPtr& l, const CardPtr& r);
    static int MultiSortPlayerByOverall(const CardPtr& l, const CardPtr& r);
    static int MultiSortPlayerByStar(const CardPtr& l, const CardPtr& r) { return MultiSortPlayerByOverall(l, r); }
    static int MultiSortPlayerByRank(const CardPtr& l, const CardPtr& r);
    static int MultiSortPlayerByLevel(const CardPtr& l, const CardPtr& r);
    // By pitcher index when the left card is a pitcher, else by batter index.
    static int MultiSortPlayerForSwap(const CardPtr& l, const CardPtr& r);

    // New lists in the input's order; empty for no input. Missing cards never pass.
    static CardList GetFilterPlayers(const CardList* players, PlayerPosition pos);
    static CardList GetFilterPlayers(const CardList* players, bool bPitcher);
    static CardList GetFilterPlayerType(const CardList* players, int cardKind);
    static CardList GetFilterPlayerTeam(const CardList* players, int teamTID);

    // Applies the condition on the app's day of the week; a missing card is logged.
    static void SetPlayerBaseCondition(PlayerBase* pBase, int conditionTID);

    // A comparison as a strict ordering for std::sort and its kin.
    template <class Compare>
    static auto Less(Compare compare) {
        return [compare](const CardPtr& l, const CardPtr& r) { return compare(l, r) < 0; };
    }
};

}  // namespace Manage

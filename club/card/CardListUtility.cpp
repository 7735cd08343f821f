/*
 * Orders and filters lists of shared card pointers. Each single-key ordering reads one value from
 * both cards and passes it through a shared helper, which handles missing cards and direction; the
 * multi-key orderings chain these until one of them decides. The filters share one loop that
 * copies the matching pointers, so the cards in a result are the same objects as in the input.
 * Nothing here keeps state, but keys such as overall and rating are worked out again on every
 * comparison.
 */
#include "club/card/CardListUtility.h"

#include "base/text/StringUtil.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"

#include <string>

namespace Manage {

namespace {

using CardPtr = CardListUtility::CardPtr;

// Needs only operator<, so it serves numbers and strings alike, and unlike a subtraction it cannot
// overflow for keys far apart.
template <class T>
int Ascending(const T& l, const T& r) {
    if (l < r) return -1;
    if (r < l) return 1;
    return 0;
}

// A missing card sorts last; otherwise the key decides in the given direction.
template <class Key>
int ByKey(const CardPtr& l, const CardPtr& r, Key key, bool higherFirst) {
    // Settled before the direction is applied, so a missing card goes last in descending orders
    // too: left missing gives 1, right missing gives -1, both missing give 0.
    if (!l || !r) return l ? -1 : (r ? 1 : 0);
    const int order = Ascending(key(*l), key(*r));
    // With keys 80 and 75, Ascending gives 1; higherFirst turns that into -1 and the 80 goes
    // first.
    return higherFirst ? -order : order;
}

// Compares through the card's GetStat, so the categories enabled in its status flag count, not
// just the table value.
int ByStat(const CardPtr& l, const CardPtr& r, PlayerStat stat) {
    return ByKey(l, r, [stat](const PlayerBase& c) { return c.GetStat(stat); }, true);
}

// The culture's order: letters before case, then the exact text so distinct names never tie.
int CompareNames(const std::string& l, const std::string& r) {
    // Only the sign of the folded result is kept, giving the same -1, 0 and 1 as the other keys.
    // "Kim" and "kim" tie when folded, and the exact comparison then puts the capital first.
    if (const int folded = ::Text::CompareIgnoreCase(l, r); folded != 0) return folded < 0 ? -1 : 1;
    return Ascending(l, r);
}

// The comparisons run from left to right. Once one gives a nonzero result the conditional stops
// calling the later ones, so cheap or decisive keys belong in front. If all of them tie, the
// result is 0.
template <class... Compare>
int Chain(const CardPtr& l, const CardPtr& r, Compare... compares) {
    int result = 0;
    ((result = result != 0 ? result : compares(l, r)), ...);
    return result;
}

// A null list and a list without matches both give an empty result. The null test on the card
// comes first because the predicate takes a reference.
CardListUtility::CardList FilterBy(const CardListUtility::CardList* players, auto pass) {
    CardListUtility::CardList out;
    if (!players) return out;
    for (const CardPtr& card : *players) {
        if (card && pass(*card)) out.push_back(card);
    }
    return out;
}

}  // namespace

int CardListUtility::CompareByOverRall(const CardPtr& l, const CardPtr& r) {
    // The card picks the pitcher or the batter formula by its own position, so a mixed list
    // compares the two kinds of overall directly.
    return ByKey(l, r, [](const PlayerBase& c) { return c.overall(); }, true);
}
int CardListUtility::CompareByOverRall_Down(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.overall(); }, false);
}
int CardListUtility::CompareByName(const CardPtr& l, const CardPtr& r) {
    // Names need their own two-step comparison instead of ByKey, so the rule for missing cards is
    // repeated here.
    if (!l || !r) return l ? -1 : (r ? 1 : 0);
    return CompareNames(l->name(), r->name());
}
int CardListUtility::DesCompareByName(const CardPtr& l, const CardPtr& r) {
    if (!l || !r) return l ? -1 : (r ? 1 : 0);
    // Only the name result is negated. Negating the whole of CompareByName would move missing
    // cards to the front.
    return -CompareNames(l->name(), r->name());
}
int CardListUtility::CompareByUniqueID(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.uniqueID(); }, false);
}
int CardListUtility::ComparePlayerLatest(const CardPtr& l, const CardPtr& r) {
    // Treats a higher unique id as the newer card; the creation time is not consulted, unlike in
    // CompareByCreateData.
    return ByKey(l, r, [](const PlayerBase& c) { return c.uniqueID(); }, true);
}
int CardListUtility::CompareByCardTID(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.playerTID(); }, false);
}
int CardListUtility::CompareByTeam(const CardPtr& l, const CardPtr& r) {
    // The key is the team group, not the single team that GetFilterPlayerTeam tests.
    return ByKey(l, r, [](const PlayerBase& c) { return c.teamGroupTID(); }, true);
}
int CardListUtility::CompareByPosition(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.lineupPosition(); }, true);
}
int CardListUtility::CompareByMainPosition(const CardPtr& l, const CardPtr& r) {
    // Follows the numeric order of the position enum, so renumbering its values changes the sort.
    return ByKey(l, r, [](const PlayerBase& c) { return static_cast<int>(c.mainPosition()); }, true);
}
int CardListUtility::CompareByYear(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.year(); }, true);
}
int CardListUtility::CompareByRank(const CardPtr& l, const CardPtr& r) {
    // A card without upgrade data counts as rank 0 and so comes after the ranked ones.
    return ByKey(l, r, [](const PlayerBase& c) { return c.playerRank(); }, true);
}
int CardListUtility::CompareByLevel(const CardPtr& l, const CardPtr& r) {
    // A card without a level row counts as level 1.
    return ByKey(l, r, [](const PlayerBase& c) { return c.playerLevel(); }, true);
}
int CardListUtility::CompareByRating(const CardPtr& l, const CardPtr& r) {
    // GetRating adds up several parts on each call. For long lists it is cheaper to rate each card
    // once beforehand, as StageBoxSetInfo::GetPlayerList does.
    return ByKey(l, r, [](const PlayerBase& c) { return c.GetRating(); }, true);
}
int CardListUtility::CompareByCardKind(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return static_cast<int>(c.cardKind()); }, true);
}
int CardListUtility::CompareByLocked(const CardPtr& l, const CardPtr& r) {
    // The flag becomes 0 or 1 and the lower value goes first; the roster ordering below works the
    // same way.
    return ByKey(l, r, [](const PlayerBase& c) { return c.isLock ? 1 : 0; }, false);
}
int CardListUtility::CompareByRoster(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.IsIncludeToRoster() ? 1 : 0; }, false);
}
int CardListUtility::CompareByCreateData(const CardPtr& l, const CardPtr& r) {
    // Compares the raw tick counts, so cards created within the same second can still be told
    // apart.
    return ByKey(l, r, [](const PlayerBase& c) { return c.createData.Ticks(); }, true);
}
int CardListUtility::CompareToBatterIndex(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.batterIndex(); }, false);
}
int CardListUtility::CompareToPitcherIndex(const CardPtr& l, const CardPtr& r) {
    return ByKey(l, r, [](const PlayerBase& c) { return c.pitcherIndex(); }, false);
}
int CardListUtility::CompareBatterContact(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::B_Contact); }
int CardListUtility::CompareBatterPower(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::B_Power); }
int CardListUtility::CompareBatterSpeed(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::B_Running); }
int CardListUtility::CompareBatterDefense(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::B_Defense); }
int CardListUtility::CompareBatterThrow(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::B_Throw); }
int CardListUtility::ComparePitcherControl(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::P_Control); }
int CardListUtility::ComparePitcherStuff(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::P_Stuff); }
int CardListUtility::ComparePitcherMovement(const CardPtr& l, const CardPtr& r) {
    return ByStat(l, r, PlayerStat::P_Movement);
}
int CardListUtility::ComparePitcherPhysical(const CardPtr& l, const CardPtr& r) {
    return ByStat(l, r, PlayerStat::P_Physical);
}
int CardListUtility::ComparePitcherMental(const CardPtr& l, const CardPtr& r) { return ByStat(l, r, PlayerStat::P_Mental); }

// Two cards with overall 80 and 75 are settled by the first key. At 80 each the name decides, and
// for equal names the higher unique id goes first.
int CardListUtility::GetMultiCompare(const CardPtr& l, const CardPtr& r) {
    return Chain(l, r, CompareByOverRall, CompareByName, ComparePlayerLatest);
}
int CardListUtility::GetAuctionCompare(const CardPtr& l, const CardPtr& r) {
    // The negated keys are reached only after CompareByName has tied, which means both cards are
    // present or both missing. That is why the negation cannot bring a missing card to the front;
    // keep an unnegated key ahead of them.
    const auto teamLowerFirst = [](const CardPtr& a, const CardPtr& b) { return -CompareByTeam(a, b); };
    const auto positionLowerFirst = [](const CardPtr& a, const CardPtr& b) { return -CompareByPosition(a, b); };
    return Chain(l, r, CompareByName, teamLowerFirst, positionLowerFirst, ComparePlayerLatest);
}
// The three orderings from here on differ in which key leads, and all end with the lower card id.
// Cards of the same id therefore tie, and their order is up to the sort used.
int CardListUtility::MultiSortPlayerByOverall(const CardPtr& l, const CardPtr& r) {
    return Chain(l, r, CompareByOverRall, CompareByRank, CompareByLevel, CompareByCardTID);
}
int CardListUtility::MultiSortPlayerByRank(const CardPtr& l, const CardPtr& r) {
    return Chain(l, r, CompareByRank, CompareByOverRall, CompareByLevel, CompareByCardTID);
}
int CardListUtility::MultiSortPlayerByLevel(const CardPtr& l, const CardPtr& r) {
    return Chain(l, r, CompareByLevel, CompareByOverRall, CompareByRank, CompareByCardTID);
}
int CardListUtility::MultiSortPlayerForSwap(const CardPtr& l, const CardPtr& r) {
    // The null test has to precede isPitcher. A missing left card falls to the batter comparison,
    // which places it last.
    return l && l->isPitcher() ? CompareToPitcherIndex(l, r) : CompareToBatterIndex(l, r);
}

CardListUtility::CardList CardListUtility::GetFilterPlayers(const CardList* players, PlayerPosition pos) {
    // A card without a table row reports its main position as Max, so it passes only when Max is
    // asked for.
    return FilterBy(players, [pos](const PlayerBase& c) { return c.mainPosition() == pos; });
}
CardListUtility::CardList CardListUtility::GetFilterPlayers(const CardList* players, bool bPitcher) {
    // A card without a table row is not a pitcher, so it passes when bPitcher is false.
    return FilterBy(players, [bPitcher](const PlayerBase& c) { return c.isPitcher() == bPitcher; });
}
CardListUtility::CardList CardListUtility::GetFilterPlayerType(const CardList* players, int cardKind) {
    // The row is tested first because the kind is read straight from it; a card without one
    // matches no kind, not even 0.
    return FilterBy(players, [cardKind](const PlayerBase& c) { return c.playerData() && c.playerData()->cardKind == cardKind; });
}
CardListUtility::CardList CardListUtility::GetFilterPlayerTeam(const CardList* players, int teamTID) {
    return FilterBy(players, [teamTID](const PlayerBase& c) { return c.playerData() && c.playerData()->teamTID == teamTID; });
}

void CardListUtility::SetPlayerBaseCondition(PlayerBase* pBase, int conditionTID) {
    if (!pBase) {
        Engine::Debug::LogError("[ManageUtility] PlayerBase is Null ");
        return;
    }
    // The count of 0 puts the state back to Normal whatever it was before; the id only selects the
    // row. An id below 1 is logged by the card, which then ends up without a row.
    pBase->ApplyCondition(conditionTID, 0, Utility::today());
}

}  // namespace Manage

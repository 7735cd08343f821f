#pragma once

#include "base/play/PlayerPosition.h"
#include "tables/card/PlayerStat.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class Roster;

namespace Manage {

// The lineup rules the roster screen checks before it asks the server for a change: which card
// may play which position, which cards may trade positions, and which cards from outside a
// roster may come in, a roster never holding two cards of one real player. The roster lists are
// the collection's cards carrying the roster's number; each test first refreshes the roster's
// cards so their lineup positions are this roster's.
class RosterRuleUtility {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;
    // Carries a position test of the selected card against another card.
    using dgIsEnablePosition = std::function<bool(const PlayerBase* selPlayer, const PlayerBase* player)>;

    RosterRuleUtility() = delete;

    // DH and BENCH take any batter; every other position a card with fitness above 0 there.
    static bool IsEnablePosition(int position, const PlayerBase* player);
    static bool IsEnablePosition(PlayerPosition position, const PlayerBase* player) {
        return IsEnablePosition(static_cast<int>(position), player);
    }
    // The other card can take over the selected card's place.
    static bool IsEnableChangePosition(const PlayerBase* selPlayer, const PlayerBase* player);
    // Each card can play the other's lineup position.
    static bool IsEnableSwapPosition(const PlayerBase* selPlayer, const PlayerBase* player);
    // Some card of the list other than the selected one passes the test.
    static bool IsEnableComparePosition(const PlayerBase* selPlayer, const CardList& playerList,
                                        const dgIsEnablePosition& isEnable);
    static bool IsEnableSwapPositionByRoster(const PlayerBase* selPlayer, const Roster* roster);

    // The cards outside the roster that may come in for the selected card (or for any card).
    static CardList GetNonRosterChangeBatters(const PlayerBase* selPlayer, const Roster* roster);
    static CardList GetNonRosterChangePitchers(const PlayerBase* selPlayer, const Roster* roster);
    static CardList GetNonRosterChangeBatters(int rosterNo) { return Candidates(nullptr, rosterNo, false); }
    static CardList GetNonRosterChangePitchers(int rosterNo) { return Candidates(nullptr, rosterNo, true); }
    static bool IsEnableChangePositionByNonRoster(const PlayerBase* selPlayer, const Roster* roster);
    static bool IsEnableChangePositionByNonRoster(int lineupIndex, const Roster* roster);
    static bool IsEnableChangePositionByNonRoster(bool isPitcher, const Roster* roster);

    // The average statistic of the roster's batters or pitchers, the fraction dropped; 0 for none.
    static int GetRosterAverageStat(const Roster* roster, PlayerStat statType, bool isBatter);
    static int GetRosterAverageStat(const CardList& players, PlayerStat statType);

private:
    static CardList Candidates(const PlayerBase* selPlayer, int rosterNo, bool isPitcher);
    static int RosterNumber(const Roster* roster);
    static void LogListError(int rosterNo);
};

}  // namespace Manage

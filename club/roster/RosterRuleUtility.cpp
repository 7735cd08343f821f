/*
 * Answers whether cards may trade places inside a roster or come in from outside it. The entry
 * points that take a roster first call RosterNumber, which refreshes the cards, then fetch a
 * batter or pitcher list from CardManager and run a pairwise position test over it. That order
 * matters, since the tests read each card's lineupPosition. Candidates is the shared filter for
 * cards from outside, and the average statistic helpers work separately on the lineup.
 */
#include "club/roster/RosterRuleUtility.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/LineupSlotUtility.h"
#include "club/roster/Roster.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdint>

namespace Manage {

namespace {

bool Present(const PlayerBase* a, const PlayerBase* b) { return a && b; }

}  // namespace

// BENCH is the highest position accepted, and anything outside 0 to BENCH is refused before the
// cast. DH and BENCH are decided by the card's role and not by a position stat, so a pitcher is
// refused there whatever its stats say.
bool RosterRuleUtility::IsEnablePosition(int position, const PlayerBase* player) {
    if (!player || position < 0 || position > static_cast<int>(PlayerPosition::BENCH)) return false;
    const auto pos = static_cast<PlayerPosition>(position);
    if (pos == PlayerPosition::DH || pos == PlayerPosition::BENCH) return !player->isPitcher();
    return player->GetPositionStat(pos) > 0;
}

bool RosterRuleUtility::IsEnableChangePosition(const PlayerBase* selPlayer, const PlayerBase* player) {
    return Present(selPlayer, player) && IsEnablePosition(selPlayer->lineupPosition(), player);
}

// Both directions must hold: a card that can cover the selected card's position still fails if the
// selected card has no fitness for the position it would receive.
bool RosterRuleUtility::IsEnableSwapPosition(const PlayerBase* selPlayer, const PlayerBase* player) {
    return Present(selPlayer, player) && IsEnablePosition(selPlayer->lineupPosition(), player) &&
           IsEnablePosition(player->lineupPosition(), selPlayer);
}

bool RosterRuleUtility::IsEnableComparePosition(const PlayerBase* selPlayer, const CardList& playerList,
                                                const dgIsEnablePosition& isEnable) {
    if (!isEnable) return false;
    const int selTID = selPlayer ? selPlayer->playerTID() : 0;
    // The selected card is skipped by TID and not by card id, so another copy with the same TID is
    // passed over too. Without a selected card selTID is 0, and the callback receives null as its
    // first argument.
    return std::any_of(playerList.begin(), playerList.end(), [&](const std::shared_ptr<PlayerBase>& card) {
        return card && card->playerTID() != selTID && isEnable(selPlayer, card.get());
    });
}

bool RosterRuleUtility::IsEnableSwapPositionByRoster(const PlayerBase* selPlayer, const Roster* roster) {
    const int rosterNo = RosterNumber(roster);
    const CardManager& cards = CardManager::Inst();
    // A null selection falls back to the batter list, and the swap test then rejects every pair,
    // so the result is false.
    const bool pitcher = selPlayer && selPlayer->isPitcher();
    const CardList list = (pitcher ? cards.GetRosterPitchers(rosterNo) : cards.GetRosterBatters(rosterNo)).cards;
    if (list.empty()) {
        LogListError(rosterNo);
        return false;
    }
    return IsEnableComparePosition(selPlayer, list, &IsEnableSwapPosition);
}

// Starts from the cards outside the roster and drops those whose real player is already in it. If
// the roster holds players 7 and 9 and the selected card is player 7, a candidate of player 7
// stays, one of player 9 goes and one of player 12 stays. Without a selection there is no
// exception, so 7 goes as well. Only the chosen half, batters or pitchers, is compared.
RosterRuleUtility::CardList RosterRuleUtility::Candidates(const PlayerBase* selPlayer, int rosterNo, bool isPitcher) {
    const CardManager& cards = CardManager::Inst();
    CardList candidates = (isPitcher ? cards.GetNonRosterPitchers(rosterNo) : cards.GetNonRosterBatters(rosterNo)).cards;
    const CardList inRoster = (isPitcher ? cards.GetRosterPitchers(rosterNo) : cards.GetRosterBatters(rosterNo)).cards;
    // With nobody of this half in the roster there is no real player to collide with, so every
    // candidate stands.
    if (inRoster.empty()) return candidates;
    const int selNO = selPlayer ? selPlayer->playerNO() : 0;
    std::erase_if(candidates, [&](const std::shared_ptr<PlayerBase>& candidate) {
        const int no = candidate->playerNO();
        // Another card of the selected card's own real player may replace it.
        if (selPlayer && selNO == no) return false;
        return std::any_of(inRoster.begin(), inRoster.end(),
                           [no](const std::shared_ptr<PlayerBase>& card) { return card->playerNO() == no; });
    });
    return candidates;
}

RosterRuleUtility::CardList RosterRuleUtility::GetNonRosterChangeBatters(const PlayerBase* selPlayer, const Roster* roster) {
    return Candidates(selPlayer, RosterNumber(roster), false);
}

RosterRuleUtility::CardList RosterRuleUtility::GetNonRosterChangePitchers(const PlayerBase* selPlayer,
                                                                          const Roster* roster) {
    return Candidates(selPlayer, RosterNumber(roster), true);
}

bool RosterRuleUtility::IsEnableChangePositionByNonRoster(const PlayerBase* selPlayer, const Roster* roster) {
    // Taken before the candidate list because the call also refreshes the roster's cards, and
    // IsEnableChangePosition below reads the selected card's lineup position.
    const int rosterNo = RosterNumber(roster);
    const CardList list = Candidates(selPlayer, rosterNo, selPlayer && selPlayer->isPitcher());
    if (list.empty()) {
        LogListError(rosterNo);
        return false;
    }
    return IsEnableComparePosition(selPlayer, list, &IsEnableChangePosition);
}

bool RosterRuleUtility::IsEnableChangePositionByNonRoster(int lineupIndex, const Roster* roster) {
    // Relies on IsPitcher returning bool, which selects the overload below; an int result would
    // call this same overload again.
    return IsEnableChangePositionByNonRoster(LineupSlotUtility::IsPitcher(lineupIndex), roster);
}

bool RosterRuleUtility::IsEnableChangePositionByNonRoster(bool isPitcher, const Roster* roster) {
    const int rosterNo = RosterNumber(roster);
    // No card is selected, so there is no position to test: one available candidate of that half
    // is enough.
    if (!Candidates(nullptr, rosterNo, isPitcher).empty()) return true;
    LogListError(rosterNo);
    return false;
}

int RosterRuleUtility::GetRosterAverageStat(const Roster* roster, PlayerStat statType, bool isBatter) {
    if (!roster) return 0;
    CardList players = roster->GetLineupPlayers();
    // Equal flags mean the wrong half: with isBatter true, pitchers are removed, and with false,
    // batters are. GetLineupPlayers returns a new vector without empty slots, so the erase leaves
    // the roster alone and no null card is dereferenced.
    std::erase_if(players, [isBatter](const std::shared_ptr<PlayerBase>& card) { return card->isPitcher() == isBatter; });
    return GetRosterAverageStat(players, statType);
}

int RosterRuleUtility::GetRosterAverageStat(const CardList& players, PlayerStat statType) {
    // The sum is 64-bit so that large stats cannot overflow it. Null cards count in neither sum
    // nor divisor: 70, 71 and 71 give 212 / 3 = 70.
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& card : players) {
        if (!card) continue;
        sum += card->GetStat(statType);
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

int RosterRuleUtility::RosterNumber(const Roster* roster) {
    if (!roster) return 0;
    // The cards mirror the slot of whichever roster refreshed them last; these tests read this one's.
    roster->RefreshLineup();
    return roster->rosterNo;
}

void RosterRuleUtility::LogListError(int rosterNo) {
    Engine::Debug::LogError(Text::Format("[Error] lineup({0}) list error!", rosterNo));
}

}  // namespace Manage

/*
 * Adds up ratings for the whole club, for one roster, and for the extras a card earns inside a
 * roster. The roster-number overloads resolve the number and pass the pointer on, so an unknown
 * roster ends as 0. Roster totals meet in LineupRating, which takes the cards' own ratings and
 * adds buff and uniform-badge extras per card. The list overloads repeat the single-card tests, so
 * a change to a single-card rule reaches the sums as well.
 */
#include "club/teambuff/TeamRating.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/RatingUtility.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/UniformListTBL.h"

namespace Manage::Rating {

namespace {

// Hands back shared ownership, so the roster stays alive while the caller holds the result,
// including a temporary used within a single call expression.
std::shared_ptr<Roster> FindRoster(int rosterNo) { return UserTeamManager::Inst().FindRoster(rosterNo); }

// An id below 1 means no uniform and skips the table lookup. The null row then rates 0 in
// GetRatingByUniformBadge.
const UniformListData* UniformRow(int uniformID) { return uniformID >= 1 ? UniformListTBL::GetData(uniformID) : nullptr; }

// The roster-number lookup reads the user's collection. A computer roster's cards were built for
// its match and are not there, so its buffs are judged on its own lineup.
bool BuffEnabledAt(const Roster& roster, int buffTID) {
    // Compares addresses, not numbers, because a computer roster may carry the same rosterNo as
    // one of the user's. A failed lookup gives null, which can't equal the address of a real
    // roster, so it falls through to the lineup test.
    if (FindRoster(roster.rosterNo).get() == &roster) return TeamBuff::Utility::IsEnableAtRoster(buffTID, roster.rosterNo);
    return TeamBuff::Utility::IsEnableAtLineup(buffTID, roster.GetLineupPlayers());
}

}  // namespace

// Rosters play no part here: the per-card buff and badge extras that LineupRating adds are left
// out, so this total and GetRatingByRoster are not parts of one another.
int TeamRating::GetRatingByTeamManage() {
    int total = Utility::GetRating(CardManager::Inst().GetPlayers().cards);
    total += TeamBuffManager::Inst().GetRatingByTeam();
    total += TeamUpgradeManager::Inst().GetRating();
    total += UserInfo::GetRating();
    total += TeamUniformManager::Inst().GetRating();
    return total;
}

// The temporary shared pointer lives until the full expression ends, so the raw pointer stays
// valid throughout the inner call.
int TeamRating::GetRatingByRoster(int rosterNo) { return GetRatingByRoster(FindRoster(rosterNo).get()); }

// A null roster needs no check here, since both halves return 0 for it.
int TeamRating::GetRatingByRoster(const Roster* roster) {
    return GetRatingByRosterPitchers(roster) + GetRatingByRosterBatters(roster);
}

int TeamRating::GetRatingByRosterPitchers(int rosterNo) { return GetRatingByRosterPitchers(FindRoster(rosterNo).get()); }

int TeamRating::GetRatingByRosterPitchers(const Roster* roster) {
    return roster ? LineupRating(*roster, roster->GetLineupPitchers()) : 0;
}

int TeamRating::GetRatingByRosterBatters(int rosterNo) { return GetRatingByRosterBatters(FindRoster(rosterNo).get()); }

int TeamRating::GetRatingByRosterBatters(const Roster* roster) {
    return roster ? LineupRating(*roster, roster->GetLineupBatters()) : 0;
}

// Own ratings come first as one sum, then each card's extras. With own ratings of 300 in total,
// one card reached by an active buff of PRating 5 and the same card meeting a completed badge set
// rated 3, the result is 308. The badge and the uniform row are both the roster's current ones.
int TeamRating::LineupRating(const Roster& roster, const CardList& cards) {
    int sum = Utility::GetRating(cards);
    for (const auto& card : cards) {
        if (!card) continue;
        sum += GetRatingByTeamBuffRoster(&roster, card.get());
        sum += GetRatingByUniformBadge(roster.badgeID(), roster.uniData, card.get());
    }
    return sum;
}

// Returns only the extra, without the card's own rating. The badge is a separate argument, so a
// badge other than the roster's own can be rated against the roster's uniform and buffs.
int TeamRating::GetAddRating(int badgeID, const Roster* roster, const PlayerBase* card) {
    if (!roster) return 0;
    return GetRatingByTeamBuffRoster(roster, card) + GetRatingByUniformBadge(badgeID, UniformRow(roster->uniformID()), card);
}

// Takes loose ids instead of a roster, so the buff counts whenever an effect reaches the card;
// whether it is active at some roster is not asked.
int TeamRating::GetAddRating(int badgeID, int uniformID, int buffTID, const PlayerBase* card) {
    return GetRatingByTeamBuff(buffTID, card) + GetRatingByUniformBadge(badgeID, uniformID, card);
}

// Null rows and null cards both give 0, which lets the list overload below pass its entries on
// unchecked.
int TeamRating::GetRatingByTeamBuff(const TeamBuffData* row, const PlayerBase* card) {
    if (!row || !card) return 0;
    // Once, however many of the row's effects reach the card.
    for (const TeamBuffEffectData& effect : row->effectData)
        if (TeamBuff::Utility::IsEnableEffect(&effect, card)) return row->PRating;
    return 0;
}

int TeamRating::GetRatingByTeamBuff(int buffTID, const PlayerBase* card) {
    return GetRatingByTeamBuff(TeamBuff::Utility::FindTeamBuff(buffTID), card);
}

// Looks the row up once for the whole list instead of once per card.
int TeamRating::GetRatingByTeamBuff(int buffTID, const CardList* cards) {
    return GetRatingByTeamBuff(TeamBuff::Utility::FindTeamBuff(buffTID), cards);
}

// Counts the PRating once per card reached: with a PRating of 4 and three cards of which two are
// reached, the sum is 8.
int TeamRating::GetRatingByTeamBuff(const TeamBuffData* row, const CardList* cards) {
    if (!cards) return 0;
    int sum = 0;
    for (const auto& card : *cards) sum += GetRatingByTeamBuff(row, card.get());
    return sum;
}

// Slots add up independently: active buffs of PRating 4 and 6 that both reach the card give 10.
// The activity check runs again for each card and equipped slot, so a lineup sum repeats it many
// times.
int TeamRating::GetRatingByTeamBuffRoster(const Roster* roster, const PlayerBase* card) {
    if (!roster || roster->teamBuffs.count() < 1) return 0;
    int sum = 0;
    for (const Roster::TeamBuffSlotInfo& slot : roster->teamBuffs.teamBuffs) {
        // Comes before the activity check so that an unequipped slot's id is never looked up.
        if (!slot.isEquip()) continue;
        if (!BuffEnabledAt(*roster, slot.teamBuffTID)) continue;
        sum += GetRatingByTeamBuff(slot.teamBuffTID, card);
    }
    return sum;
}

// Both conditions must hold: the badge has to complete this uniform's set, and the card has to
// meet the uniform's terms. The first doesn't depend on the card, so a wrong badge gives 0 for a
// whole list.
int TeamRating::GetRatingByUniformBadge(int badgeID, const UniformListData* uniData, const PlayerBase* card) {
    if (!uniData || !uniData->IsUniformBadgeSet(badgeID)) return 0;
    return TeamUniform::Utility::IsEnableAtPlayer(uniData, card) ? uniData->rating : 0;
}

int TeamRating::GetRatingByUniformBadge(int badgeID, int uniformID, const PlayerBase* card) {
    return GetRatingByUniformBadge(badgeID, UniformRow(uniformID), card);
}

int TeamRating::GetRatingByUniformBadge(int badgeID, int uniformID, const CardList* cards) {
    return GetRatingByUniformBadge(badgeID, UniformRow(uniformID), cards);
}

// With a uniform rating of 3 and five of nine cards meeting its terms, the sum is 15; a wrong
// badge or a null row leaves it at 0.
int TeamRating::GetRatingByUniformBadge(int badgeID, const UniformListData* uniData, const CardList* cards) {
    if (!cards) return 0;
    int sum = 0;
    for (const auto& card : *cards) sum += GetRatingByUniformBadge(badgeID, uniData, card.get());
    return sum;
}

// Buff extras alone, without own ratings or badge sets. The local shared pointer keeps the roster
// alive for the whole loop.
int TeamRating::GetRatingByTeamBuffRosterPlayers(int rosterNo) {
    const auto roster = FindRoster(rosterNo);
    if (!roster) return 0;
    int sum = 0;
    for (const auto& card : roster->GetLineupPlayers()) sum += GetRatingByTeamBuffRoster(roster.get(), card.get());
    return sum;
}

int TeamRating::GetRatingByTeamBuffRosterPitchers(int rosterNo) {
    const auto roster = FindRoster(rosterNo);
    if (!roster) return 0;
    int sum = 0;
    for (const auto& card : roster->GetLineupPitchers()) sum += GetRatingByTeamBuffRoster(roster.get(), card.get());
    return sum;
}

int TeamRating::GetRatingByTeamBuffRosterBatters(int rosterNo) {
    const auto roster = FindRoster(rosterNo);
    if (!roster) return 0;
    int sum = 0;
    for (const auto& card : roster->GetLineupBatters())
        for (const Roster::TeamBuffSlotInfo& slot : roster->teamBuffs.teamBuffs) sum += GetRatingByTeamBuff(slot.teamBuffTID, card.get());
    return sum;
}

}  // namespace Manage::Rating

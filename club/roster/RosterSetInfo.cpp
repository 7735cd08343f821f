/*
 * Holds the two picked cards of a lineup edit and derives from them the values a change request
 * needs. SetRoster applies buffs and uniform and clears the picks; the picks and the change type
 * are then filled in through the setters. Positions and indexes are read live from the cards, so
 * they follow whichever roster refreshed those cards last.
 */
#include "club/roster/RosterSetInfo.h"

#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"

namespace {

bool IsBenchBatter(const PlayerBase& card) {
    return !card.isPitcher() && card.lineupPosition() == static_cast<int>(PlayerPosition::BENCH);
}

}  // namespace

void RosterSetInfo::CardInfo::SetCard(std::shared_ptr<PlayerBase> card, SelectCardType type) {
    player = std::move(card);
    selType = type;
}

void RosterSetInfo::CardInfo::Reset() {
    player.reset();
    selType = SelectCardType::None;
}

int RosterSetInfo::CardInfo::UID() const { return player ? player->playerNO() : 0; }
int RosterSetInfo::CardInfo::TID() const { return player ? player->playerTID() : 0; }
int RosterSetInfo::CardInfo::lineupIndex() const { return player ? player->lineupIndex() : 0; }
// Uses -1 because 0 lies inside the range that the position rules accept.
int RosterSetInfo::CardInfo::position() const { return player ? player->lineupPosition() : -1; }
bool RosterSetInfo::CardInfo::isValid() const { return player && player->playerNO() > 0; }

// A null roster is accepted: nothing is applied, but the picks are still cleared so none survives
// from the previous roster.
void RosterSetInfo::SetRoster(std::shared_ptr<Roster> value) {
    roster = std::move(value);
    if (roster) {
        ApplyTeamBuff();
        ApplyTeamUniform();
    }
    ResetCardInfo();
}

void RosterSetInfo::ApplyTeamBuff() const {
    if (roster) roster->ApplyTeamBuff();
}

void RosterSetInfo::ApplyTeamUniform() const {
    if (roster) roster->ApplyTeamUniform();
}

// Leaves the roster and the lineup type in place, so the next edit continues on the same half.
void RosterSetInfo::ResetCardInfo() {
    changeType = ChangeType::None;
    destInfo.Reset();
    srcInfo.Reset();
}

int RosterSetInfo::rosterNo() const { return roster ? roster->rosterNo : 0; }

bool RosterSetInfo::GetIsSwapPlayer() const {
    const PlayerBase* src = srcInfo.player.get();
    const PlayerBase* dest = destInfo.player.get();
    if (!src || !dest) return false;
    // Two pitchers always swap. Otherwise one bench batter is enough: a fielder and a bench batter
    // swap, while two fielders, or a pitcher and a fielder, do not.
    if (src->isPitcher() && dest->isPitcher()) return true;
    return IsBenchBatter(*src) || IsBenchBatter(*dest);
}
